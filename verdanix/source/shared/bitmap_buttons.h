// The bitmap buttons of the generators' settings panels: the gadget settings of their preset buttons, the
// value a bitmap-button parameter answers with, and the picture handed over on a bitmap request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/container.h"
#include "host/description.h"
#include "host/messages.h"
#include "host/objects.h"
#include "host/param_value.h"

namespace verdanix {

// A preset button's label: the words of its name after "PRESET_", each capitalised ("TREE_PRESET_CYPRESS_OAK"
// is "Cypress Oak").
std::string PresetLabel(std::string_view buttonName);

// The host's bitmap-button defaults with border style 4, clickable, on the button background colour, and
// the label of the preset button named `buttonName` ("TREE_PRESET_CYPRESS_OAK" is labelled "Cypress Oak").
host::BaseContainer PresetButtonSettings(std::string_view buttonName);
// Adds the preset button `id` named `buttonName` to the group `group` of `description` as such a bitmap
// button; false when the description refuses it.
bool AddPresetButton(host::Description& description, std::int32_t id, std::string_view buttonName,
                     std::int32_t group);

// Answers the bitmap-button parameter `id` of `op` with its button value (change counter 0).
void AnswerBitmapButtonValue(const host::BaseObject* op, const host::DescId& id, host::ParamValue& value,
                             std::int32_t& flags);

// Hands the requester a bitmap loaded from `path`; nothing for an empty path. Whether the file loads is
// not checked: a missing picture is handed over as an empty bitmap.
void HandOverBitmap(host::GetBitmapMessage& request, const std::string& path);

}  // namespace verdanix
