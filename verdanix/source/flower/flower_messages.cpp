// The flower object's message handler: button presses, bitmap requests of the title and preset buttons,
// and the description notice. Every message is answered with true, save a wind bake that could not key
// every frame.
#include <string>

#include "flower/flower_buttons.h"
#include "flower/flower_preset_buttons.h"
#include "flower/grass.h"
#include "shared/generator_messages.h"
#include "shared/new_seed.h"

namespace verdanix {
namespace {

// Both image paths are relative, so whoever receives one from FlowerBitmapImage has to supply the
// folder it starts from.
constexpr const char* kTitleImage = "res/bloomweaveTitle.tif";
constexpr const char* kPresetThumbnailFolder = "res/BloomweaveLib1/";

bool PressButton(Grass& flower, host::BaseObject& op, std::int32_t button) {
  // Read before any button acts, so the wind bake and a preset press get the switches as they
  // stood at the press, even where the press then rewrites the settings.
  const FlowerButtonEntry entry = ReadFlowerButtonEntry(op);
  switch (button) {
    case FLOWER_NEW_SEED: return WriteNewSeed(op, FLOWER_SEED);
    case FLOWER_BAKE_WIND: return BakeFlowerWind(flower, op, entry);
    case FLOWER_CLEAR_WIND_CACHE: ClearFlowerWindCache(op); return true;
    case FLOWER_REMOVE_TEXTURE_TAGS: RemoveFlowerTextureTags(flower, op); return true;
    case FLOWER_CREATE_PART_TEXTURE_TAGS: CreateFlowerPartTextureTags(flower, op); return true;
    default: break;
  }
  // An id that is neither a case above nor a row of the preset table does nothing and still
  // returns true.
  if (FindFlowerPresetButton(button) != nullptr) PressFlowerPresetButton(flower, op, button, entry);
  return true;
}

}  // namespace

// An id with no image yields an empty string, not an error.
std::string FlowerBitmapImage(std::int32_t id) {
  if (id == FLOWER_TITLE_IMAGE) return kTitleImage;
  if (const FlowerPresetButton* preset = FindFlowerPresetButton(id)) {
    return std::string(kPresetThumbnailFolder) + std::string(preset->thumbnail);
  }
  return {};
}

FlowerButtonEntry ReadFlowerButtonEntry(const host::BaseObject& op) {
  const host::BaseContainer& data = op.Data();
  const bool bakePreview = data.GetBool(FLOWER_BAKE_PREVIEW);
  FlowerButtonEntry entry;
  entry.presetChangesSeed = data.GetBool(FLOWER_PRESET_CHANGES_SEED);
  // The bake preview switch forces both preview flags on in the entry alone; with it on and the
  // other two off, both read true here while the object's data stays unchanged.
  entry.editorPreview = data.GetBool(FLOWER_EDITOR_PREVIEW) || bakePreview;
  entry.editorPreviewSimple = data.GetBool(FLOWER_EDITOR_PREVIEW_SIMPLE) || bakePreview;
  return entry;
}

bool Grass::Message(host::BaseObject* op, std::int32_t type, void* data) {
  // The lambda holds `this` and the record is a local, so neither may be kept beyond this call.
  const GeneratorMessageHandling handling{
      [this](host::BaseObject& object, std::int32_t button) { return PressButton(*this, object, button); },
      &FlowerBitmapImage, FLOWER_NOTICE_TOGGLE, true};
  return AnswerGeneratorMessage(handling, op, type, data);
}

}  // namespace verdanix
