#include "host/message_dialog.h"

#include <mutex>

namespace host {
namespace {

std::mutex gMutex;
std::vector<ShownMessageDialog> gShown;
bool gAnswer = true;

}  // namespace

bool MessageDialog(const std::string& text, std::int32_t flags) {
  std::lock_guard lock(gMutex);
  gShown.push_back({text, flags});
  return gAnswer;
}

void SetMessageDialogAnswer(bool answer) {
  std::lock_guard lock(gMutex);
  gAnswer = answer;
}

std::vector<ShownMessageDialog> ShownMessageDialogs() {
  std::lock_guard lock(gMutex);
  return gShown;
}

void ClearMessageDialogs() {
  std::lock_guard lock(gMutex);
  gShown.clear();
  gAnswer = true;
}

}  // namespace host
