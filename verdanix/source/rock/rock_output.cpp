// The rock's output pass: the cached rock while nothing changed, else a new one carrying the generator's
// tags, or an empty null object when the settings carry its points out of range (output_check.h).
#include <memory>

#include "host/messages.h"
#include "host/tags.h"
#include "rock/rock.h"
#include "shared/output_check.h"

namespace verdanix {

host::BaseObject* Rock::GenerateOutput(host::BaseObject* op, const host::HierarchyContext& context) {
  if (op == nullptr) return nullptr;
  if (!host::CacheMustRebuild(*op, context) && !op->IsDataChanged(host::HOST_CHANGED_SINCE_EVALUATION)) {
    return host::CachedOutput(*op, context);
  }
  std::unique_ptr<host::BaseObject> rock = BuildGeometry(*op);
  if (!rock || RefuseUnsoundOutput(*op, *rock)) {
    return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT).release();
  }
  host::SendObjectMessage(*rock, host::HOST_MSG_UPDATE);
  // The copy fails only when the host is out of memory; the rock is still sound without the tags.
  host::CopyTagsTo(*op, *rock, 1, 0, 0);
  host::SendObjectMessage(*op, host::HOST_MSG_UPDATE);
  return rock.release();
}

}  // namespace verdanix
