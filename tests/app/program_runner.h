// Running the built host program in a folder of its own and reading back what it did.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/test_system.h"

namespace vxhost {

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// What a program wrote to its console with its line ends as "\n": on Windows the C runtime writes
// "\r\n" to a console stream in text mode.
inline std::string ConsoleText(std::string text) {
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
  return text;
}

// Sets an environment variable of this process, and so of the programs it runs, for its lifetime; then
// puts back what was there.
class EnvironmentSetting {
 public:
  EnvironmentSetting(const char* name, const std::string& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    vxtest::SetEnvironment(name, value.c_str());
  }
  ~EnvironmentSetting() {
    if (before_) {
      vxtest::SetEnvironment(name_, before_->c_str());
    } else {
      vxtest::RemoveFromEnvironment(name_);
    }
  }
  EnvironmentSetting(const EnvironmentSetting&) = delete;
  EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

using vxtest::ScratchFolder;

// Copies the folder `from` to `to` with everything below it but the content packs' state files (the last
// engine and creation mode, "engine.txt" and "creation.txt" in a "Presets" folder, and the new ones being
// written beside them under longer names). Every start of a pack module rewrites its state files, so a
// test that loads the built modules may be writing them while the copy reads them; leaving them out also
// gives the copy the state of a fresh install.
inline void CopyWithoutPackState(const std::filesystem::path& from, const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  fs::create_directories(to);
  for (const fs::directory_entry& entry :
       fs::recursive_directory_iterator(from, fs::directory_options::follow_directory_symlink)) {
    const fs::path target = to / entry.path().lexically_relative(from);
    const std::string name = entry.path().filename().string();
    const bool state = entry.path().parent_path().filename() == "Presets" &&
                       (name.starts_with("engine.txt") || name.starts_with("creation.txt"));
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else if (!state) {
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
  }
}

// A plug-in folder of one program run's own, beside the built one. The content packs remember the last
// engine and creation mode in files of their "Presets" folder; programs run side by side on the built
// folder would read each other's choices (a pack scene in modify mode turned another's new tree into
// nothing). Each pack gets its own "Presets" copy without those files, so every run starts as a fresh
// install does; everything else is linked.
class PrivatePlugins {
 public:
  PrivatePlugins() {
    namespace fs = std::filesystem;
    const fs::path& root = folder_.Path();
    for (const fs::directory_entry& module : fs::directory_iterator(VX_PLUGIN_DIR)) {
      const fs::path presets = module.path() / "Presets";
      if (!fs::is_directory(presets)) {
        vxtest::LinkOrCopy(module.path(), root / module.path().filename());
        continue;
      }
      const fs::path own = root / module.path().filename();
      fs::create_directories(own);
      for (const fs::directory_entry& part : fs::directory_iterator(module.path())) {
        if (part.path().filename() != "Presets") vxtest::LinkOrCopy(part.path(), own / part.path().filename());
      }
      CopyWithoutPackState(presets, own / "Presets");
    }
  }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  ScratchFolder folder_;
};

// Runs vxhost with `arguments` (quoted as for a POSIX shell) in `folder` on the plug-in folder `plugins`,
// with at most `memoryBytes` of memory when that is not 0 (see vxtest::RunInFolder).
inline ProgramRun RunHostProgramOn(const std::filesystem::path& plugins, const std::string& arguments,
                                   const std::filesystem::path& folder, std::uint64_t memoryBytes = 0) {
  const std::filesystem::path out = folder / ".stdout";
  const std::filesystem::path err = folder / ".stderr";
  ProgramRun run;
  run.exitCode = vxtest::RunInFolder(VX_HOST_PROGRAM, "--plugins '" + plugins.string() + "' " + arguments, folder,
                                     out, err, memoryBytes);
  run.out = ConsoleText(ReadWholeFile(out));
  run.err = ConsoleText(ReadWholeFile(err));
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// The same on a plug-in folder of the run's own (PrivatePlugins).
inline ProgramRun RunHostProgram(const std::string& arguments, const std::filesystem::path& folder,
                                 std::uint64_t memoryBytes = 0) {
  const PrivatePlugins plugins;
  return RunHostProgramOn(plugins.Path(), arguments, folder, memoryBytes);
}

}  // namespace vxhost
