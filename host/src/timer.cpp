/*
 * Gives the time in milliseconds since program start, or whatever a replacement source returns;
 * setting an empty source brings the clock back.
 */
#include "host/timer.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

namespace host {
namespace {

std::mutex gMutex;
std::function<double()> gSource;
const auto gStart = std::chrono::steady_clock::now();

}  // namespace

double GetTimer() {
  std::function<double()> source;
  {
    std::lock_guard lock(gMutex);
    // Copied so that the source runs unlocked and may itself call SetTimerSource.
    source = gSource;
  }
  if (source) return source();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gStart).count();
}

void SetTimerSource(std::function<double()> source) {
  std::lock_guard lock(gMutex);
  gSource = std::move(source);
}

void UseSteppingTimer(double start, double step) {
  auto calls = std::make_shared<std::atomic<std::int64_t>>(0);
  // Start 100 and step 5 give 100, 105, 110. GetTimer copies the function on each call, so the
  // copies must share the counter.
  SetTimerSource([start, step, calls] { return start + step * static_cast<double>((*calls)++); });
}

}  // namespace host
