// What a texture image shows, read from its file name as the modules form it: the family ("bark-12",
// "bark-palm-3", "leaf-28", "grass123", "grass-24", "petal-33", "rock7"), a season and a pass of a leaf
// ("leaf-16-summer-2"), and whether it is the alpha or bump image of another ("leaf-16-alpha",
// "leaf-3-bump", "grass-55-bump").
#pragma once

#include <optional>
#include <string>

namespace resources {

enum class TextureFamily { kBark, kPalmBark, kLeaf, kGrass, kPetal, kRock };
enum class Season { kNone, kSpring, kSummer, kFall };
enum class TextureLayer { kColour, kAlpha, kBump };
// Whose plants an image dresses. Modules name their images alike ("leaf-38" is a generator tree's leaf and
// a shrub's, "bark-11" a generator tree's and the ash's), but each module has its own copy, so a pack's may
// show its own plant's leaf or bark.
enum class TextureOwner { kAnyModule, kTreePack, kShrubPack };

struct TextureRecipe {
  TextureFamily family = TextureFamily::kBark;
  int number = 0;  // the family's number, which picks kind and colour
  Season season = Season::kNone;
  int pass = 0;  // a leaf material's pass (0 when the name has none)
  TextureLayer layer = TextureLayer::kColour;
  TextureOwner owner = TextureOwner::kAnyModule;  // not part of the name: the module listing it says
};

// The recipe of a texture file name (with or without folder and extension); nothing when the name is of
// no family this tool knows.
std::optional<TextureRecipe> ReadTextureRecipe(const std::string& fileName);

}  // namespace resources
