#include "fresh_state.h"

#include <system_error>

#include "system_io.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPresetsFolder = "Presets";
constexpr const char* kStateFiles[] = {"engine.txt", "creation.txt"};

// `link` stands for `target`: a symbolic link, or a copy where the system makes none.
void LinkOrCopy(const fs::path& target, const fs::path& link, std::error_code& ec) {
  const fs::path absolute = fs::absolute(target, ec);
  if (ec) return;
  if (fs::is_directory(absolute, ec)) {
    fs::create_directory_symlink(absolute, link, ec);
    if (ec) fs::copy(absolute, link, fs::copy_options::recursive, ec);
  } else {
    fs::create_symlink(absolute, link, ec);
    if (ec) fs::copy_file(absolute, link, ec);
  }
}

// Every entry of `from` stands in `to`; a "Presets" folder gets a folder of its own whose entries, but
// the state files, stand in it.
void LinkEntries(const fs::path& from, const fs::path& to, std::error_code& ec) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
    const fs::path target = to / entry.path().filename();
    if (entry.path().filename() == kPresetsFolder && entry.is_directory(ec)) {
      fs::create_directory(target, ec);
      if (ec) return;
      for (const fs::directory_entry& preset : fs::directory_iterator(entry.path(), ec)) {
        if (IsPackStateFile(preset.path())) continue;
        LinkOrCopy(preset.path(), target / preset.path().filename(), ec);
        if (ec) return;
      }
    } else {
      LinkOrCopy(entry.path(), target, ec);
    }
    if (ec) return;
  }
}

}  // namespace

bool IsPackStateFile(const fs::path& file) {
  for (const char* name : kStateFiles) {
    if (file.filename() == name) return true;
  }
  return false;
}

FreshPluginFolder::~FreshPluginFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

AppError FreshPluginFolder::Make(const std::string& pluginDir) {
  std::error_code ec;
  if (!fs::is_directory(pluginDir, ec)) return {};  // loading it names the missing folder
  const fs::path scratch = fs::temp_directory_path(ec) / ("vxhost-fresh-state-" + std::to_string(ProcessId()));
  if (!ec) {
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
  }
  if (ec) return Fail(kExitRuntime, "--fresh-state: cannot make a scratch plug-in folder: " + ec.message());
  path_ = scratch;
  for (const fs::directory_entry& module : fs::directory_iterator(pluginDir, ec)) {
    const fs::path target = scratch / module.path().filename();
    if (module.is_directory(ec)) {
      fs::create_directory(target, ec);
      if (!ec) LinkEntries(module.path(), target, ec);
    } else {
      LinkOrCopy(module.path(), target, ec);
    }
    if (ec) {
      return Fail(kExitRuntime, "--fresh-state: cannot link '" + module.path().string() +
                                    "' into the scratch folder '" + scratch.string() + "': " + ec.message());
    }
  }
  if (ec) {
    return Fail(kExitRuntime, "--fresh-state: cannot read the plug-in folder '" + pluginDir + "': " + ec.message());
  }
  return {};
}

}  // namespace vxhost
