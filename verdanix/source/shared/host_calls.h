// How a seam of the builders calls the host: the host offers one value per call; our stand-in also
// offers batched calls that give the same bits faster.
#pragma once

#include <atomic>

namespace verdanix {

enum class HostCalls {
  kBatched,          // the stand-in's batched calls
  kOneValuePerCall,  // all a host without the batched calls offers
};

// A process-wide choice of how one seam calls the host; batched until a port to a host without the
// batched calls sets kOneValuePerCall, as the tests do to compare the two.
class HostCallChoice {
 public:
  void Set(HostCalls calls) { calls_.store(calls, std::memory_order_relaxed); }
  HostCalls Current() const { return calls_.load(std::memory_order_relaxed); }

 private:
  std::atomic<HostCalls> calls_{HostCalls::kBatched};
};

}  // namespace verdanix
