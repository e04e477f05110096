/*
 * Replaces a message box: each call records its text and flags and returns a preset answer at
 * once.
 */
#include "host/message_dialog.h"

#include <atomic>

#include "recorded_list.h"

namespace host {
namespace {

RecordedList<ShownMessageDialog> gShown;
std::atomic<bool> gAnswer = true;

}  // namespace

bool MessageDialog(const std::string& text, std::int32_t flags) {
  gShown.Add({text, flags});
  return gAnswer;
}

void SetMessageDialogAnswer(bool answer) { gAnswer = answer; }

std::vector<ShownMessageDialog> ShownMessageDialogs() { return gShown.Copy(); }

void ClearMessageDialogs() {
  gShown.Clear();
  // Restores the starting answer, so one test's choice does not reach the next.
  gAnswer = true;
}

}  // namespace host
