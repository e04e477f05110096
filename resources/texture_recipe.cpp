/*
 * Splits a file name's stem at its dashes and reads the parts from both ends: a layer word comes
 * off the back, then ReadFamily takes the family and number off the front. What remains must be
 * seasons or pass numbers, and one part that fits nowhere rejects the whole name. Words are
 * matched case-sensitively.
 */
#include "texture_recipe.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <vector>

namespace resources {
namespace {

// A word of a texture's file name and what it stands for.
template <typename Meaning>
struct NamedWord {
  std::string_view word;
  Meaning meaning;
};

constexpr std::array<NamedWord<TextureFamily>, 5> kFamilies{{
    {"bark", TextureFamily::kBark},
    {"leaf", TextureFamily::kLeaf},
    {"grass", TextureFamily::kGrass},
    {"petal", TextureFamily::kPetal},
    {"rock", TextureFamily::kRock},
}};

constexpr std::array<NamedWord<Season>, 3> kSeasons{{
    {"spring", Season::kSpring},
    {"summer", Season::kSummer},
    {"fall", Season::kFall},
}};

std::vector<std::string> SplitDashes(const std::string& text) {
  // Starting with one part keeps back() valid, and empty text gives one empty part. Doubled dashes
  // also leave an empty part, which makes the reader reject the name.
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == '-') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

bool IsNumber(const std::string& text) {
  // The six-digit limit keeps std::stoi within int, so it cannot throw on a long run of digits.
  if (text.empty() || text.size() > 6) return false;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

// "grass123", or "grass" followed by a part "123"; `used` says how many parts the family took.
std::optional<TextureRecipe> ReadFamily(const std::string& first, std::optional<std::string> next, std::size_t& used) {
  for (const NamedWord<TextureFamily>& family : kFamilies) {
    // The first family word that starts the part settles it: "leafy-3" leaves "y", which is no
    // number, and is rejected.
    if (first.rfind(family.word, 0) != 0) continue;
    const std::string glued = first.substr(family.word.size());
    TextureRecipe recipe;
    recipe.family = family.meaning;
    if (IsNumber(glued)) {
      recipe.number = std::stoi(glued);
      used = 1;
    } else if (glued.empty() && next && IsNumber(*next)) {
      recipe.number = std::stoi(*next);
      used = 2;
    } else {
      return std::nullopt;
    }
    return recipe;
  }
  return std::nullopt;
}

}  // namespace

std::optional<TextureRecipe> ReadTextureRecipe(const std::string& fileName) {
  std::vector<std::string> parts = SplitDashes(std::filesystem::path(fileName).stem().string());
  TextureLayer layer = TextureLayer::kColour;
  if (parts.back() == "alpha") layer = TextureLayer::kAlpha;
  if (parts.back() == "bump") layer = TextureLayer::kBump;
  if (layer != TextureLayer::kColour) parts.pop_back();
  if (parts.empty()) return std::nullopt;

  std::size_t used = 0;
  bool palm = false;
  if (parts[0] == "bark" && parts.size() > 1 && parts[1] == "palm") {
    palm = true;
    // With "palm" removed, "bark-palm-3" reaches ReadFamily as "bark" and "3"; the family is
    // switched afterwards.
    parts.erase(parts.begin() + 1);
  }
  std::optional<std::string> next;
  if (parts.size() > 1) next = parts[1];
  std::optional<TextureRecipe> recipe = ReadFamily(parts[0], next, used);
  if (!recipe) return std::nullopt;
  if (palm) recipe->family = TextureFamily::kPalmBark;
  recipe->layer = layer;
  // For "leaf-16-summer-2" used is 2, so "summer" sets the season and "2" the pass; a repeated one
  // overwrites the earlier.
  for (std::size_t i = used; i < parts.size(); ++i) {
    bool known = false;
    for (const NamedWord<Season>& season : kSeasons) {
      if (parts[i] == season.word) {
        recipe->season = season.meaning;
        known = true;
      }
    }
    if (!known && IsNumber(parts[i])) {
      recipe->pass = std::stoi(parts[i]);
      known = true;
    }
    if (!known) return std::nullopt;
  }
  return recipe;
}

}  // namespace resources
