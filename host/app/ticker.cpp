#include "ticker.h"

#include <new>
#include <utility>

#include "interrupt_cleanup.h"

namespace vxhost {
namespace {

std::thread StartHoldingInterrupts(std::function<void()> run) {
  const InterruptsHeld held;  // the new thread inherits the blocked signals
  return std::thread(std::move(run));
}

}  // namespace

Ticker::Ticker(std::chrono::milliseconds interval, std::function<void()> tick)
    : thread_(StartHoldingInterrupts([this, interval, tick = std::move(tick)] {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!wake_.wait_for(lock, interval, [this] { return stopping_; })) {
          lock.unlock();
          try {
            tick();
          } catch (const std::bad_alloc&) {
            // A tick that finds no memory is left out; what it shows goes on, and says so itself if short.
          }
          lock.lock();
        }
      })) {}

Ticker::~Ticker() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

}  // namespace vxhost
