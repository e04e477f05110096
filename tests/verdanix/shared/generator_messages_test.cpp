// What every generator answers through the shared message handling: the press result of its buttons, the
// picture of the button asked for under the module's folder, and the toggle each notice flips, with the
// host's notice service called only where the generator serves notices.
#include "shared/generator_messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/description.h"
#include "host/messages.h"
#include "module_state.h"

namespace verdanix {
namespace {

// The toggle is a setting in the object's container; the other two are buttons, one with a picture
// and an accepted press, the other with neither.
constexpr std::int32_t kToggle = 900;
constexpr std::int32_t kPictured = 901;
constexpr std::int32_t kRefused = 902;

// An empty path is the answer for a button that has no picture.
std::string PictureOf(std::int32_t id) { return id == kPictured ? "res/picture.tif" : std::string(); }

struct Handled {
  std::vector<std::int32_t> pressed;
  // The press callback captures this, so the Handled must outlive the handling made from it. The
  // id is recorded before the answer is given, so a refused press shows in the list too.
  GeneratorMessageHandling With(bool servesNotices) {
    return {[this](host::BaseObject&, std::int32_t button) {
              pressed.push_back(button);
              return button != kRefused;
            },
            &PictureOf, kToggle, servesNotices};
  }
};

TEST(GeneratorMessages, AButtonPressAnswersWhatTheGeneratorAnswers) {
  Handled handled;
  const GeneratorMessageHandling handling = handled.With(false);
  host::BaseObject op(1);
  host::DescId pressed{kPictured};
  host::DescId refused{kRefused};
  EXPECT_TRUE(AnswerGeneratorMessage(handling, &op, host::HOST_MSG_BUTTON, &pressed));
  EXPECT_FALSE(AnswerGeneratorMessage(handling, &op, host::HOST_MSG_BUTTON, &refused));
  // Without data, or without an object, the answer is true and the callback is not reached. The
  // second of these calls carries the refused id, so if it got through it would answer false and
  // add a third entry to the list checked below.
  EXPECT_TRUE(AnswerGeneratorMessage(handling, &op, host::HOST_MSG_BUTTON, nullptr));
  EXPECT_TRUE(AnswerGeneratorMessage(handling, nullptr, host::HOST_MSG_BUTTON, &refused));
  EXPECT_EQ(handled.pressed, (std::vector<std::int32_t>{kPictured, kRefused}));
}

TEST(GeneratorMessages, ABitmapRequestGetsThePictureOfItsButtonAlone) {
  Handled handled;
  const GeneratorMessageHandling handling = handled.With(false);
  host::BaseObject op(1);
  host::GetBitmapMessage pictured{host::DescId{kPictured}, nullptr};
  EXPECT_TRUE(AnswerGeneratorMessage(handling, &op, host::HOST_MSG_GET_BITMAP, &pictured));
  ASSERT_NE(pictured.bitmap, nullptr);
  EXPECT_EQ(pictured.bitmap->Path(), sdk::ModulePath("res/picture.tif"));
  // A button without a picture is still answered with true; only the bitmap, left at the null it
  // started with, tells the two apart.
  host::GetBitmapMessage other{host::DescId{kRefused}, nullptr};
  EXPECT_TRUE(AnswerGeneratorMessage(handling, &op, host::HOST_MSG_GET_BITMAP, &other));
  EXPECT_EQ(other.bitmap, nullptr);
  EXPECT_TRUE(handled.pressed.empty());
}

TEST(GeneratorMessages, ANoticeFlipsTheToggleAndCallsTheServiceOnlyWhereServed) {
  struct Case {
    bool servesNotices;
    bool firstFlag;
    bool secondFlag;
    std::int32_t serviceCalls;
  };
  // The service is due only for a served notice whose first flag is clear and whose second is set.
  // The next three rows each break one of these conditions, the last breaks all three.
  const Case cases[] = {{true, false, true, 1},
                        {true, true, true, 0},
                        {true, false, false, 0},
                        {false, false, true, 0},
                        {false, true, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.servesNotices << c.firstFlag << c.secondFlag);
    Handled handled;
    const GeneratorMessageHandling handling = handled.With(c.servesNotices);
    host::BaseObject op(1);
    host::DescriptionNoticeMessage notice;
    notice.firstFlag = c.firstFlag;
    notice.secondFlag = c.secondFlag;
    // Calls made by earlier cases are subtracted below, so each row counts its own.
    const std::int32_t callsBefore = host::DescriptionNoticeServiceCalls();
    EXPECT_TRUE(AnswerGeneratorMessage(handling, &op, host::HOST_MSG_DESCRIPTION_NOTICE, &notice));
    EXPECT_TRUE(op.Data().GetBool(kToggle));
    // A notice without data flips the toggle as well, here back to off, and must not reach the
    // service: the count below covers both notices.
    EXPECT_TRUE(AnswerGeneratorMessage(handling, &op, host::HOST_MSG_DESCRIPTION_NOTICE, nullptr));
    EXPECT_FALSE(op.Data().GetBool(kToggle));
    EXPECT_EQ(host::DescriptionNoticeServiceCalls() - callsBefore, c.serviceCalls);
  }
}

}  // namespace
}  // namespace verdanix
