// The host program does its work on a thread it starts at once, with a stack of its own choosing, while
// the main thread only waits: the main thread's stack is what the system's limit gave it (`ulimit -s`,
// as little as 16 KB), and on POSIX systems the C library gives every thread started without a size that
// same limit. From the work thread's start on, every thread the program starts takes kThreadStackBytes,
// whatever the limit says. One implementation is built, chosen by the build for the target system.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace vxhost {

// The stack of each of the program's threads: what Linux gives a program by default, and what the
// Windows build asks of every thread (CMakeLists.txt). The deepest build takes a few tens of KB of it.
inline constexpr std::size_t kThreadStackBytes = std::size_t{8} << 20;

// Runs `work` on a new thread of kThreadStackBytes and answers its exit code once it has ended; nothing
// when no thread can be started (the process's thread limit), and the caller does the work itself. The
// calling thread takes no signals meanwhile (on POSIX systems, where they would otherwise reach it): the
// interrupts reach the work thread, whose handler sees what that thread keeps, and a signal sent to the
// calling thread alone arrives once the work has ended.
std::optional<int> RunOnWorkThread(const std::function<int()>& work);

}  // namespace vxhost
