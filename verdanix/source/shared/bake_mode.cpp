/*
 * Walks an object tree, looping over siblings and recursing into children, and writes matching
 * switches as integer 0 or 1.
 */
#include "shared/bake_mode.h"

#include "host/param_value.h"
#include "host/plugin_objects.h"

namespace verdanix {
namespace {

void SetSwitch(host::BaseObject& object, std::int32_t id, bool on) {
  host::ParamValue value;
  value.SetInt32(on ? 1 : 0);
  host::SetObjectParameter(object, host::DescId{id}, value);
}

}  // namespace

void SetDocumentBakeMode(host::BaseObject* first, bool bake) {
  const std::span<const BakeSwitch> switches = GeneratorBakeSwitches();
  for (host::BaseObject* object = first; object != nullptr; object = object->GetNext()) {
    for (const BakeSwitch& s : switches) {
      // Equality picks the value or its opposite: with valueWhileBaking false, bake true writes 0
      // and bake false writes 1.
      if (object->GetType() == s.objectType) SetSwitch(*object, s.parameter, s.valueWhileBaking == bake);
    }
    SetDocumentBakeMode(object->GetDown(), bake);
  }
}

}  // namespace verdanix
