// The built modules loaded as a user loads them, a pack's command run in the active document so that its
// dialog is open, and a press of the dialog's buttons in create mode: the new object is the document's
// first.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "host/command_data.h"
#include "host/dialog.h"
#include "host/document.h"
#include "modules/loaded_modules_fixture.h"

namespace sylvanset::testing {

template <std::int32_t kCommand, class Base = ::testing::Test>
class PackDialogFixture : public verdanix::testing::LoadedModules<Base> {
 protected:
  void SetUp() override {
    verdanix::testing::LoadedModules<Base>::SetUp();
    host::SetActiveDocument(this->document_.get());
    ASSERT_TRUE(host::ExecuteCommand(kCommand));
    dialog_ = host::FindOpenDialog(kCommand);
    ASSERT_NE(dialog_, nullptr);
  }
  void TearDown() override {
    host::SetActiveDocument(nullptr);
    verdanix::testing::LoadedModules<Base>::TearDown();
  }
  // Presses the dialog's button `button`; the object it made, or nullptr when the press failed.
  host::BaseObject* PressButton(std::int32_t button) {
    if (!dialog_->PressGadget(button)) return nullptr;
    return this->document_->GetFirstObject();
  }
  host::GeDialog* dialog_ = nullptr;
};

}  // namespace sylvanset::testing
