// The checks every dialog command of a pack makes before its work: the pack's generator is installed and
// new enough, and an object is a generator the pack may write.
#pragma once

#include <cstdint>
#include <string>

#include "host/objects.h"

namespace sylvanset {

inline constexpr const char* kPackGeneratorNotFoundText =
    "Verdanix not found. Get Verdanix for Cinema 4D from the TESSALOOM web site.";

// What tells the packs' checks apart: the generator's plug-in id, the lowest version stamp the pack
// accepts, and the pack's name in the version message dialog ("Sylvan Set 1").
struct GeneratorPolicy {
  std::int32_t pluginId;
  std::int32_t minVersion;
  const char* packName;
};

// The version message dialog's text: the generator is too old for the pack.
std::string VersionMismatchText(const GeneratorPolicy& policy);

// The generator's plug-in is registered and a fresh object of it carries a stamp of at least the
// minimum. Shows the not-found status text (also when the host cannot make an object of that id, as when
// the id finds a plug-in of another kind) or the version message dialog, and answers false, when not.
bool CheckGenerator(const GeneratorPolicy& policy);
// `object` is an object of the pack's generator.
bool IsGenerator(const host::BaseObject* object, const GeneratorPolicy& policy);
// The object's stamp is at least the minimum; shows the version message dialog when not.
bool CheckGeneratorVersion(host::BaseObject& object, const GeneratorPolicy& policy);
// `object` is an object of the pack's generator with a stamp of at least the minimum; shows the version
// message dialog for an older one.
bool IsCurrentGenerator(host::BaseObject* object, const GeneratorPolicy& policy);

}  // namespace sylvanset
