/*
 * Carries one parameter between containers in a single slot; an empty value writes nothing.
 */
#include "host/param_value.h"

namespace host {

void ParamValue::ReadFrom(const BaseContainer& from, std::int32_t id) {
  from.CopyEntryTo(id, holder_, kSlot);
}

void ParamValue::WriteTo(BaseContainer& to, std::int32_t id) const {
  if (!Empty()) holder_.CopyEntryTo(kSlot, to, id);
}

}  // namespace host
