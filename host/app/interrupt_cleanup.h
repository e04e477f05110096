// What an interrupted run leaves behind: nothing. When Ctrl-C, a request to terminate, the closing of its
// terminal, the CPU time limit or the closing of a pipe it writes to ends the program (SIGINT, SIGTERM,
// SIGHUP, SIGXCPU or SIGPIPE; on Windows the console's Ctrl-C, Ctrl-Break and close events), the temporary
// files and the folders the run created are removed and the program exits with 128 and the signal's
// number: 130 (interrupted), 143 (terminated), 129 (hung up), 152 (CPU time limit) or 141 (broken pipe);
// a scratch folder the run made (--fresh-state) goes whole. A run that stops for lack of memory, or for an
// exception nothing caught, removes them the same way. An interrupt that comes once the output is in place
// leaves it and says what it is.
//
// The lists are changed on the work thread (work_thread.h) with the interrupts held back, and the handler
// never sees a list half changed: on POSIX systems the main thread and the threads the host program starts
// block the signals, on Windows the handler (which runs on a thread of its own) waits for the hold to end.
#pragma once

#include <string>
#include <vector>

namespace vxhost {

inline constexpr int kExitHungUp = 129;        // 128 + SIGHUP
inline constexpr int kExitInterrupted = 130;   // 128 + SIGINT
inline constexpr int kExitBrokenPipe = 141;    // 128 + SIGPIPE
inline constexpr int kExitTerminated = 143;    // 128 + SIGTERM
inline constexpr int kExitCpuTimeLimit = 152;  // 128 + SIGXCPU

// What ended the run; the system's handler (in the file for each system) maps its events to these.
enum class InterruptKind { kInterrupted, kTerminated, kHungUp, kCpuTimeLimit, kBrokenPipe };

// The handler's work for `kind`, before it ends the process with the answer, the exit code: removes the
// leftovers and says on stderr why the run ended. Takes no lock and allocates nothing.
int CleanUpAfter(InterruptKind kind);

// Installs the handler for the interrupts, except those ignored when the program started (nohup).
void InstallInterruptCleanup();

// Removes the temporary files, the folders the run created (when empty) and its scratch folders, as the
// handler does; it allocates nothing, so it also serves when memory has run out.
void RemoveLeftovers();

// Makes an exception that nothing catches remove the leftovers before the program ends as it would.
void InstallTerminateCleanup();

// The work of a run that cannot go on (memory ran out): removes the leftovers as the handler does and says
// on stderr "vxhost: WHAT while DOING NAME'" and what the run's commit put in place, or that no output was
// written. `name`, when not empty, ends in a quote. Allocates nothing.
void ReportAbandonedRun(const char* what, const char* doing, const char* name = "");

// Whether a commit of this run has put output in place, and what it put there (as NoteOutputWritten was
// told; empty before).
bool OutputWasWritten();
const std::string& OutputWritten();

// Records what a commit put in place (`files`, as the message shows them): from then on an interrupt says
// the output was written and names it.
void NoteOutputWritten(const std::string& files);

// Files removed, and folders removed when empty, newest first, if the run is interrupted: a folder's
// journal, listed before the temporary files it names, goes after them.
void AddTemporaryFile(const std::string& path);
void ForgetTemporaryFiles(const std::vector<std::string>& paths);
void ForgetTemporaryFile(const std::string& path);
void AddCreatedFolder(const std::string& path);
void ForgetCreatedFolder(const std::string& path);
// Folders removed with all they hold if the run is interrupted.
void AddScratchFolder(const std::string& path);
void ForgetScratchFolder(const std::string& path);

// Holds the interrupts back for its lifetime (the files being renamed into place are then all renamed, or
// all left); an interrupt that came meanwhile is handled when it ends. Holds nest; a thread started while
// one is held takes no interrupt signals.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;
};

}  // namespace vxhost
