// A process id that no process has now, for the tests on POSIX systems of what ended runs left.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace vxhost {

// The id of a child process that has ended (and been waited for).
inline int EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return static_cast<int>(child);
}

}  // namespace vxhost
