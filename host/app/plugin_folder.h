// Where the program finds its modules: in its own build folder, the build's plug-in folder; anywhere
// else (installed, or a build moved away), the plug-in folder installed beside its own bin/ folder.
#pragma once

#include <filesystem>

namespace vxhost {

// The running program's own file, as the system names it; empty when the system will not tell.
std::filesystem::path RunningProgramFile();

// The plug-in folder of the program `program`: `buildPlugins` when the program lies in `buildFolder`
// (or cannot be told), else the installed plug-in folder
// (lib/vxhost/plugins, as `cmake --install` lays it out) under the folder above the program's own.
std::filesystem::path ProgramPluginFolder(const std::filesystem::path& program, const std::filesystem::path& buildFolder,
                                          const std::filesystem::path& buildPlugins);

}  // namespace vxhost
