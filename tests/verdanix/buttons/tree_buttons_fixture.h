// A tree object in a document, with the geometry library installed, the module folder known and the
// host's observable state (console, messages, status bar, events, timer, key failures) reset.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/animation.h"
#include "host/button_press.h"
#include "host/console.h"
#include "host/document.h"
#include "host/events.h"
#include "host/messages.h"
#include "host/status_bar.h"
#include "host/timer.h"
#include "install.h"
#include "module_state.h"
#include "shapeworks_client.h"
#include "tree/verdanix.h"
#include "verdanix/tree_fixture.h"

namespace verdanix {

inline const std::string kTestModuleFolder = "/opt/plugins/verdanix";

class TreeButtons : public TreeFixture {
 protected:
  void SetUp() override {
    TreeFixture::SetUp();
    shapeworks::testing::ForgetShapeworksTable();
    ASSERT_TRUE(shapeworks::InstallShapeworks());
    sdk::BeginLoad(kTestModuleFolder);
    host::ClearConsole();
    host::ClearSentMessages();
    host::ClearStatus();
    host::ResetUpdateEventCount();
    host::FailKeyAdditionsAfter(-1);
    document = std::make_unique<host::BaseDocument>();
    tree = AddTree();
  }
  void TearDown() override {
    document.reset();
    host::SetTimerSource({});
    host::FailKeyAdditionsAfter(-1);
    sdk::EndLoad();
    shapeworks::testing::ForgetShapeworksTable();
    TreeFixture::TearDown();
  }

  host::BaseObject* AddTree() { return document->InsertObject(NewTree()); }

  static bool Press(host::BaseObject& object, std::int32_t button) { return host::PressButton(object, button); }

  std::unique_ptr<host::BaseDocument> document;
  host::BaseObject* tree = nullptr;
};

}  // namespace verdanix
