/*
 * Holds one status state for the process and tells observers when it changes. The setters copy the
 * state, alter one field and pass it to Update, which stops there if nothing differs. The text
 * history is separate: SetStatusText adds to it even when the text repeats, and ClearStatus leaves
 * it alone.
 */
#include "host/status_bar.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace host {
namespace {

struct RegisteredObserver {
  int handle = 0;
  StatusObserver observer;
};

StatusBarState gState;
std::vector<RegisteredObserver> gObservers;
int gNextHandle = 1;
std::vector<std::string> gTextHistory;

void Update(StatusBarState state) {
  if (state == gState) return;
  gState = std::move(state);
  // Looping over a copy lets an observer add or remove observers; one removed meanwhile is still
  // called this round.
  const std::vector<RegisteredObserver> observers = gObservers;
  for (const RegisteredObserver& o : observers) o.observer(gState);
}

}  // namespace

void SetStatusText(const std::string& text) {
  gTextHistory.push_back(text);
  StatusBarState state = gState;
  state.text = text;
  Update(std::move(state));
}

void SetStatusPercentage(int percentage) {
  StatusBarState state = gState;
  // Out-of-range values are pinned: 130 becomes 100, -5 becomes 0.
  state.percentage = std::clamp(percentage, 0, 100);
  Update(std::move(state));
}

void ClearStatus() { Update({}); }

StatusBarState GetStatus() { return gState; }

std::vector<std::string> StatusTextHistory() { return gTextHistory; }

void ClearStatusTextHistory() { gTextHistory.clear(); }

int AddStatusObserver(StatusObserver observer) {
  const int handle = gNextHandle++;
  gObservers.push_back({handle, std::move(observer)});
  return handle;
}

void RemoveStatusObserver(int handle) {
  std::erase_if(gObservers, [&](const RegisteredObserver& o) { return o.handle == handle; });
}

}  // namespace host
