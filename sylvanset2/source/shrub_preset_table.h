// The shrub pack's presets: the labels under the buttons, the preset file and profile numbers a click
// writes, and the texture names the material command uses for each plant part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sylvanset2 {

// The numbers of a preset's two profile splines: knot heights at x 0, 0.55 and 1, the slope of the
// first knot's right tangent and of the last knot's left tangent.
struct ProfileNumbers {
  double a;
  double b;
  double c;
  double d;
  double e;
};

// One preset, as a click on its button writes it.
struct ShrubPreset {
  std::string_view file;
  ProfileNumbers profile;
  std::int32_t index;  // 100 + preset number
};

// The texture slots of a preset, in the order the material command hands them on: the eleven plant
// parts, then the leaf's alpha and bump images.
enum TextureSlot : std::size_t {
  kGrass1Texture,
  kStemTexture,
  kBranchTexture,
  kLeafTexture,
  kBladeTexture,
  kStigmaTexture,
  kBranchStigmaTexture,
  kPetalTexture,
  kBranchPetalTexture,
  kFilamentTexture,
  kSepalTexture,
  kLeafAlphaTexture,
  kLeafBumpTexture,
  kTextureSlotCount,
};
// Empty names give the part no material.
using ShrubTextureNames = std::array<std::string, kTextureSlotCount>;

// The label of entry 0 to 50 ("01-Baccharis" ... "51-Lavender"); empty for any other number. It also
// names the thumbnail image.
std::string_view ShrubPresetLabel(std::int32_t entry);
// The preset behind button 20001 to 20000 + kPackPresetCount, or nothing for any other id.
std::optional<ShrubPreset> FindShrubPresetByButton(std::int32_t buttonId);
// The thirteen texture names of preset index 101 to 100 + kPackPresetCount; thirteen empty names for any other index.
ShrubTextureNames ShrubTexturesByIndex(std::int32_t index);
// The leaf's alpha and bump images derived from its image: "leaf-<n>" has both, a grass or petal image
// only a bump, no image neither.
std::string LeafAlphaName(std::string_view leaf);
std::string LeafBumpName(std::string_view leaf);

}  // namespace sylvanset2
