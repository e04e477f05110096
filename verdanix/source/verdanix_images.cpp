/*
 * Walks the generator records to collect their images and emblems, tying icons and emblems to each
 * generator's plugin id.
 */
#include "verdanix_images.h"

#include "generators.h"

namespace verdanix {

sdk::ModuleImages VerdanixImages() {
  sdk::ImageList list;
  for (const GeneratorRecord* generator : Generators()) {
    const GeneratorRegistration& registration = generator->registration;
    // The icon goes in ahead of whatever the generator's own callback adds to the same list.
    list.Add(GeneratorIconImage(registration), sdk::ImageUse::kIcon, registration.pluginId);
    generator->addImages(list);
  }
  return list.Take();
}

std::vector<sdk::ModuleEmblem> VerdanixEmblems() {
  std::vector<sdk::ModuleEmblem> emblems;
  for (const GeneratorRecord* generator : Generators()) {
    emblems.push_back({generator->registration.pluginId, generator->emblem});
  }
  return emblems;
}

}  // namespace verdanix
