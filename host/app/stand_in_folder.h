// A folder the host makes to stand for a plug-in folder: its module folders are its own, and every file and
// folder in them is a link to the plug-in folder's (a copy where the system makes no links), but for the
// "Presets" folders, which are its own too, as are the folders in them (a pack's user-preset folder): the
// files there link to the plug-in folder's but for the packs' state files, which are left out. The modules
// load from it as from the plug-in folder, and what the packs write goes to it.
#pragma once

#include <filesystem>
#include <system_error>

namespace vxhost {

// Makes the folder `standIn` stand for `pluginDir`, whether new or as a run before left it: what is missing
// is linked, a link to another file is made again, a link to what `pluginDir` no longer has goes, and a
// file or folder of its own (a state file, a preset the user saved) stays. On failure `ec` holds the
// system's reason and `r_failed` the entry that could not be read, made or removed.
void StandFor(const std::filesystem::path& pluginDir, const std::filesystem::path& standIn,
              std::filesystem::path& r_failed, std::error_code& ec);

// Whether `file`, found in a module's "Presets" folder, is a state file of its pack.
bool IsPackStateFile(const std::filesystem::path& file);

}  // namespace vxhost
