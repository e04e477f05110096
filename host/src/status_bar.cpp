#include "host/status_bar.h"

#include <map>
#include <mutex>

namespace host {
namespace {

std::mutex gMutex;
StatusBarState gState;
std::map<std::int32_t, StatusObserver> gObservers;
std::int32_t gNextObserver = 1;

// Observers run outside the lock so that they may read the status bar themselves.
void Change(const std::function<void(StatusBarState&)>& change) {
  StatusBarState now;
  std::map<std::int32_t, StatusObserver> observers;
  {
    std::lock_guard lock(gMutex);
    change(gState);
    now = gState;
    observers = gObservers;
  }
  for (const auto& [id, observer] : observers) observer(now);
}

}  // namespace

void StatusSetText(const std::string& text) {
  Change([&](StatusBarState& s) { s.text = text; });
}

void StatusSetBar(std::int32_t percent) {
  Change([&](StatusBarState& s) {
    s.percent = percent;
    s.showsProgress = true;
  });
}

void StatusClear() {
  Change([](StatusBarState& s) { s = StatusBarState{}; });
}

StatusBarState CurrentStatus() {
  std::lock_guard lock(gMutex);
  return gState;
}

std::int32_t AddStatusObserver(StatusObserver observer) {
  std::lock_guard lock(gMutex);
  const std::int32_t id = gNextObserver++;
  gObservers.emplace(id, std::move(observer));
  return id;
}

void RemoveStatusObserver(std::int32_t id) {
  std::lock_guard lock(gMutex);
  gObservers.erase(id);
}

}  // namespace host
