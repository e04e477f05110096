// The host's status bar: a text and a percentage that long work (a wind bake) shows while it runs.
// Observers are told of every change, so a front end can draw progress and tests can read it back.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

struct StatusBarState {
  std::string text;
  int percentage = -1;  // -1: no bar shown
  bool operator==(const StatusBarState&) const = default;
};

void SetStatusText(const std::string& text);
// Every text set since the last clear of the history, repeats included (observers see changes only).
std::vector<std::string> StatusTextHistory();
void ClearStatusTextHistory();
// The bar's percentage, clamped to 0..100.
void SetStatusPercentage(int percentage);
// Empties the text and hides the bar.
void ClearStatus();
StatusBarState GetStatus();

using StatusObserver = std::function<void(const StatusBarState&)>;
// Answers a handle for RemoveStatusObserver.
int AddStatusObserver(StatusObserver observer);
void RemoveStatusObserver(int handle);

}  // namespace host
