#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/test_system.h"

namespace vxtest {

int ProcessId() { return static_cast<int>(::getpid()); }

void SetEnvironment(const char* name, const char* value) { ::setenv(name, value, 1); }

void RemoveFromEnvironment(const char* name) { ::unsetenv(name); }

std::filesystem::path MakeScratchFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "vxhost-test-XXXXXX").string();
  const char* made = ::mkdtemp(name.data());
  return made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

void LinkOrCopy(const std::filesystem::path& target, const std::filesystem::path& link) {
  std::filesystem::create_symlink(target, link);
}

bool MakeNamedPipe(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0644) == 0; }

// An emulator running the tests for another processor (qemu-user) accepts an address-space limit and
// ignores it, as its own layout of the program's memory needs the whole space: a limit that does not
// read back is not kept.
bool ChildMemoryIsBounded() {
  rlimit before{};
  if (::getrlimit(RLIMIT_AS, &before) != 0) return false;
  constexpr rlim_t kTrial = rlim_t{1} << 40;
  rlimit trial = before;
  trial.rlim_cur = before.rlim_cur == RLIM_INFINITY || before.rlim_cur > kTrial ? kTrial : before.rlim_cur / 2;
  if (::setrlimit(RLIMIT_AS, &trial) != 0) return false;
  rlimit after{};
  const bool kept = ::getrlimit(RLIMIT_AS, &after) == 0 && after.rlim_cur == trial.rlim_cur;
  ::setrlimit(RLIMIT_AS, &before);
  return kept;
}

// Through the shell, which splits the arguments and sends the output to the files.

int RunInFolder(const std::string& program, const std::string& arguments, const std::filesystem::path& folder,
                const std::filesystem::path& out, const std::filesystem::path& err, std::uint64_t memoryBytes) {
  const std::string command = "cd '" + folder.string() + "' && '" + program + "' " + arguments + " >'" +
                              out.string() + "' 2>'" + err.string() + "'";
  int status = -1;
  if (memoryBytes == 0) {
    status = std::system(command.c_str());
  } else {
    const pid_t child = ::fork();
    if (child == 0) {
      const rlimit limit{memoryBytes, memoryBytes};
      if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(127);
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (child > 0) ::waitpid(child, &status, 0);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vxtest
