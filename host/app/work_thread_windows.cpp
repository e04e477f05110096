#include <system_error>
#include <thread>

#include "work_thread.h"

namespace vxhost {

// Every thread's stack is the size the program's image asks (kThreadStackBytes), and the console's
// events reach a thread of their own: nothing to set here.
std::optional<int> RunOnWorkThread(const std::function<int()>& work) {
  int exitCode = 0;
  try {
    std::thread([&work, &exitCode] { exitCode = work(); }).join();
  } catch (const std::system_error&) {
    return std::nullopt;
  }
  return exitCode;
}

}  // namespace vxhost
