// What the fuzz targets share: the host's records that grow with every call (console lines, status texts,
// messages sent, dialogs shown, commands called), emptied after each input so that a long run's memory
// stays that of one input; and a fresh folder of the target's own, removed at the end.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/command_data.h"
#include "host/console.h"
#include "host/document.h"
#include "host/events.h"
#include "host/files.h"
#include "host/message_dialog.h"
#include "host/messages.h"
#include "host/status_bar.h"

namespace vxfuzz {

inline void ForgetHostRecords() {
  host::SetActiveDocument(nullptr);
  host::ClearConsole();
  host::ClearStatus();
  host::ClearStatusTextHistory();
  host::ClearSentMessages();
  host::ClearMessageDialogs();
  host::ClearCommandCalls();
  host::ResetUpdateEventCount();
  host::ResetFileDialog();
}

class ScratchFolder {
 public:
  ScratchFolder() {
    char name[] = "/tmp/vx-fuzz-XXXXXX";
    path_ = ::mkdtemp(name);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace vxfuzz
