// The host state that button tests start from and leave behind: the geometry library installed, the
// verdanix module folder known, and the console, sent messages, status bar, update events and key
// failures reset; at the end the timer source and the library table are forgotten again.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/animation.h"
#include "host/console.h"
#include "host/events.h"
#include "host/messages.h"
#include "host/status_bar.h"
#include "host/timer.h"
#include "install.h"
#include "module_state.h"
#include "shapeworks_client.h"

namespace verdanix {

inline const std::string kTestModuleFolder = "/opt/plugins/verdanix";

inline void StartButtonHostState() {
  shapeworks::testing::ForgetShapeworksTable();
  ASSERT_TRUE(shapeworks::InstallShapeworks());
  sdk::BeginLoad(kTestModuleFolder);
  host::ClearConsole();
  host::ClearSentMessages();
  host::ClearStatus();
  host::ResetUpdateEventCount();
  host::FailKeyAdditionsAfter(-1);
}

inline void EndButtonHostState() {
  host::SetTimerSource({});
  host::FailKeyAdditionsAfter(-1);
  sdk::EndLoad();
  shapeworks::testing::ForgetShapeworksTable();
}

}  // namespace verdanix
