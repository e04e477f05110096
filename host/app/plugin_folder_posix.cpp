/*
 * Reads the link /proc/self/exe and turns any failure into an empty path.
 */
#include "plugin_folder.h"

namespace vxhost {

std::filesystem::path RunningProgramFile() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program;
}

}  // namespace vxhost
