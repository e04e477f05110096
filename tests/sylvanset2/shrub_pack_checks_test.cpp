// The checks before every shrub command: the flower generator must be there and stamped 150 or later.
#include "shrub_pack_checks.h"

#include <gtest/gtest.h>

#include "host/message_dialog.h"
#include "host/registry.h"
#include "host/status_bar.h"
#include "shrub_pack_ids.h"
#include "verdanix/flower/flower_fixture.h"

namespace sylvanset2 {
namespace {

class ShrubPackChecks : public verdanix::FlowerFixture {
 protected:
  void SetUp() override {
    FlowerFixture::SetUp();
    host::ClearStatus();
    host::ClearMessageDialogs();
  }
};

TEST_F(ShrubPackChecks, AFreshFlowerGeneratorPasses) {
  EXPECT_TRUE(CheckFlowerGenerator());
  EXPECT_TRUE(host::ShownMessageDialogs().empty());
  EXPECT_TRUE(host::GetStatus().text.empty());
}

TEST_F(ShrubPackChecks, StampsFrom150AreAccepted) {
  const std::unique_ptr<host::BaseObject> flower = NewFlower();
  ASSERT_TRUE(IsFlower(flower.get()));
  flower->Data().SetInt32(ID_DATA_VERSION, 150);
  EXPECT_TRUE(CheckFlowerVersion(*flower));
  EXPECT_TRUE(host::ShownMessageDialogs().empty());
  flower->Data().SetInt32(ID_DATA_VERSION, 149);
  EXPECT_FALSE(CheckFlowerVersion(*flower));
  ASSERT_EQ(host::ShownMessageDialogs().size(), 1u);
  EXPECT_EQ(host::ShownMessageDialogs()[0].text, kVersionMismatchText);
}

TEST_F(ShrubPackChecks, ATreeOrNothingIsNoFlower) {
  host::BaseObject tree(1035497);
  EXPECT_FALSE(IsFlower(&tree));
  EXPECT_FALSE(IsFlower(nullptr));
}

TEST_F(ShrubPackChecks, AMissingGeneratorOrALibraryUnderItsIdFailsWithTheNotFoundText) {
  host::ResetRegistry();
  EXPECT_FALSE(CheckFlowerGenerator());
  EXPECT_NE(host::GetStatus().text.find("Verdanix not found"), std::string::npos);
  // Without the generator the id finds the function library, of which no object can be made.
  host::ClearStatus();
  int record = 0;
  ASSERT_TRUE(host::RegisterLibrary(ID_FLOWER_OBJECT, &record));
  EXPECT_FALSE(CheckFlowerGenerator());
  EXPECT_NE(host::GetStatus().text.find("Verdanix not found"), std::string::npos);
  EXPECT_TRUE(host::ShownMessageDialogs().empty());
}

}  // namespace
}  // namespace sylvanset2
