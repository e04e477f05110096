// The host's modal message dialog. Headless, nobody clicks: each dialog is recorded with its flags and
// answered with the recorded answer (OK unless a test says otherwise).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// Flags: an OK button with an exclamation icon.
constexpr std::int32_t HOST_MESSAGE_DIALOG_OK_EXCLAMATION = 48;

struct ShownMessageDialog {
  std::string text;
  std::int32_t flags = 0;
};

// Shows the dialog and answers the recorded answer.
bool MessageDialog(const std::string& text, std::int32_t flags = HOST_MESSAGE_DIALOG_OK_EXCLAMATION);
// The answer every later dialog gives (true: OK).
void SetMessageDialogAnswer(bool answer);
std::vector<ShownMessageDialog> ShownMessageDialogs();
void ClearMessageDialogs();

}  // namespace host
