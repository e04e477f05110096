#include "flower/flower_generator.h"

#include <string>
#include <string_view>

#include "flower/flower_buttons.h"
#include "flower/flower_description_text.h"
#include "flower/flower_materials.h"
#include "flower/flower_params.h"
#include "flower/flower_preset_buttons.h"
#include "flower/grass.h"
#include "shared/generator_ids.h"

namespace verdanix {
namespace {

// The title image, each preset button's picture, then the textures of each preset.
void AddFlowerImages(sdk::ImageList& r_list) {
  r_list.Add(FlowerBitmapImage(FLOWER_TITLE_IMAGE), sdk::ImageUse::kTitle, ID_FLOWER_OBJECT);
  for (const FlowerPresetButton& preset : FlowerPresetButtons()) {
    r_list.Add(FlowerBitmapImage(preset.id), sdk::ImageUse::kThumbnail, ID_FLOWER_OBJECT, preset.id);
  }
  for (const FlowerPresetButton& preset : FlowerPresetButtons()) {
    for (std::string_view image : preset.textures) {
      r_list.Add(FlowerTexturePath(std::string(image)), sdk::ImageUse::kTexture, ID_FLOWER_OBJECT);
    }
  }
}

}  // namespace

// Flowers show their light preview while a wind bake plays the document.
const GeneratorRecord& FlowerGenerator() {
  static constexpr GeneratorRecord kRecord{
      {ID_FLOWER_OBJECT, 10021, "Bloomweave", host::HOST_OBJECT_GENERATOR, &Grass::Alloc, "ograss", "bloomweave.tif"},
      &FlowerDescriptionText,
      &AddFlowerImages,
      {sdk::EmblemFigure::kFlower, {0.42, 0.2, 0.4}, {0.98, 0.75, 0.85}},
      BakeSwitch{ID_FLOWER_OBJECT, FLOWER_BAKE_PREVIEW, true},
  };
  return kRecord;
}

}  // namespace verdanix
