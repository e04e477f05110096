// The flower object's message handler. Bitmap requests get the title image or a preset thumbnail; every
// message is answered with true.
#include <string>

#include "bitmap_buttons.h"
#include "grass/flower_preset_buttons.h"
#include "grass/grass.h"
#include "host/messages.h"
#include "module_state.h"

namespace verdanix {
namespace {

constexpr const char* kTitleImage = "res/bloomweaveTitle.tif";
constexpr const char* kPresetThumbnailFolder = "res/BloomweaveLib1/";

// The picture of a bitmap button, or "" for an id that has none.
std::string BitmapButtonImagePath(std::int32_t id) {
  if (id == FLOWER_TITLE_IMAGE) return sdk::ModulePath(kTitleImage);
  if (const FlowerPresetButton* preset = FindFlowerPresetButton(id)) {
    return sdk::ModulePath(std::string(kPresetThumbnailFolder) + std::string(preset->thumbnail));
  }
  return {};
}

}  // namespace

bool Grass::Message(host::BaseObject* op, std::int32_t type, void* data) {
  if (op != nullptr && type == host::HOST_MSG_GET_BITMAP && data != nullptr) {
    auto& request = *static_cast<host::GetBitmapMessage*>(data);
    HandOverBitmap(request, BitmapButtonImagePath(request.id.id));
  }
  return true;
}

}  // namespace verdanix
