// Where the installed program's content packs keep their dialog state (the last render engine, the creation
// mode): per user, in a folder of the user's that stands for the installed plug-in folder
// (stand_in_folder.h), STATE/vxhost/plugins, made at the user's first run and brought up to the install at
// every run. The packs write their state there and the presets a user saves there stay; nothing is written
// into the install, which every user of the system shares and which may well be read-only.
#pragma once

#include <filesystem>
#include <string>

namespace vxhost {

// STATE: `xdgStateHome` where it is an absolute path, else `home`'s .local/state (a relative path counts
// for none); empty when neither gives one.
std::filesystem::path StateHome(const char* xdgStateHome, const char* home);

// Makes or brings up to date the user's folder under `stateHome` that stands for `installedPluginDir`, and
// answers it; empty, with `r_why` saying why, when it cannot be made or the packs could not write their
// state in it.
std::string KeptPluginFolder(const std::filesystem::path& stateHome, const std::string& installedPluginDir,
                             std::string& r_why);

}  // namespace vxhost
