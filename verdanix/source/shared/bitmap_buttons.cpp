/*
 * Builds the settings of preset buttons from their names and answers the host's requests for
 * button values and pictures. AddPresetButton passes the name through PresetButtonSettings, which
 * starts from the host defaults and takes its label from PresetLabel. The value and bitmap answers
 * are independent of that path and write into the caller's arguments.
 */
#include "shared/bitmap_buttons.h"

#include <cctype>
#include <memory>

#include "host/bitmap.h"
#include "host/bitmap_button.h"
#include "host/node_data.h"

namespace verdanix {
namespace {

constexpr std::int32_t kPresetButtonBorder = 4;
constexpr std::string_view kPresetWord = "PRESET_";

}  // namespace

// The words after "PRESET_", each capitalised, joined by spaces.
std::string PresetLabel(std::string_view buttonName) {
  const std::size_t at = buttonName.find(kPresetWord);
  // A name without the word is used whole. In "TREE_PRESET_CYPRESS_OAK" the word is found at 5 and
  // is 7 long, so the words start at 12: "CYPRESS_OAK".
  const std::string_view words = at == std::string_view::npos ? buttonName : buttonName.substr(at + kPresetWord.size());
  std::string label;
  bool wordStart = true;
  for (const char c : words) {
    if (c == '_') {
      label += ' ';
      wordStart = true;
      continue;
    }
    // A word's first character is copied unchanged, so its capital comes from the name itself. The
    // cast to unsigned char is needed because tolower is undefined for negative char values.
    label += wordStart ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    wordStart = false;
  }
  return label;
}

host::BaseContainer PresetButtonSettings(std::string_view buttonName) {
  host::BaseContainer settings = host::BitmapButtonDefaultSettings();
  settings.SetString(host::HOST_DESC_NAME, PresetLabel(buttonName));
  settings.SetInt32(host::ID_HOST_BITMAP_BUTTON_BORDER, kPresetButtonBorder);
  settings.SetBool(host::ID_HOST_BITMAP_BUTTON_CLICKABLE, true);
  settings.SetInt32(host::ID_HOST_BITMAP_BUTTON_BACKGROUND, host::HOST_COLOR_BUTTON_BACKGROUND);
  return settings;
}

bool AddPresetButton(host::Description& description, std::int32_t id, std::string_view buttonName,
                     std::int32_t group) {
  const host::DescId button{id, host::ID_HOST_BITMAP_BUTTON_DATA, 0};
  return description.AddParameter(button, host::DescType::BitmapButton, PresetButtonSettings(buttonName), group,
                                  std::string(buttonName));
}

void AnswerBitmapButtonValue(const host::BaseObject* op, const host::DescId& id, host::ParamValue& value,
                             std::int32_t& flags) {
  value.SetCustomData(host::BitmapButtonData(op, id, 0));
  // Or-ing the flag in keeps the bits the caller already set.
  flags |= host::HOST_PARAM_FLAG_ANSWERED;
}

void HandOverBitmap(host::GetBitmapMessage& request, const std::string& path) {
  if (path.empty()) return;
  auto bitmap = std::make_unique<host::BaseBitmap>();
  bitmap->Load(path);
  request.bitmap = std::move(bitmap);
}

}  // namespace verdanix
