#include "host/timer.h"

#include <chrono>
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
    source = gSource;
  }
  if (source) return source();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gStart).count();
}

void SetTimerSource(std::function<double()> source) {
  std::lock_guard lock(gMutex);
  gSource = std::move(source);
}

}  // namespace host
