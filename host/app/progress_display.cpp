/*
 * Takes status and build reports from the host's observers and shows them on one stream. Each
 * callback reads the clock, takes the lock, stores the report and then draws or prints if
 * something is due; Refresh redraws from the stored state as time passes. On a terminal, Redraw
 * compares the line that is due with drawn_ and writes only when they differ.
 */
#include "progress_display.h"

#include <string>
#include <utility>


namespace vxhost {
namespace {

constexpr int kBarWidth = 30;
// Without a terminal a task shows a line when it starts and every quarter of the way.
constexpr int kLineStep = 25;

bool IsEmpty(const host::StatusBarState& state) { return state.percentage < 0 && state.text.empty(); }

// "[#####     ]  50% text" for a state with a percentage, the text alone for one without.
std::string TerminalLine(const host::StatusBarState& state) {
  if (state.percentage < 0) return state.text;
  // 50 percent fills 50 * 30 / 100 = 15 places; the percentage must not exceed 100, or the count
  // of blanks turns negative.
  const int filled = state.percentage * kBarWidth / 100;
  char percent[16];
  std::snprintf(percent, sizeof percent, "%3d%%", state.percentage);
  return "[" + std::string(filled, '#') + std::string(kBarWidth - filled, ' ') + "] " + percent + " " + state.text;
}

}  // namespace

double SteadyMilliseconds() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Members are initialised in the order the class declares them, so mutex_ and the state it guards
// exist before an observer can call back.
ProgressDisplay::ProgressDisplay(std::FILE* out, bool terminal, double quietMilliseconds, Clock clock)
    : out_(out),
      terminal_(terminal),
      clock_(std::move(clock)),
      quietMilliseconds_(quietMilliseconds),
      showFrom_(clock_() + quietMilliseconds),
      statusHandle_(host::AddStatusObserver([this](const auto& s) { ShowStatus(s); })) {
  if (terminal_) buildHandle_ = host::AddBuildProgressObserver([this](const auto& p) { ShowBuild(p); });
}

ProgressDisplay::~ProgressDisplay() {
  // Removed before the lock is taken, so that a callback waiting for mutex_ is not held up during
  // the removal.
  host::RemoveStatusObserver(statusHandle_);
  if (buildHandle_ != 0) host::RemoveBuildProgressObserver(buildHandle_);
  const std::lock_guard<std::mutex> lock(mutex_);
  if (drawn_) std::fputs("\r\033[K", out_);
  std::fflush(out_);
}

void ProgressDisplay::Refresh() {
  if (!terminal_) return;
  const double now = clock_();
  const std::lock_guard<std::mutex> lock(mutex_);
  Redraw(now);
}

void ProgressDisplay::ShowStatus(const host::StatusBarState& state) {
  const double now = clock_();
  const std::lock_guard<std::mutex> lock(mutex_);
  status_ = state;
  if (terminal_) {
    Redraw(now);
  } else if (now >= showFrom_) {
    PrintStatusLine(state);
  }
}

void ProgressDisplay::ShowBuild(const host::BuildProgress& progress) {
  const double now = clock_();
  const std::lock_guard<std::mutex> lock(mutex_);
  builds_.Update(progress, now);
  Redraw(now);
}

void ProgressDisplay::PrintStatusLine(const host::StatusBarState& state) {
  if (state.percentage < 0 || (state.text == lastLine_.text && state.percentage < nextLinePercentage_)) return;
  std::fprintf(out_, "%s: %d%%\n", state.text.c_str(), state.percentage);
  lastLine_ = state;
  // At 30 percent the next line for the same text waits for (30 / 25 + 1) * 25 = 50.
  nextLinePercentage_ = (state.percentage / kLineStep + 1) * kLineStep;
}

void ProgressDisplay::Redraw(double now) {
  std::optional<host::StatusBarState> due = builds_.Shown(now, quietMilliseconds_);
  // A due build goes before the status, which may replace a drawn line without waiting for
  // showFrom_.
  if (!due && !IsEmpty(status_) && (drawn_ || now >= showFrom_)) due = status_;
  if (due == drawn_) return;
  // Clearing skips the redraw interval, and so does the first line drawn after it.
  if (!due) {
    std::fputs("\r\033[K", out_);
  } else if (drawn_ && now - drawnAt_ < static_cast<double>(kRedrawInterval.count())) {
    return;  // held back; a later change or Refresh draws it
  } else {
    std::fprintf(out_, "\r\033[K%s", TerminalLine(*due).c_str());
    drawnAt_ = now;
  }
  std::fflush(out_);
  drawn_ = due;
}

}  // namespace vxhost
