// Shows the host's status bar on stderr while long work runs: a redrawn progress bar on a terminal,
// plain lines otherwise (one when the text changes and one per quarter of the way).
#pragma once

#include <cstdio>

#include "host/status_bar.h"

namespace vxhost {

class ProgressDisplay {
 public:
  ProgressDisplay(std::FILE* out, bool terminal);
  ~ProgressDisplay();
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

 private:
  void Show(const host::StatusBarState& state);

  std::FILE* out_;
  bool terminal_;
  bool barShown_ = false;
  host::StatusBarState lastLine_;
  int nextLinePercentage_ = 0;
  int handle_;
};

}  // namespace vxhost
