#include "verdanix_images.h"

#include <string>

#include "grass/flower_buttons.h"
#include "grass/flower_materials.h"
#include "grass/flower_params.h"
#include "grass/flower_preset_buttons.h"
#include "grass/grass.h"
#include "rock/rock.h"
#include "rock/rock_materials.h"
#include "rock/rock_params.h"
#include "scatter/qv_scatter.h"
#include "scatter/scatter_params.h"
#include "tree/tree_materials.h"
#include "tree/tree_messages.h"
#include "tree/tree_params.h"
#include "tree/tree_preset_table.h"
#include "tree/tree_registration.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

void AddTreeImages(sdk::ImageList& list) {
  list.Add(GeneratorIconImage(VerdanixRegistration()), sdk::ImageUse::kIcon, ID_TREE_OBJECT);
  list.Add(TreeBitmapImage(TREE_TITLE_IMAGE), sdk::ImageUse::kTitle, ID_TREE_OBJECT);
  for (const TreePresetRow& row : TreePresetRows()) {
    list.Add(TreeBitmapImage(row.button), sdk::ImageUse::kThumbnail, ID_TREE_OBJECT, row.button);
  }
  for (const TreePresetRow& row : TreePresetRows()) {
    list.Add(TreeTextureImage(row.barkImage), sdk::ImageUse::kTexture, ID_TREE_OBJECT);
    list.Add(TreeTextureImage(row.leafImage), sdk::ImageUse::kTexture, ID_TREE_OBJECT);
  }
}

void AddFlowerImages(sdk::ImageList& list) {
  list.Add(GeneratorIconImage(GrassRegistration()), sdk::ImageUse::kIcon, ID_FLOWER_OBJECT);
  list.Add(FlowerBitmapImage(FLOWER_TITLE_IMAGE), sdk::ImageUse::kTitle, ID_FLOWER_OBJECT);
  for (const FlowerPresetButton& preset : FlowerPresetButtons()) {
    list.Add(FlowerBitmapImage(preset.id), sdk::ImageUse::kThumbnail, ID_FLOWER_OBJECT, preset.id);
  }
  for (const FlowerPresetButton& preset : FlowerPresetButtons()) {
    for (std::string_view image : preset.textures) {
      list.Add(FlowerTexturePath(std::string(image)), sdk::ImageUse::kTexture, ID_FLOWER_OBJECT);
    }
  }
}

void AddScatterImages(sdk::ImageList& list) {
  list.Add(GeneratorIconImage(QvScatterRegistration()), sdk::ImageUse::kIcon, ID_SCATTER_OBJECT);
  list.Add(ScatterBitmapImage(SCATTER_TITLE_IMAGE), sdk::ImageUse::kTitle, ID_SCATTER_OBJECT);
}

void AddRockImages(sdk::ImageList& list) {
  list.Add(GeneratorIconImage(RockRegistration()), sdk::ImageUse::kIcon, ID_ROCK_OBJECT);
  list.Add(RockBitmapImage(ROCK_TITLE_IMAGE), sdk::ImageUse::kTitle, ID_ROCK_OBJECT);
  for (std::int32_t number = 1; number <= kRockImageCount; ++number) {
    list.Add(RockImage(number), sdk::ImageUse::kTexture, ID_ROCK_OBJECT);
  }
}

}  // namespace

sdk::ModuleImages VerdanixImages() {
  sdk::ImageList list;
  AddTreeImages(list);
  AddFlowerImages(list);
  AddScatterImages(list);
  AddRockImages(list);
  return list.Take();
}

}  // namespace verdanix
