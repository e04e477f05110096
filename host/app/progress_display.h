// Shows the host's status bar on stderr while long work runs: a redrawn progress bar on a terminal,
// plain lines otherwise (one when the text changes and one per quarter of the way). Work that is done
// within `quietMilliseconds` of the display's start (by the host's timer) shows nothing.
#pragma once

#include <cstdio>

#include "host/status_bar.h"

namespace vxhost {

class ProgressDisplay {
 public:
  ProgressDisplay(std::FILE* out, bool terminal, double quietMilliseconds = 1000.0);
  ~ProgressDisplay();
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

 private:
  void Show(const host::StatusBarState& state);

  std::FILE* out_;
  bool terminal_;
  double showFrom_;  // the timer value from which progress is shown
  bool barShown_ = false;
  host::StatusBarState lastLine_;
  int nextLinePercentage_ = 0;
  int handle_;
};

}  // namespace vxhost
