// Makes the packs' presets as a user would make them by hand, on generator objects of the loaded main
// module: a new object, the species or flower preset button it starts from pressed, then the recipe's
// settings and the variant rules applied. The files are written with the packs' own writer, so their
// format is the one the packs read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "host/document.h"
#include "host/objects.h"
#include "tree_preset_table.h"

namespace packpresets {

// A new tree object in `document` holding the settings of species 0 to kPackSpeciesCount - 1 in `variant`; nullptr when the
// tree generator is not loaded or refuses the species button.
host::BaseObject* MakeTreePreset(host::BaseDocument& document, std::int32_t species, sylvanset1::TreeVariant variant);
// A new flower object in `document` holding the settings of bush 1 to kPackPresetCount; nullptr as above.
host::BaseObject* MakeShrubPreset(host::BaseDocument& document, std::int32_t preset);

// Writes the tree presets (three per species) into `treeFolder` and the bush presets into `shrubFolder`,
// under the file names the packs' buttons ask for. False, with `r_error` naming the preset, when one
// cannot be made or written.
bool WriteTreePresets(const std::filesystem::path& treeFolder, std::string& r_error);
bool WriteShrubPresets(const std::filesystem::path& shrubFolder, std::string& r_error);

}  // namespace packpresets
