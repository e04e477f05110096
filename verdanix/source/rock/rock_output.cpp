// The rock's output pass: the cached rock while nothing changed, else a new one carrying the generator's
// tags, or an empty null object when the settings carry its points out of range (output_check.h).
#include <memory>
#include <new>
#include <string>

#include "host/allocator.h"
#include "host/console.h"
#include "host/messages.h"
#include "host/tags.h"
#include "rock/rock.h"
#include "shared/build_memory.h"
#include "shared/output_check.h"

namespace verdanix {
namespace {

// A build that ran short of memory while it made `part` gives its empty object, whatever it made.
host::BaseObject* OutOfMemory(const host::BaseObject& op, const std::string& part) {
  host::ConsolePrint(OutOfMemoryLine("Verdanix", op.GetName(), part));
  return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT).release();
}

}  // namespace

host::BaseObject* Rock::GenerateOutput(host::BaseObject* op, const host::HierarchyContext& context) {
  if (op == nullptr) return nullptr;
  if (!host::CacheMustRebuild(*op, context) && !op->IsDataChanged(host::HOST_CHANGED_SINCE_EVALUATION)) {
    return host::CachedOutput(*op, context);
  }
  const BuildMemoryWatch memory;
  std::unique_ptr<host::BaseObject> rock;
  try {
    rock = BuildGeometry(*op);
  } catch (const std::bad_alloc&) {
    host::ReportAllocationFailure();
  }
  if (memory.RanShort()) return OutOfMemory(*op, "mesh");
  if (!rock || RefuseUnsoundOutput(*op, *rock)) {
    return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT).release();
  }
  host::SendObjectMessage(*rock, host::HOST_MSG_UPDATE);
  try {
    host::CopyTagsTo(*op, *rock, 1, 0, 0);
  } catch (const std::bad_alloc&) {
    host::ReportAllocationFailure();
  }
  if (memory.RanShort()) return OutOfMemory(*op, "tags");
  host::SendObjectMessage(*op, host::HOST_MSG_UPDATE);
  return rock.release();
}

}  // namespace verdanix
