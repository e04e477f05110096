#include "kept_state.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "owned_files.h"
#include "stand_in_folder.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgramFolder = "vxhost";
constexpr const char* kPluginFolder = "plugins";
constexpr const char* kPresetsFolder = "Presets";

// Makes `folder` and those above it that are missing, each for the running user alone (the folders of
// the user's state are no one else's); false, with errno set, when one cannot be made.
bool MakeStateFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  std::error_code ec;
  for (fs::path at = folder; !fs::exists(fs::symlink_status(at, ec)); at = at.parent_path()) {
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (!MakePrivateFolder(it->string()) && errno != EEXIST) return false;
  }
  errno = ENOTDIR;  // what a file where the folder should be gives
  return fs::is_directory(folder, ec);
}

// The first "Presets" folder of a module of `standIn` that the running user may not write, or empty.
fs::path UnwritablePresetsFolder(const fs::path& standIn) {
  std::error_code ec;
  for (const fs::directory_entry& module : fs::directory_iterator(standIn, ec)) {
    const fs::path presets = module.path() / kPresetsFolder;
    std::error_code absent;
    if (fs::is_directory(fs::symlink_status(presets, absent)) && !FolderIsWritable(presets.string())) return presets;
  }
  return {};
}

}  // namespace

fs::path StateHome(const char* xdgStateHome, const char* home) {
  if (xdgStateHome != nullptr && fs::path(xdgStateHome).is_absolute()) return xdgStateHome;
  if (home != nullptr && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "state";
  return {};
}

std::string KeptPluginFolder(const fs::path& stateHome, const std::string& installedPluginDir, std::string& r_why) {
  if (stateHome.empty()) {
    r_why = "neither XDG_STATE_HOME nor HOME is an absolute path";
    return {};
  }
  const fs::path programFolder = stateHome / kProgramFolder;
  if (!MakeStateFolders(programFolder)) {
    r_why = "cannot make the folder '" + programFolder.string() + "': " + std::strerror(errno);
    return {};
  }
  const fs::path standIn = programFolder / kPluginFolder;
  std::error_code ec;
  fs::create_directory(standIn, ec);
  fs::path failed = standIn;
  if (!ec) StandFor(installedPluginDir, standIn, failed, ec);
  if (ec) {
    r_why = "cannot make '" + failed.string() + "': " + ec.message();
    return {};
  }
  if (const fs::path unwritable = UnwritablePresetsFolder(standIn); !unwritable.empty()) {
    r_why = "cannot write in '" + unwritable.string() + "': " + std::strerror(errno);
    return {};
  }
  return standIn.string();
}

}  // namespace vxhost
