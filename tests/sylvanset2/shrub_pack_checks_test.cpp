// The checks before every shrub command: the flower generator must be there and stamped 150 or later.
#include <gtest/gtest.h>

#include "generator_checks.h"
#include "host/message_dialog.h"
#include "host/registry.h"
#include "host/status_bar.h"
#include "shrub_pack_command.h"
#include "shrub_pack_ids.h"
#include "verdanix/flower/flower_fixture.h"

namespace sylvanset2 {
namespace {

// Compared whole with the dialog's text, so a changed word, or a lost space where the two literals
// join, fails the version test.
constexpr const char* kMismatch =
    "Your Verdanix version is not compatible with Verdanix: Sylvan Set 2. Contact TESSALOOM to update to the "
    "latest version of Verdanix. Thank you for supporting Verdanix's development.";

class ShrubPackChecks : public verdanix::FlowerFixture {
 protected:
  // Status text and message dialogs are read through global functions, so both are emptied after
  // the base set-up; the tests' checks for no dialog, or exactly one, count from here.
  void SetUp() override {
    FlowerFixture::SetUp();
    host::ClearStatus();
    host::ClearMessageDialogs();
  }
};

TEST_F(ShrubPackChecks, AFreshFlowerGeneratorPasses) {
  EXPECT_TRUE(sylvanset::CheckGenerator(ShrubPack().generator));
  EXPECT_TRUE(host::ShownMessageDialogs().empty());
  EXPECT_TRUE(host::GetStatus().text.empty());
}

TEST_F(ShrubPackChecks, StampsFrom150AreAccepted) {
  const std::unique_ptr<host::BaseObject> flower = NewFlower();
  ASSERT_TRUE(sylvanset::IsGenerator(flower.get(), ShrubPack().generator));
  // Tries both sides of the limit on one object: 150 passes without a dialog, then 149 fails and
  // leaves exactly one, which must therefore come from the second check.
  flower->Data().SetInt32(ID_DATA_VERSION, 150);
  EXPECT_TRUE(sylvanset::CheckGeneratorVersion(*flower, ShrubPack().generator));
  EXPECT_TRUE(host::ShownMessageDialogs().empty());
  flower->Data().SetInt32(ID_DATA_VERSION, 149);
  EXPECT_FALSE(sylvanset::CheckGeneratorVersion(*flower, ShrubPack().generator));
  ASSERT_EQ(host::ShownMessageDialogs().size(), 1u);
  EXPECT_EQ(host::ShownMessageDialogs()[0].text, kMismatch);
}

TEST_F(ShrubPackChecks, ATreeOrNothingIsNoFlower) {
  host::BaseObject tree(1035497);
  EXPECT_FALSE(sylvanset::IsGenerator(&tree, ShrubPack().generator));
  // A null object is valid input and gives false.
  EXPECT_FALSE(sylvanset::IsGenerator(nullptr, ShrubPack().generator));
}

TEST_F(ShrubPackChecks, AMissingGeneratorOrALibraryUnderItsIdFailsWithTheNotFoundText) {
  host::ResetRegistry();
  EXPECT_FALSE(sylvanset::CheckGenerator(ShrubPack().generator));
  EXPECT_NE(host::GetStatus().text.find("Verdanix not found"), std::string::npos);
  // Without the generator the id finds the function library, of which no object can be made.
  host::ClearStatus();
  int record = 0;
  // Asserted because, with the id still empty, the next check would only repeat the
  // missing-generator case.
  ASSERT_TRUE(host::RegisterLibrary(ID_FLOWER_OBJECT, &record));
  EXPECT_FALSE(sylvanset::CheckGenerator(ShrubPack().generator));
  // The status was cleared after the first failure, so this text comes from the second check.
  EXPECT_NE(host::GetStatus().text.find("Verdanix not found"), std::string::npos);
  // Neither failure opens a dialog; a missing generator is reported in the status bar, an old
  // stamp in a dialog.
  EXPECT_TRUE(host::ShownMessageDialogs().empty());
}

}  // namespace
}  // namespace sylvanset2
