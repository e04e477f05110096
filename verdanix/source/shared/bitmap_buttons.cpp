#include "shared/bitmap_buttons.h"

#include <memory>

#include "host/bitmap.h"
#include "host/bitmap_button.h"
#include "host/node_data.h"

namespace verdanix {
namespace {

constexpr std::int32_t kPresetButtonBorder = 4;

}  // namespace

host::BaseContainer PresetButtonSettings() {
  host::BaseContainer settings = host::BitmapButtonDefaultSettings();
  settings.SetInt32(host::ID_HOST_BITMAP_BUTTON_BORDER, kPresetButtonBorder);
  settings.SetBool(host::ID_HOST_BITMAP_BUTTON_CLICKABLE, true);
  settings.SetInt32(host::ID_HOST_BITMAP_BUTTON_BACKGROUND, host::HOST_COLOR_BUTTON_BACKGROUND);
  return settings;
}

void AnswerBitmapButtonValue(const host::BaseObject* op, const host::DescId& id, host::ParamValue& value,
                             std::int32_t& flags) {
  value.SetCustomData(host::BitmapButtonData(op, id, 0));
  flags |= host::HOST_PARAM_FLAG_ANSWERED;
}

void HandOverBitmap(host::GetBitmapMessage& request, const std::string& path) {
  if (path.empty()) return;
  auto bitmap = std::make_unique<host::BaseBitmap>();
  bitmap->Load(path);
  request.bitmap = std::move(bitmap);
}

}  // namespace verdanix
