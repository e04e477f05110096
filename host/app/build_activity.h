// The output passes running now, as the progress line shows them: which object has built longest, the
// phase it reported last and how far it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/build_progress.h"
#include "host/status_bar.h"

namespace vxhost {

class BuildActivity {
 public:
  // Takes in what the host told of a pass at time `now` (milliseconds).
  void Update(const host::BuildProgress& progress, double now);

  // At `now`, once a pass has run longer than `quietMilliseconds`: the pass that began first, as a text
  // ("Building Oak tree: leaves", with how many other objects are building) and its percentage (-1 when
  // its generator reports no phases). Nothing while every pass is younger.
  std::optional<host::StatusBarState> Shown(double now, double quietMilliseconds) const;

 private:
  struct Pass {
    const host::BaseObject* object = nullptr;
    std::string name;
    std::string phase;
    int percentage = -1;
    double start = 0.0;
  };
  std::vector<Pass> passes_;  // in the order they began
};

}  // namespace vxhost
