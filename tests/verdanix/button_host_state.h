// The host state that button tests start from and leave behind: the geometry library installed, the
// verdanix module folder known, the console, sent messages, status bar, update events and key failures
// reset, and an empty document; at the end the document dropped and the timer source and the library
// table forgotten again.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/animation.h"
#include "host/console.h"
#include "host/document.h"
#include "host/events.h"
#include "host/messages.h"
#include "host/status_bar.h"
#include "host/timer.h"
#include "install.h"
#include "module_state.h"
#include "shapeworks_client.h"

namespace verdanix {

inline const std::string kTestModuleFolder = "/opt/plugins/verdanix";

// The state started, and `r_document` a new, empty document to press buttons in.
inline void StartButtonHostState(std::unique_ptr<host::BaseDocument>& r_document) {
  shapeworks::testing::ForgetShapeworksTable();
  ASSERT_TRUE(shapeworks::InstallShapeworks());
  sdk::BeginLoad(kTestModuleFolder);
  host::ClearConsole();
  host::ClearSentMessages();
  host::ClearStatus();
  host::ResetUpdateEventCount();
  host::FailKeyAdditionsAfter(-1);
  r_document = std::make_unique<host::BaseDocument>();
}

// The document and its objects gone first, while the library their destruction may call is still there.
inline void EndButtonHostState(std::unique_ptr<host::BaseDocument>& r_document) {
  r_document.reset();
  host::SetTimerSource({});
  host::FailKeyAdditionsAfter(-1);
  sdk::EndLoad();
  shapeworks::testing::ForgetShapeworksTable();
}

}  // namespace verdanix
