/*
 * Decides whether a pack can work with the installed generator by comparing a version stamp read
 * from an object with the policy's minimum. CheckGenerator tests a throwaway object, while
 * IsCurrentGenerator tests one from the caller; both end in CheckGeneratorVersion. A failed
 * version test opens a dialog, so these calls are not silent queries.
 */
#include "generator_checks.h"

#include <memory>

#include "host/message_dialog.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "host/status_bar.h"
#include "pack_ids.h"

namespace sylvanset {
namespace {

// An object without the parameter counts as version 0 and so fails any minimum above 0.
std::int32_t ReadStamp(host::BaseObject& object) {
  host::ParamValue value;
  if (!host::GetObjectParameter(object, host::DescId{pack_ids::ID_DATA_VERSION}, value)) return 0;
  return value.GetInt32();
}

}  // namespace

std::string VersionMismatchText(const GeneratorPolicy& policy) {
  return std::string("Your Verdanix version is not compatible with Verdanix: ") + policy.packName +
         ". Contact TESSALOOM to update to the latest version of Verdanix. Thank you for supporting Verdanix's "
         "development.";
}

bool CheckGenerator(const GeneratorPolicy& policy) {
  if (host::FindPlugin(policy.pluginId, host::HOST_PLUGIN_TYPE_ANY) == nullptr) {
    host::SetStatusText(kPackGeneratorNotFoundText);
    return false;
  }
  // The probe is never put into a document and is freed on return.
  std::unique_ptr<host::BaseObject> probe = host::AllocObject(policy.pluginId);
  if (!probe) {
    host::SetStatusText(kPackGeneratorNotFoundText);
    return false;
  }
  return CheckGeneratorVersion(*probe, policy);
}

bool IsGenerator(const host::BaseObject* object, const GeneratorPolicy& policy) {
  return object != nullptr && object->GetType() == policy.pluginId;
}

bool CheckGeneratorVersion(host::BaseObject& object, const GeneratorPolicy& policy) {
  if (ReadStamp(object) >= policy.minVersion) return true;
  host::MessageDialog(VersionMismatchText(policy), host::HOST_MESSAGE_DIALOG_OK_EXCLAMATION);
  return false;
}

bool IsCurrentGenerator(host::BaseObject* object, const GeneratorPolicy& policy) {
  // The type test comes first: it rejects null before the dereference and keeps the version dialog
  // away from objects of other types.
  return IsGenerator(object, policy) && CheckGeneratorVersion(*object, policy);
}

}  // namespace sylvanset
