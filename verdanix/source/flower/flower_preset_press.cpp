// A preset button press: the preset's settings, the seed raised by the press count, the part materials
// and tags, the preset's images and the preset's name. The undo step holds the preset's own writes; for
// the first nine presets it closes right after them, so their seed, materials, tags and name are not
// part of it, while later presets keep it open until the name is set.
#include <cstdint>
#include <string>

#include "flower/flower_buttons.h"
#include "flower/flower_materials.h"
#include "flower/flower_preset_buttons.h"
#include "flower/grass.h"
#include "flower/presets/flower_preset.h"
#include "host/document.h"
#include "host/undo.h"

namespace verdanix {
namespace {

constexpr int kLastEarlyClosingPreset = 9;

void CloseUndo(host::BaseDocument* document) {
  if (document != nullptr) host::EndUndo(*document);
}

std::int32_t WrappingSum(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

void PressFlowerPresetButton(Grass& flower, host::BaseObject& op, std::int32_t button, const FlowerButtonEntry& entry) {
  const int number = FlowerPresetNumber(button);
  const FlowerPresetButton* row = FindFlowerPresetButton(button);
  if (row == nullptr) return;

  host::BaseDocument* document = op.GetDocument();
  if (document != nullptr) {
    host::StartUndo(*document);
    host::AddUndo(*document, host::HOST_UNDO_CHANGE, &op);
  }
  ApplyFlowerPreset(*row->values, op);
  if (number <= kLastEarlyClosingPreset) CloseUndo(document);

  flower.presetPressCount = entry.presetChangesSeed ? flower.presetPressCount + 1 : 0;
  op.Data().SetInt32(FLOWER_SEED, WrappingSum(op.Data().GetInt32(FLOWER_SEED), flower.presetPressCount));
  if (!flower.materialsCreated) CreateFlowerMaterials(&flower, &op);
  const auto& images = row->textures;
  ApplyFlowerPresetTextures(&flower, &op, std::string(images[kGrassImage]), std::string(images[kStemImage]),
                            std::string(images[kBladeImage]), std::string(images[kLeafImage]),
                            std::string(images[kStigmaImage]), std::string(images[kPetalImage]));
  op.SetName(std::string(row->objectName));

  if (number > kLastEarlyClosingPreset) CloseUndo(document);
}

}  // namespace verdanix
