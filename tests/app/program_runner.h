// Running the built host program in a folder of its own and reading back what it did.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

// A fresh, empty folder under the system's temporary folder, removed at the end of the test.
class ScratchFolder {
 public:
  ScratchFolder() : path_(vxtest::MakeScratchFolder()) {}
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A plug-in folder of one program run's own, beside the built one. The content packs remember the last
// engine and creation mode in files of their "Presets" folder; programs run side by side on the built
// folder would read each other's choices (a pack scene in modify mode turned another's new tree into
// nothing). Each pack gets its own "Presets" copy without those files, so every run starts as a fresh
// install does; everything else is linked.
class PrivatePlugins {
 public:
  PrivatePlugins() : path_(vxtest::MakeScratchFolder()) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& module : fs::directory_iterator(VX_PLUGIN_DIR)) {
      const fs::path presets = module.path() / "Presets";
      if (!fs::is_directory(presets)) {
        vxtest::LinkOrCopy(module.path(), path_ / module.path().filename());
        continue;
      }
      const fs::path own = path_ / module.path().filename();
      fs::create_directories(own);
      for (const fs::directory_entry& part : fs::directory_iterator(module.path())) {
        if (part.path().filename() != "Presets") vxtest::LinkOrCopy(part.path(), own / part.path().filename());
      }
      fs::copy(presets, own / "Presets", fs::copy_options::recursive);
      for (const char* state : {"engine.txt", "creation.txt"}) fs::remove(own / "Presets" / state);
    }
  }
  ~PrivatePlugins() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PrivatePlugins(const PrivatePlugins&) = delete;
  PrivatePlugins& operator=(const PrivatePlugins&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs vxhost with `arguments` (quoted as for a POSIX shell) in `folder` on a plug-in folder of its own,
// with at most `memoryBytes` of memory when that is not 0 (see vxtest::RunInFolder).
inline ProgramRun RunHostProgram(const std::string& arguments, const std::filesystem::path& folder,
                                 std::uint64_t memoryBytes = 0) {
  const std::filesystem::path out = folder / ".stdout";
  const std::filesystem::path err = folder / ".stderr";
  const PrivatePlugins plugins;
  ProgramRun run;
  run.exitCode = vxtest::RunInFolder(VX_HOST_PROGRAM, "--plugins '" + plugins.Path().string() + "' " + arguments,
                                     folder, out, err, memoryBytes);
  run.out = ConsoleText(ReadWholeFile(out));
  run.err = ConsoleText(ReadWholeFile(err));
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

}  // namespace vxhost
