/*
 * Reports what the host showed during an action by comparing history lengths. MarkNotices stores
 * three lengths, and NoticesSince reads each history from its stored length on, so the mark must
 * be taken before the action starts.
 */
#include "host_notices.h"

#include <algorithm>

#include "host/files.h"
#include "host/message_dialog.h"
#include "host/status_bar.h"

namespace vxhost {

NoticeMark MarkNotices() {
  return {host::StatusTextHistory().size(), host::ShownMessageDialogs().size(), host::FileErrorDialogs().size()};
}

std::vector<std::string> NoticesSince(const NoticeMark& mark) {
  std::vector<std::string> notices;
  const std::vector<std::string> texts = host::StatusTextHistory();
  std::vector<std::string> statusShown;
  for (std::size_t i = mark.statusTexts; i < texts.size(); ++i) {
    // Only texts since the mark are searched: "10%", "", "10%", "20%" gives two lines, "10%" and
    // "20%", in first-shown order.
    if (texts[i].empty() || std::find(statusShown.begin(), statusShown.end(), texts[i]) != statusShown.end()) continue;
    statusShown.push_back(texts[i]);
    notices.push_back("status bar: " + texts[i]);
  }
  const std::vector<host::ShownMessageDialog> dialogs = host::ShownMessageDialogs();
  for (std::size_t i = mark.messageDialogs; i < dialogs.size(); ++i) notices.push_back("message: " + dialogs[i].text);
  const std::vector<std::string> fileErrors = host::FileErrorDialogs();
  for (std::size_t i = mark.fileErrors; i < fileErrors.size(); ++i) notices.push_back("file error: " + fileErrors[i]);
  return notices;
}

}  // namespace vxhost
