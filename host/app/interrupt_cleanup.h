// What an interrupted run leaves behind: nothing. When SIGINT, SIGTERM or SIGHUP (the terminal closed)
// ends the program, the temporary files and the folders the run created are removed and the program exits
// with 130 (SIGINT), 143 (SIGTERM) or 129 (SIGHUP). A run that stops for lack of memory removes them the
// same way.
//
// The lists are changed on the main thread with the interrupt signals held back, and the threads the host
// program starts block those signals, so the handler never sees a list half changed.
#pragma once

#include <csignal>
#include <string>
#include <vector>

namespace vxhost {

inline constexpr int kExitHungUp = 129;       // 128 + SIGHUP
inline constexpr int kExitInterrupted = 130;  // 128 + SIGINT
inline constexpr int kExitTerminated = 143;   // 128 + SIGTERM

// The signals whose handler removes what the run left: SIGINT, SIGTERM and SIGHUP.
sigset_t InterruptSignals();

// Installs the handler for the interrupt signals, except those ignored when the program started (nohup).
void InstallInterruptCleanup();

// Removes the temporary files and the folders the run created (when empty), as the handler does; it
// allocates nothing, so it also serves when memory has run out.
void RemoveLeftovers();

// Files removed, and folders removed when empty (newest first), if the run is interrupted.
void AddTemporaryFile(const std::string& path);
void ForgetTemporaryFiles(const std::vector<std::string>& paths);
void AddCreatedFolder(const std::string& path);
void ForgetCreatedFolder(const std::string& path);

// Holds the interrupt signals back for its lifetime (the files being renamed into place are then all
// renamed, or all left); a signal that came meanwhile is handled when it ends.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace vxhost
