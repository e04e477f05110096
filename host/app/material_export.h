// The materials of a document as the MTL file lists them, under names unique within the file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/document.h"
#include "host/math.h"

namespace vxhost {

// The material every face without a texture tag uses.
inline constexpr const char* kDefaultMaterialName = "default";

struct ExportedMaterial {
  std::string name;     // unique in the file
  host::Vector color;   // diffuse colour, shown where there is no colour image
  std::string texture;  // the colour channel's image, or empty
  std::string alpha;    // the alpha channel's image (white opaque, black cut out), or empty
  std::string bump;     // the bump channel's image, or empty
  std::optional<double> bumpStrength;  // the material's bump strength (1 is the image as it is), if it has one
};

// Export names by material serial: the material's name made safe for one line, with "_2", "_3", ...
// added when an earlier material (in list order) or the default material took it.
std::map<std::uint64_t, std::string> MaterialExportNames(const host::BaseDocument& document);

// Every material of the document, in list order: a standard material's channels, or the colour, alpha
// and bump images of another render engine's material (EngineMaterialImages).
std::vector<ExportedMaterial> CollectMaterials(const host::BaseDocument& document);

}  // namespace vxhost
