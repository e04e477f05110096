// Running the built host program in a folder of its own and reading back what it did.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

// A fresh, empty folder under the system's temporary folder, removed at the end of the test.
class ScratchFolder {
 public:
  ScratchFolder() {
    char name[] = "/tmp/vxhost-test-XXXXXX";
    path_ = ::mkdtemp(name);
  }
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

// Runs `command` through the shell in a child process whose address space is limited to
// `addressSpaceBytes` (0: no limit), and answers its wait status.
inline int RunLimited(const std::string& command, rlim_t addressSpaceBytes) {
  if (addressSpaceBytes == 0) return std::system(command.c_str());
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit limit{addressSpaceBytes, addressSpaceBytes};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(127);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = -1;
  if (child > 0) ::waitpid(child, &status, 0);
  return status;
}

// Runs vxhost with `arguments` (already quoted for the shell) in `folder`, with at most
// `addressSpaceBytes` of address space when that is not 0.
inline ProgramRun RunHostProgram(const std::string& arguments, const std::filesystem::path& folder,
                                 rlim_t addressSpaceBytes = 0) {
  const std::filesystem::path out = folder / ".stdout";
  const std::filesystem::path err = folder / ".stderr";
  const std::string command = "cd '" + folder.string() + "' && '" + VX_HOST_PROGRAM + "' --plugins '" + VX_PLUGIN_DIR +
                              "' " + arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
  const int status = RunLimited(command, addressSpaceBytes);
  ProgramRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadWholeFile(out);
  run.err = ReadWholeFile(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

}  // namespace vxhost
