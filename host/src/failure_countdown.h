// How the stand-in lets a test make its next calls of one kind fail: a count that each such call takes one
// from while any are left. Any thread may take; a taken failure is never handed out twice.
#pragma once

#include <atomic>

namespace host {

class FailureCountdown {
 public:
  // The next `count` calls fail (none for a count of 0 or less).
  void Set(int count) { left_.store(count > 0 ? count : 0); }

  // True when this call is one of those that fail.
  bool TakeOne() {
    int left = left_.load();
    while (left > 0) {
      if (left_.compare_exchange_weak(left, left - 1)) return true;
    }
    return false;
  }

 private:
  std::atomic<int> left_{0};
};

}  // namespace host
