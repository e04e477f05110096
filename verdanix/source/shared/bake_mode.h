// The light build mode every generator of a document that takes part in wind bakes switches to while a
// wind bake plays the document.
#pragma once

#include <cstdint>
#include <span>

#include "host/objects.h"

namespace verdanix {

// How objects of one generator type follow a bake: the switch parameter set to `valueWhileBaking` during
// a bake and to its opposite after it.
struct BakeSwitch {
  std::int32_t objectType;
  std::int32_t parameter;
  bool valueWhileBaking;
};

// The switch of every generator type that follows bakes; the module makes the list from its generators'
// records (`generators.cpp`), so this file knows no generator's parameters.
std::span<const BakeSwitch> GeneratorBakeSwitches();

// From `first` on, depth-first through children and next objects: every object whose type has a switch
// gets it set for `bake` through the object's set-parameter operation.
void SetDocumentBakeMode(host::BaseObject* first, bool bake);

}  // namespace verdanix
