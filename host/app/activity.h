// What the host program is doing, in words for the message that ends a run when memory runs out
// ("vxhost: out of memory while writing 'out/a.obj'"). Scopes are opened on the work thread and nest; an
// output pass that runs out of memory names its object itself (host::BuildOutOfMemory).
#pragma once

#include <string>

namespace vxhost {

class Activity {
 public:
  // `doing` reads after "while": "writing 'out/a.obj'".
  explicit Activity(std::string doing);
  // An exception leaving the scope makes its activity the one CurrentActivity names from then on.
  ~Activity();
  Activity(const Activity&) = delete;
  Activity& operator=(const Activity&) = delete;

 private:
  std::string previous_;
  int uncaught_;
};

// The innermost activity an exception left, else the innermost one open now ("running" when none is).
const std::string& CurrentActivity();

}  // namespace vxhost
