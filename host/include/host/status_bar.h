// The host's status bar: one line of text and a progress percentage. Observers see every change, so a
// test can follow a long operation's progress and the host program can print it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace host {

struct StatusBarState {
  std::string text;
  std::int32_t percent = 0;
  bool showsProgress = false;  // a percentage was set since the last clear
};

void StatusSetText(const std::string& text);
void StatusSetBar(std::int32_t percent);
// Empties the text and hides the progress.
void StatusClear();
StatusBarState CurrentStatus();

using StatusObserver = std::function<void(const StatusBarState&)>;
// Answers an id for RemoveStatusObserver.
std::int32_t AddStatusObserver(StatusObserver observer);
void RemoveStatusObserver(std::int32_t id);

}  // namespace host
