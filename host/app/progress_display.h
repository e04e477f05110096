// Shows long work on stderr: the host's status bar (a wind bake, the file being written) and, on a
// terminal, the generators' output passes (host/build_progress.h).
//
// On a terminal one line is redrawn in place. It shows the object that has built longest, with its phase
// and percentage, once that pass has run longer than `quietMilliseconds`; otherwise the status bar, once
// the display has run that long. A changed line is drawn at most once every kRedrawInterval; Refresh
// draws what is due (a pass that passed its quiet time, a change held back), and the host program calls
// it from a ticker. The line is cleared when the work ends and when the display goes.
//
// Without a terminal builds show nothing, so logs and tests stay quiet, and the status bar shows a plain
// line when its text changes and every quarter of the way.
//
// Times come from the display's own clock (milliseconds; a steady clock unless a test gives another), not
// from the host's timer, which the host program makes step by a fixed amount at every call so that the
// values modules draw from it are reproducible. Passes report from the threads they run on; the display
// takes them in under its own lock.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>

#include "build_activity.h"
#include "host/status_bar.h"

namespace vxhost {

inline constexpr std::chrono::milliseconds kRedrawInterval{100};

// Milliseconds on a steady clock since the program started.
double SteadyMilliseconds();

class ProgressDisplay {
 public:
  using Clock = std::function<double()>;

  ProgressDisplay(std::FILE* out, bool terminal, double quietMilliseconds = 1000.0,
                  Clock clock = SteadyMilliseconds);
  ~ProgressDisplay();
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

  void Refresh();

 private:
  void ShowStatus(const host::StatusBarState& state);
  void ShowBuild(const host::BuildProgress& progress);
  void PrintStatusLine(const host::StatusBarState& state);
  // Draws the terminal line that is due at `now`; the lock is held.
  void Redraw(double now);

  std::FILE* out_;
  bool terminal_;
  Clock clock_;
  double quietMilliseconds_;
  double showFrom_;  // the timer value from which the status bar is shown

  std::mutex mutex_;  // guards everything below
  host::StatusBarState status_;
  BuildActivity builds_;
  std::optional<host::StatusBarState> drawn_;  // what the terminal line shows
  double drawnAt_ = 0.0;
  host::StatusBarState lastLine_;  // without a terminal: the last plain line
  int nextLinePercentage_ = 0;

  int statusHandle_;
  int buildHandle_ = 0;  // 0: builds are not shown
};

}  // namespace vxhost
