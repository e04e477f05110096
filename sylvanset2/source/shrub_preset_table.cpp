/*
 * Holds the preset rows and finds one by three different numbers: a zero-based entry for the
 * label, a gadget id for a click, and the index a click stored in the plant for the textures. All
 * three lead to the same row, so a row's position fixes its button, label and index together. A
 * row inserted before the end shifts those after it, and plants that carry an old index would then
 * get another preset's images. Numbers outside the table give empty results.
 */
#include "shrub_preset_table.h"

#include <iterator>

#include "shrub_pack_ids.h"

namespace sylvanset2 {
namespace {

// Only preset 10 has grass blades with an image of their own.
constexpr std::int32_t kGrass1Preset = 10;
// Belongs to a row position, not to a row: if preset 10 moves in the table, kGrass1Preset has to
// move with it.
constexpr std::string_view kGrass1Image = "grass-24";
// Separates the leaf images that get an alpha from the rest: "leaf-12" qualifies, while "grass-18"
// (the leaf of preset 10) and "petal-38" (the leaf of preset 49) do not.
constexpr std::string_view kNumberedLeafPrefix = "leaf-";

// The image names of the parts a preset names itself; "" for none. The grass blades and the leaf's alpha
// and bump follow rules.
struct TextureRow {
  // The rows fill these fields by position and all ten have one type, so two swapped names still
  // compile and put the images on the wrong parts.
  std::string_view stem;
  std::string_view branch;
  // Also the source of the alpha and bump names, so changing it changes up to three images.
  std::string_view leaf;
  // Independent of the leaf: preset 20 has a blade and no leaf, preset 46 has both.
  std::string_view blade;
  std::string_view stigma;
  // Preset 1 names "petal-33" here and for the branch petal. Parts with the same image share one
  // material, so the repeated name adds none.
  std::string_view branchStigma;
  // Presets 15 and 29 fill this and leave branch and branchPetal empty; rows such as preset 1 do
  // the reverse.
  std::string_view petal;
  std::string_view branchPetal;
  std::string_view filament;
  std::string_view sepal;
};

struct PresetRow {
  // Need not equal the label: preset 22 has the file "22-Archillea" and the label "22-Achillea",
  // so making the two spellings agree here would ask for a different preset file.
  std::string_view file;
  std::string_view label;  // under the button; it also names the thumbnail image
  // Preset 25, for example, gives knot heights 0.041, 0.83 and 0.002 and tangent rises 0.2 and
  // 0.1.
  ProfileNumbers profile;
  TextureRow textures;
};

// One row per preset n = 1 to kPackPresetCount (index 100 + n), keyed by its file name: the file, its label, the
// profile numbers a, b, c, d, e, then the images of stem, branch, leaf, blade, stigma, branch stigma,
// petal, branch petal, filament and sepal.
constexpr PresetRow kPresets[] = {
    {"01-Baccharis", "01-Baccharis", {0.002, 0.9, 0.002, 0.1, 0.1},
     {"bark-palm-5", "grass-24", "leaf-1", "", "", "petal-33", "", "petal-33", "", ""}},
    {"02-Allamanda", "02-Allamanda", {0.002, 1.0, 0.002, 0.3, 0.3},
     {"grass-22", "grass-22", "leaf-2", "", "", "", "", "petal-27", "petal-11", ""}},
    {"03-Bauhinia", "03-Bauhinia", {0.002, 1.0, 0.002, 0.2, 0.5},
     {"grass-23", "grass-23", "leaf-3", "", "", "petal-7", "", "petal-7", "", ""}},
    {"04-Brunfelsia", "04-Brunfelsia", {0.002, 1.0, 0.002, 0.1, 0.3},
     {"bark-21", "grass-614", "leaf-4", "", "", "petal-2", "", "petal-39", "", ""}},
    {"05-Schotti", "05-Schotti", {0.002, 0.86, 0.002, 0.1, 0.3},
     {"grass-24", "grass-24", "leaf-5", "", "", "", "", "petal-157", "", ""}},
    {"06-Weigela", "06-Weigela", {0.002, 0.71, 0.002, 0.2, 0.1},
     {"bark-palm-5", "grass-23", "leaf-6", "", "", "", "", "petal-27", "petal-25", ""}},
    {"07-SpiderBush", "07-SpiderBush", {0.002, 0.99, 0.002, 0.1, 0.3},
     {"grass-612", "grass-612", "leaf-7", "", "", "petal-1", "", "petal-1", "", ""}},
    {"08-Cassie", "08-Cassie", {0.002, 0.99, 0.002, 0.1, 0.3},
     {"grass-23", "grass-23", "leaf-8", "", "", "", "", "petal-18", "petal-25", ""}},
    {"09-Ornithogalum", "09-Ornithogalum", {0.002, 0.71, 0.002, 0.1, 0.1},
     {"grass-244", "grass-244", "leaf-9", "", "", "", "", "petal-8", "petal-1", ""}},
    {"10-Pennisetum", "10-Pennisetum", {0.002, 0.9, 0.002, 0.1, 0.1},
     {"grass-612", "", "grass-18", "", "", "", "", "", "", ""}},
    {"11-Hydrangea", "11-Hydrangea", {0.002, 0.82, 0.002, 0.15, 0.25},
     {"grass-24", "grass-24", "leaf-11", "", "", "petal-32", "", "petal-32", "", ""}},
    {"12-Peonies", "12-Peonies", {0.002, 0.99, 0.002, 0.2, 0.1},
     {"grass-244", "grass-244", "leaf-12", "", "", "", "", "petal-21", "petal-1", ""}},
    {"13-Salvia", "13-Salvia", {0.002, 0.74, 0.002, 0.2, 0.1},
     {"grass-25", "grass-25", "leaf-13", "", "", "petal-29", "", "petal-29", "", ""}},
    {"14-Oleander", "14-Oleander", {0.002, 0.99, 0.002, 0.2, 0.3},
     {"grass-1", "grass-1", "leaf-14", "", "", "petal-7", "", "petal-7", "", ""}},
    {"15-Tulip", "15-Tulip", {0.002, 0.99, 0.002, 0.2, 0.2},
     {"grass-222", "", "grass-55", "", "petal-25", "", "petal-21", "", "petal-25", "grass-222"}},
    {"16-Phlox", "16-Phlox", {0.002, 0.87, 0.002, 0.2, 0.2},
     {"grass-41", "grass-41", "leaf-16", "", "", "petal-7", "", "petal-7", "", ""}},
    {"17-Rhododendron", "17-Rhododendron", {0.002, 0.78, 0.002, 0.2, 0.15},
     {"grass-2", "grass-2", "leaf-17", "", "", "", "", "petal-17", "petal-1", ""}},
    {"18-Selloana", "18-Selloana", {0.002, 0.67, 0.002, 0.0, 0.1},
     {"grass-155", "grass-155", "", "grass-505", "", "", "", "petal-157", "", ""}},
    {"19-Tagetes", "19-Tagetes", {0.002, 0.99, 0.002, 0.0, 0.2},
     {"bark-6", "grass-40", "leaf-19", "", "", "", "", "petal-1", "petal-9", ""}},
    {"20-Aloe", "20-Aloe", {0.002, 0.68, 0.002, 0.0, 0.1},
     {"grass-125", "grass-125", "", "grass-125", "", "", "", "petal-27", "", ""}},
    {"21-Pisacan", "21-Pisacan", {0.002, 0.68, 0.002, 0.0, 0.1},
     {"grass-45", "grass-45", "leaf-21", "", "", "", "", "petal-167", "", ""}},
    {"22-Archillea", "22-Achillea", {0.002, 0.99, 0.002, 0.1, 0.3},
     {"grass-24", "grass-24", "", "", "", "", "", "petal-26", "", ""}},
    {"23-Delphinium", "23-Delphinium", {0.002, 0.78, 0.002, 0.1, 0.3},
     {"grass-24", "grass-24", "leaf-23", "", "", "", "", "petal-1", "petal-8", ""}},
    {"24-Decora", "24-Decora", {0.002, 0.83, 0.002, 0.05, 0.3},
     {"grass-2", "grass-2", "leaf-24", "", "", "petal-30", "", "petal-157", "", ""}},
    {"25-Campanula", "25-Campanula", {0.041, 0.83, 0.002, 0.2, 0.1},
     {"grass-24", "grass-24", "", "grass-24", "", "", "", "petal-156", "petal-35", ""}},
    {"26-Alyssum", "26-Alyssum", {0.072, 0.78, 0.002, 0.05, 0.2},
     {"grass-25", "grass-25", "", "", "", "petal-169", "", "petal-169", "", ""}},
    {"27-Feinlaubige", "27-Feinlaubige", {0.002, 0.9, 0.002, 0.2, 0.3},
     {"grass-24", "grass-24", "leaf-27", "", "", "", "", "petal-28", "petal-1", ""}},
    {"28-Bellflower", "28-Bellflower", {0.054, 0.99, 0.002, 0.3, 0.25},
     {"grass-155", "grass-155", "", "grass-15", "", "", "", "petal-34", "petal-167", ""}},
    {"29-Roses", "29-Roses", {0.002, 0.99, 0.002, 0.15, 0.25},
     {"grass-40", "", "leaf-29", "", "", "", "petal-39", "", "", "grass-40"}},
    {"30-Chamomile", "30-Chamomile", {0.002, 0.99, 0.002, 0.15, 1.0},
     {"grass-255", "grass-255", "leaf-30", "", "", "petal-25", "", "petal-37", "petal-25", ""}},
    {"31-Hydrangea", "31-Hydrangea", {0.002, 0.81, 0.002, 0.12, 0.2},
     {"grass-24", "grass-24", "leaf-31", "", "", "petal-33", "", "petal-33", "", ""}},
    {"32-Allium", "32-Allium", {0.06, 0.659, 0.002, 0.0, 0.15},
     {"grass-588", "grass-588", "", "grass-611", "", "", "", "petal-155", "petal-30", ""}},
    {"33-Lapinus", "33-Lapinus", {0.23, 0.75, 0.002, 0.0, 0.2},
     {"bark-22", "grass-24", "leaf-33", "", "", "", "", "petal-159", "petal-1", ""}},
    {"34-Thimble", "34-Thimble", {0.002, 0.91, 0.002, 0.5, 0.3},
     {"bark-13", "grass-222", "leaf-33", "", "", "", "", "petal-164", "petal-25", ""}},
    {"35-Dietes", "35-Dietes", {0.047, 0.8, 0.002, 0.2, 0.0},
     {"grass-25", "grass-25", "", "grass-24", "", "", "", "petal-158", "petal-30", ""}},
    {"36-Alpine", "36-Alpine", {0.002, 0.99, 0.002, 0.2, 0.3},
     {"grass-1", "grass-1", "leaf-36", "", "", "", "", "petal-32", "petal-37", ""}},
    {"37-Echinacea", "37-Echinacea", {0.002, 0.99, 0.002, 0.2, 0.3},
     {"grass-244", "grass-244", "leaf-37", "", "", "", "", "petal-26", "petal-25", ""}},
    {"38-Cenizo", "38-Cenizo", {0.002, 0.95, 0.002, 0.17, 0.25},
     {"bark-13", "grass-612", "leaf-38", "", "", "", "", "petal-165", "", ""}},
    {"39-Rosales", "39-Rosales", {0.002, 0.68, 0.0, 0.17, 0.25},
     {"bark-22", "grass-2", "leaf-39", "", "", "", "", "petal-11", "petal-27", ""}},
    {"40-Lily", "40-Lily", {0.002, 0.64, 0.002, 0.0, 0.0},
     {"grass-55", "grass-55", "", "grass-59", "", "", "", "petal-77", "petal-1", ""}},
    {"41-Harebell", "41-Harebell", {0.002, 0.5, 0.002, 0.0, 0.7},
     {"grass-55", "grass-55", "leaf-41", "", "", "", "", "petal-18", "petal-1", ""}},
    {"42-Sakura", "42-Sakura", {0.002, 0.99, 0.002, 0.25, 0.3},
     {"bark-6", "bark-6", "", "", "", "", "", "petal-7", "petal-26", ""}},
    {"43-Rosalita", "43-Rosalita", {0.002, 0.97, 0.002, 0.17, 0.25},
     {"bark-13", "grass-615", "leaf-43", "", "", "", "", "petal-36", "petal-162", ""}},
    {"44-Buddleia", "44-Buddleia", {0.002, 0.99, 0.002, 0.18, 0.25},
     {"grass-612", "grass-612", "leaf-44", "", "", "petal-32", "", "petal-32", "", ""}},
    {"45-Gardenia", "45-Gardenia", {0.002, 0.9, 0.002, 0.1, 0.25},
     {"bark-23", "grass-55", "leaf-45", "", "", "", "", "petal-37", "petal-37", ""}},
    {"46-Montbretia", "46-Montbretia", {0.002, 0.99, 0.002, 0.1, 0.3},
     {"grass-155", "grass-155", "grass-55", "grass-56", "", "", "", "petal-9", "", ""}},
    {"47-Leucophyllum", "47-Leucophyllum", {0.002, 0.9, 0.1, 0.05, 0.15},
     {"grass-2", "grass-2", "leaf-47", "", "", "", "", "petal-163", "petal-26", ""}},
    {"48-Lavandula", "48-Lavandula", {0.002, 0.83, 0.002, 0.05, 0.0},
     {"grass-614", "grass-614", "leaf-148", "", "", "petal-168", "", "petal-168", "", ""}},
    {"49-Muhlenbergia", "49-Muhlenbergia", {0.002, 0.9, 0.002, 0.1, 0.1},
     {"bark-palm-5", "grass-202", "petal-38", "grass-202", "", "", "", "", "", ""}},
    {"50-Lilium", "50-Lilium", {0.002, 0.82, 0.002, 0.18, 0.1},
     {"grass-155", "grass-155", "leaf-50", "", "", "petal-162", "", "petal-162", "petal-2", ""}},
    {"51-Lavender", "51-Lavender", {0.002, 0.99, 0.002, 0.12, 0.25},
     {"grass-155", "grass-155", "leaf-51", "", "", "", "", "petal-165", "", ""}},
};

// Accepts the prefix followed by one or more decimal digits and nothing else.
bool IsNumberedLeaf(std::string_view name) {
  // The size test refuses a bare "leaf-", which has no character for the loop to reject and would
  // otherwise pass.
  if (!name.starts_with(kNumberedLeafPrefix) || name.size() == kNumberedLeafPrefix.size()) return false;
  for (char c : name.substr(kNumberedLeafPrefix.size())) {
    // One other character is enough to fail: "leaf-12b" gets past 1 and 2 and stops at b.
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

// Counted from the rows, so a new row widens every range check here. The extern declaration in
// shrub_pack_ids.h gives this const external linkage; without that include, other sources could
// not link to it. constinit guarantees that the value is there before any dynamic initializer
// runs.
constinit const std::int32_t kPackPresetCount = static_cast<std::int32_t>(std::size(kPresets));

std::string_view ShrubPresetLabel(std::int32_t entry) {
  // The view returned here has a null data pointer, not just size zero.
  if (entry < 0 || entry >= kPackPresetCount) return {};
  return kPresets[entry].label;
}

// Relies on the button ids running without a gap in row order. Button 20010 gives entry 9, the
// file "10-Pennisetum" and index 110. The returned file name views a string literal, so it stays
// valid after the call.
std::optional<ShrubPreset> FindShrubPresetByButton(std::int32_t buttonId) {
  const std::int32_t entry = buttonId - PACK_PRESET_BUTTONS;
  if (entry < 0 || entry >= kPackPresetCount) return std::nullopt;
  // The extra 1 is there because entries count from 0 and presets from 1.
  return ShrubPreset{kPresets[entry].file, kPresets[entry].profile, kPackFirstPresetIndex + entry + 1};
}

// Reverses the index that FindShrubPresetByButton hands out and copies the row's names into
// strings the caller owns. The slots are assigned by name, so the order of TextureRow and that of
// TextureSlot may differ.
ShrubTextureNames ShrubTexturesByIndex(std::int32_t index) {
  ShrubTextureNames names;
  const std::int32_t preset = index - kPackFirstPresetIndex;
  // The number counts from 1 here, unlike the entries above: index 100 gives 0 and must be
  // refused, or the lookup below would read row -1.
  if (preset < 1 || preset > kPackPresetCount) return names;
  const TextureRow& row = kPresets[preset - 1].textures;
  // The other presets keep the empty string the array started with, so their grass blades get no
  // material.
  if (preset == kGrass1Preset) names[kGrass1Texture] = kGrass1Image;
  names[kStemTexture] = row.stem;
  names[kBranchTexture] = row.branch;
  names[kLeafTexture] = row.leaf;
  names[kBladeTexture] = row.blade;
  names[kStigmaTexture] = row.stigma;
  names[kBranchStigmaTexture] = row.branchStigma;
  names[kPetalTexture] = row.petal;
  names[kBranchPetalTexture] = row.branchPetal;
  names[kFilamentTexture] = row.filament;
  names[kSepalTexture] = row.sepal;
  // Both names follow from the leaf alone. Preset 34 uses "leaf-33" and so gets "leaf-33-alpha"
  // and "leaf-33-bump", the same pair as preset 33; preset 10 gets no alpha but "grass-18-bump".
  names[kLeafAlphaTexture] = LeafAlphaName(row.leaf);
  names[kLeafBumpTexture] = LeafBumpName(row.leaf);
  return names;
}

std::string LeafAlphaName(std::string_view leaf) {
  // The view is copied into a string first, because a string_view has no operator+ with a literal
  // in this form.
  return IsNumberedLeaf(leaf) ? std::string(leaf) + "-alpha" : std::string();
}

// Tests only for an empty name, so "petal-38" gives "petal-38-bump" although it has no alpha.
// Without the test a preset with no leaf would ask for an image called "-bump".
std::string LeafBumpName(std::string_view leaf) { return leaf.empty() ? std::string() : std::string(leaf) + "-bump"; }

}  // namespace sylvanset2
