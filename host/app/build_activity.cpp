/*
 * Keeps a list of running passes, fed by the host's progress reports, and words the oldest one for
 * the status line.
 */
#include "build_activity.h"

#include <algorithm>

namespace vxhost {

void BuildActivity::Update(const host::BuildProgress& progress, double now) {
  // Passes of one object nest when a pass evaluates again; the innermost is the last one begun.
  const auto innermost = std::find_if(passes_.rbegin(), passes_.rend(),
                                      [&](const Pass& pass) { return pass.object == progress.object; });
  switch (progress.stage) {
    case host::BuildStage::kStarted: passes_.push_back({progress.object, progress.objectName, {}, -1, now}); break;
    case host::BuildStage::kPhase:
      if (innermost != passes_.rend()) {
        innermost->phase = progress.phase;
        innermost->percentage = progress.percentage;
      }
      break;
    case host::BuildStage::kFinished:
      // A reverse iterator's base is the element after the one it refers to, so it is advanced
      // first to erase the found pass itself.
      if (innermost != passes_.rend()) passes_.erase(std::next(innermost).base());
      break;
  }
}

std::optional<host::StatusBarState> BuildActivity::Shown(double now, double quietMilliseconds) const {
  // Passes are appended as they begin, so the front has run longest. With a quiet time of 500, a
  // pass begun at 1000 shows only after 1500.
  if (passes_.empty() || now - passes_.front().start <= quietMilliseconds) return std::nullopt;
  const Pass& oldest = passes_.front();
  std::string text = "Building " + oldest.name;
  if (!oldest.phase.empty()) text += ": " + oldest.phase;
  if (passes_.size() > 1) text += " (" + std::to_string(passes_.size() - 1) + " more building)";
  return host::StatusBarState{text, oldest.percentage};
}

}  // namespace vxhost
