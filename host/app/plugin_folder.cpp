/*
 * Chooses the build's or the installed plug-in folder by where the program lies.
 */
#include "plugin_folder.h"

namespace vxhost {

std::filesystem::path ProgramPluginFolder(const std::filesystem::path& program, const std::filesystem::path& buildFolder,
                                          const std::filesystem::path& buildPlugins) {
  if (program.empty()) return buildPlugins;
  std::error_code ignored;
  // Compares the folders themselves, not their spelling; an error counts as different.
  if (std::filesystem::equivalent(program.parent_path(), buildFolder, ignored)) return buildPlugins;
  return program.parent_path().parent_path() / VX_INSTALL_PLUGIN_DIR;
}

}  // namespace vxhost
