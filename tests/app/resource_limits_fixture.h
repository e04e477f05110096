// Running the built host program as a user does under the system's limits of a process (`ulimit`,
// `prlimit`: file size, CPU time, stack, address space), set in the child before it starts the program,
// and reading back every file a folder holds afterwards. POSIX systems only.
#pragma once

#include <fcntl.h>
#include <sys/personality.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "exec_words_posix.h"

namespace vxhost {

struct ResourceLimit {
  int resource;  // RLIMIT_FSIZE, RLIMIT_CPU, RLIMIT_STACK, RLIMIT_AS
  rlim_t soft;
  rlim_t hard;
};

struct LimitedRunSetup {
  std::vector<ResourceLimit> limits;
  std::filesystem::path standardOutput = "/dev/null";  // a file, created or emptied, or a device
  std::filesystem::path temporaryFolder;               // TMPDIR of the run, when not empty
  bool standardOutputClosed = false;  // started without a standard output (`>&-`)
  bool errorReaderGone = false;  // its standard error is a pipe no one reads (`2>&1 | head -c 1` gone)
  // The system starts the main thread's stack up to 8 KB below its top, at random, below the environment:
  // under a stack limit of 16 KB the C library's loader, which runs before the program, then finds too
  // little room in a few runs of a hundred (grep and head fail there too), or with a large environment in
  // all. A run with a fixed stack start goes without that randomness and with only the environment the
  // sanitizers read (their *_OPTIONS), so that the limit meets what the program itself takes.
  bool fixedStackStart = false;
};

// A run under the one limit `resource`, its soft and hard values both `value`.
inline LimitedRunSetup UnderLimit(int resource, rlim_t value) {
  LimitedRunSetup setup;
  setup.limits = {{resource, value, value}};
  return setup;
}

struct LimitedRun {
  int exitCode = -1;  // -1 when a signal ended the program
  int signal = 0;     // the signal that ended it, else 0
  std::string err;    // its standard error, read through a pipe (which no file-size limit cuts short)
};

// Runs vxhost with `arguments` in `folder` as `setup` says.
inline LimitedRun RunHostProgramUnder(const LimitedRunSetup& setup, const std::vector<std::string>& arguments,
                                      const std::filesystem::path& folder) {
  // Everything the child needs is made before it is forked: between fork and exec it only makes calls that
  // allocate nothing.
  std::vector<std::string> words = {VX_HOST_PROGRAM};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv = ExecList(words);
  std::vector<std::string> variables = EnvironmentKept([&setup](std::string_view text) {
    const bool sanitizerOptions = text.substr(0, text.find('=')).ends_with("_OPTIONS");
    return (setup.temporaryFolder.empty() || !text.starts_with("TMPDIR=")) &&
           (!setup.fixedStackStart || sanitizerOptions);
  });
  if (!setup.temporaryFolder.empty()) variables.push_back("TMPDIR=" + setup.temporaryFolder.string());
  std::vector<char*> envp = ExecList(variables);
  const std::string out = setup.standardOutput.string();
  const std::string where = folder.string();
  std::vector<rlimit> limits;
  for (const ResourceLimit& limit : setup.limits) limits.push_back({limit.soft, limit.hard});

  LimitedRun run;
  int errorPipe[2];
  if (::pipe(errorPipe) != 0) return run;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(errorPipe[0]);
    const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFile < 0 || ::dup2(outFile, STDOUT_FILENO) < 0 || ::dup2(errorPipe[1], STDERR_FILENO) < 0 ||
        ::chdir(where.c_str()) != 0) {
      ::_exit(127);
    }
    if (setup.standardOutputClosed) ::close(STDOUT_FILENO);
    for (std::size_t i = 0; i < limits.size(); ++i) {
      if (::setrlimit(setup.limits[i].resource, &limits[i]) != 0) ::_exit(127);
    }
    if (setup.fixedStackStart && ::personality(ADDR_NO_RANDOMIZE) == -1) ::_exit(127);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(errorPipe[1]);
  if (setup.errorReaderGone) ::close(errorPipe[0]);
  if (child < 0) return run;
  if (!setup.errorReaderGone) {
    char buffer[4096];
    for (;;) {
      const ssize_t got = ::read(errorPipe[0], buffer, sizeof buffer);
      if (got > 0) run.err.append(buffer, static_cast<std::size_t>(got));
      if (got == 0 || (got < 0 && errno != EINTR)) break;
    }
    ::close(errorPipe[0]);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

// Whether the system lets a child start its stack at a fixed place (a container's system-call filter may
// refuse it).
inline bool FixedStackStartAllowed() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(::personality(ADDR_NO_RANDOMIZE) == -1 ? 1 : 0);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Every file and folder below `folder`, by its path relative to it (a folder's with a '/' after it).
inline std::set<std::string> EverythingIn(const std::filesystem::path& folder) {
  std::set<std::string> found;
  for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().lexically_relative(folder).generic_string();
    found.insert(entry.is_directory() ? path + "/" : path);
  }
  return found;
}

}  // namespace vxhost
