#include "tree_pack_checks.h"

#include <memory>

#include "host/message_dialog.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "host/status_bar.h"
#include "tree_pack_ids.h"

namespace sylvanset1 {
namespace {

std::int32_t ReadStamp(host::BaseObject& tree) {
  host::ParamValue value;
  if (!host::GetObjectParameter(tree, host::DescId{ID_DATA_VERSION}, value)) return 0;
  return value.GetInt32();
}

}  // namespace

bool CheckTreeGenerator() {
  if (host::FindPlugin(ID_TREE_OBJECT, host::HOST_PLUGIN_TYPE_ANY) == nullptr) {
    host::SetStatusText(kGeneratorNotFoundText);
    return false;
  }
  std::unique_ptr<host::BaseObject> probe = host::AllocObject(ID_TREE_OBJECT);
  if (!probe) {
    host::SetStatusText(kGeneratorNotFoundText);
    return false;
  }
  return CheckTreeVersion(*probe);
}

bool IsTree(const host::BaseObject* object) { return object != nullptr && object->GetType() == ID_TREE_OBJECT; }

bool CheckTreeVersion(host::BaseObject& tree) {
  if (ReadStamp(tree) >= TREE_PACK_MIN_DATA_VERSION) return true;
  host::MessageDialog(kVersionMismatchText, host::HOST_MESSAGE_DIALOG_OK_EXCLAMATION);
  return false;
}

}  // namespace sylvanset1
