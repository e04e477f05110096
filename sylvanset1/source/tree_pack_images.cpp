/*
 * Lists the pack's images by walking the whole species table and asking the same naming functions
 * that a material build uses, so that list and build agree on the names.
 */
#include "tree_pack_images.h"

#include <string>

#include "material_parts.h"
#include "pack_images.h"
#include "tree_material_command.h"
#include "tree_pack_command.h"
#include "tree_pack_ids.h"
#include "tree_preset_table.h"

namespace sylvanset1 {
namespace {

constexpr std::int32_t kSeasons[] = {kPackSeasonSpring, kPackSeasonSummer, kPackSeasonFall};

void AddSpeciesTextures(sdk::ImageList& list, const TreePresetRow& row) {
  const std::int32_t command = TreePack().commandId;
  list.Add(sylvanset::PackTextureImage(std::string(row.bark)), sdk::ImageUse::kTexture, command);
  for (std::int32_t season : kSeasons) {
    // Counts 1, 2 and 3 need 1 + 2 + 3 = 6 pass images, so a species adds 18 leaf images over the
    // three seasons.
    for (std::int32_t count = kMinLeafCount; count <= kMaxLeafCount; ++count) {
      const std::string leaf = TreeLeafImage(row, SeasonWord(season), count);
      for (std::int32_t pass = 1; pass <= count; ++pass) {
        list.Add(sylvanset::PackTextureImage(sylvanset::PassImageName(leaf, count, pass)), sdk::ImageUse::kTexture,
                 command);
      }
    }
  }
  // Some species, such as "16-Araucaria", have no alpha image; the test keeps an empty name out of
  // the list.
  if (!row.alpha.empty()) {
    list.Add(sylvanset::PackTextureImage(std::string(row.alpha)), sdk::ImageUse::kTexture, command);
  }
}

}  // namespace

sdk::ModuleImages TreePackImages() {
  sdk::ImageList list;
  list.Append(sylvanset::PackDialogImages(TreePack()));
  for (std::int32_t species = 0; species < kPackSpeciesCount; ++species) {
    if (const TreePresetRow* row = FindTreePresetRow(species)) AddSpeciesTextures(list, *row);
  }
  return list.Take();
}

}  // namespace sylvanset1
