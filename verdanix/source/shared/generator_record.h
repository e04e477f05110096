// What the module knows of one generator, in one record: how it registers (with its description and
// icon), the text of its description file, which the build writes from it, the other images it names, the emblem of its
// icon and title image, and how it follows a document's wind bake. Each generator's folder exports its record; the
// module's start, its list of images, its bake switches and the resource tool loop over the module's list of them
// (`verdanix/source/generators.h`), so that a new generator is its folder and one line there.
#pragma once

#include <optional>
#include <string>

#include "module_emblem.h"
#include "module_images.h"
#include "shared/bake_mode.h"
#include "shared/generator_registration.h"

namespace verdanix {

struct GeneratorRecord {
  GeneratorRegistration registration;
  // The description file named by the registration, made from the generator's parameter tables.
  std::string (*descriptionText)();
  // Adds its title image, preset pictures and textures, in that order; its icon is the registration's.
  void (*addImages)(sdk::ImageList& r_list);
  sdk::Emblem emblem;
  std::optional<BakeSwitch> bakeSwitch;  // none for a generator that builds during a bake as ever
};

}  // namespace verdanix
