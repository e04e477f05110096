#include "progress_display.h"

#include <string>

#include "host/timer.h"

namespace vxhost {
namespace {

constexpr int kBarWidth = 30;
// Without a terminal a task shows a line when it starts and every quarter of the way.
constexpr int kLineStep = 25;

}  // namespace

ProgressDisplay::ProgressDisplay(std::FILE* out, bool terminal, double quietMilliseconds)
    : out_(out),
      terminal_(terminal),
      showFrom_(host::GetTimer() + quietMilliseconds),
      handle_(host::AddStatusObserver([this](const auto& s) { Show(s); })) {}

ProgressDisplay::~ProgressDisplay() {
  host::RemoveStatusObserver(handle_);
  if (barShown_) std::fputc('\n', out_);
}

void ProgressDisplay::Show(const host::StatusBarState& state) {
  if (!barShown_ && host::GetTimer() < showFrom_) return;
  if (!terminal_) {
    if (state.percentage < 0 || (state.text == lastLine_.text && state.percentage < nextLinePercentage_)) return;
    std::fprintf(out_, "%s: %d%%\n", state.text.c_str(), state.percentage);
    lastLine_ = state;
    nextLinePercentage_ = (state.percentage / kLineStep + 1) * kLineStep;
    return;
  }
  if (state.percentage < 0 && state.text.empty()) {
    if (barShown_) std::fputs("\r\033[K", out_);
    barShown_ = false;
    return;
  }
  const int percent = state.percentage < 0 ? 0 : state.percentage;
  const int filled = percent * kBarWidth / 100;
  std::fprintf(out_, "\r\033[K[%s%s] %3d%% %s", std::string(filled, '#').c_str(),
               std::string(kBarWidth - filled, ' ').c_str(), percent, state.text.c_str());
  std::fflush(out_);
  barShown_ = true;
}

}  // namespace vxhost
