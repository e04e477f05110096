// The host program's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app_error.h"

namespace vxhost {

enum class Mode { kScene, kList, kDescribe, kDumpDefaults, kHelp, kVersion };

struct CommandLine {
  Mode mode = Mode::kScene;
  std::string pluginDir;
  std::string sceneFile;    // empty: the built-in default scene; "-": the standard input
  std::string outPath;      // empty: out/<scene name>.obj
  std::string objectName;   // for --describe and --dump-defaults
  std::string savesFolder;  // where a scene may save besides its own folder (--saves-in); empty: nowhere else
  unsigned jobs = 1;        // threads that format output; the files do not depend on it
  double scale = 1.0;       // multiplies every written position (the host works in centimetres)
  // Memory objects building ahead of their turn may hold; nullopt: the default (BuildAheadBudget).
  std::optional<std::uint64_t> buildAheadMegabytes;
  bool quiet = false;       // no progress, summary or lines of what was done; warnings and errors stay
  bool freshState = false;  // the packs start from their defaults; their state files go to a scratch copy
};

// `jobs` starts as the number of cores the process may use (its affinity and CPU limit).
AppError ParseCommandLine(int argc, const char* const* argv, const std::string& defaultPluginDir, CommandLine& out);
// The same command line with `--jobs 1` in place of any jobs option it gives (argv[0] first), for running
// the program again on one thread. Only for a command line ParseCommandLine took.
std::vector<std::string> CommandLineOnOneThread(int argc, const char* const* argv);
// The output file when none is given: out/default.obj, out/stdin.obj for a scene from the standard input,
// or out/<scene file stem>.obj.
std::string DefaultOutPath(const std::string& sceneFile);
void PrintUsage(std::FILE* out);

}  // namespace vxhost
