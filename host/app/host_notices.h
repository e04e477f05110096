// What the host showed its user while an action ran: status-bar texts, message dialogs and the error
// dialogs of file operations. Headless nobody sees them, so the program prints them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vxhost {

// How many of each the host had shown when the mark was taken.
struct NoticeMark {
  std::size_t statusTexts = 0;
  std::size_t messageDialogs = 0;
  std::size_t fileErrors = 0;
};

NoticeMark MarkNotices();
// "status bar: TEXT", "message: TEXT" and "file error: TEXT" for each shown since `mark`, in order of kind;
// a status text repeated (a bake's progress) is given once, an empty one (a cleared bar) not at all.
std::vector<std::string> NoticesSince(const NoticeMark& mark);

}  // namespace vxhost
