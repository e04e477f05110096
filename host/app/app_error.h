// What went wrong in the host program, and the exit code that reports it.
#pragma once

#include <string>

namespace vxhost {

// Exit codes of vxhost; `--help` and the README list them.
enum ExitCode : int {
  kExitOk = 0,
  kExitUsage = 2,    // a bad command line
  kExitScene = 3,    // a scene file that cannot be used: malformed, unknown names, bad values
  kExitInput = 4,    // a file the scene needs (or the scene itself) cannot be read
  kExitOutput = 5,   // the output cannot be written
  kExitRuntime = 6,  // an object cannot be created or refuses an action
};

struct AppError {
  int exitCode = kExitOk;
  std::string message;

  bool Failed() const { return exitCode != kExitOk; }
};

inline AppError Fail(int exitCode, std::string message) { return {exitCode, std::move(message)}; }

}  // namespace vxhost
