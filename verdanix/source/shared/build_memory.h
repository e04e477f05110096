// The builders' one way to learn that the host refused them memory during a build, wherever the refusal
// fell: a library call that gives an empty array, a list that did not grow, a working array left short.
// A build that ran short anywhere is never handed on, not even in part: its generator gives its empty
// object and says what could not be built. The count it reads (`host/allocator.h`) is an extension of our
// stand-in host; a port to a host without it keeps only the builders' own checks of each request.
#pragma once

#include <cstdint>
#include <string>

namespace verdanix {

class BuildMemoryWatch {
 public:
  BuildMemoryWatch();
  // Whether a request of this thread failed since the watch began.
  bool RanShort() const;

 private:
  std::int64_t failuresBefore_;
};

// The console line of a build of `objectName` that ran short of memory while it built `part`:
// "Verdanix: 'Tree' could not be built (out of memory for its branches)".
std::string OutOfMemoryLine(const std::string& generator, const std::string& objectName, const std::string& part);

}  // namespace verdanix
