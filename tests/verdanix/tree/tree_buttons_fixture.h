// A tree object in a document, with the geometry library installed, the module folder known and the
// host's observable state (console, messages, status bar, events, timer, key failures) reset.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "host/button_press.h"
#include "host/document.h"
#include "tree/verdanix.h"
#include "verdanix/button_host_state.h"
#include "verdanix/tree/tree_fixture.h"

namespace verdanix {

class TreeButtons : public TreeFixture {
 protected:
  void SetUp() override {
    TreeFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartButtonHostState(document));
    tree = AddTree();
  }
  void TearDown() override {
    EndButtonHostState(document);
    TreeFixture::TearDown();
  }

  host::BaseObject* AddTree() { return document->InsertObject(NewTree()); }

  static bool Press(host::BaseObject& object, std::int32_t button) { return host::PressButton(object, button); }

  std::unique_ptr<host::BaseDocument> document;
  host::BaseObject* tree = nullptr;
};

}  // namespace verdanix
