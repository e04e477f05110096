// Shows the host's status bar on stderr while long work runs: a redrawn progress bar on a terminal,
// plain lines otherwise (one per new percentage).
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
  int handle_;
};

}  // namespace vxhost
