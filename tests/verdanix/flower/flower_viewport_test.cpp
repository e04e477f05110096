/*
 * Calls the flower's Draw directly with a recording view and checks its return value, the drawing
 * matrix it sets and the lines it adds. Each case starts from a new flower, so no switch carries
 * over.
 */
#include <gtest/gtest.h>

#include "host/draw.h"
#include "verdanix/flower/flower_fixture.h"

namespace verdanix {
namespace {

class FlowerViewport : public FlowerFixture {};

// An offset followed by three axes. The values differ enough that a scaled axis or a moved offset
// shows up.
const host::Matrix kGlobal{{10.0, 20.0, 30.0}, {0.0, 0.0, -1.0}, {0.0, 1.0, 0.0}, {1.0, 0.0, 0.0}};

TEST_F(FlowerViewport, TakesPartInPassTwoOrInEveryPassWhenAsked) {
  struct Case {
    std::int32_t pass;
    bool drawAll;
    std::int32_t result;
  };
  const Case cases[] = {
      {1, false, 2}, {1, true, 1}, {2, false, 1}, {2, true, 1}, {3, false, 2}, {0, true, 1},
  };
  for (const Case& c : cases) {
    auto flower = NewFlower();
    ASSERT_NE(flower, nullptr);
    flower->Data().SetBool(FLOWER_DRAW_ALL_PASSES, c.drawAll);
    host::BaseDraw view;
    EXPECT_EQ(Instance(*flower)->Draw(flower.get(), c.pass, view, host::DrawContext(kGlobal)), c.result)
        << c.pass << " " << c.drawAll;
    // A result of 1 goes with exactly one matrix set; with a result of 2 the view must be left
    // untouched.
    EXPECT_EQ(view.MatrixSetCount(), c.result == 1 ? 1 : 0);
    EXPECT_TRUE(view.Lines().empty());
  }
}

TEST_F(FlowerViewport, TheScaleEntersTheDrawingMatrixOnlyInDiscMode) {
  struct Case {
    bool useDistribution;
    double scale;
    host::Matrix drawn;
  };
  // A scale of 2 doubles the three axes and leaves the offset alone. With the distribution switch
  // on, the same scale has no effect on the matrix.
  const Case cases[] = {
      {false, 2.0, {{10.0, 20.0, 30.0}, {0.0, 0.0, -2.0}, {0.0, 2.0, 0.0}, {2.0, 0.0, 0.0}}},
      {false, 1.0, kGlobal},
      {true, 2.0, kGlobal},
  };
  for (const Case& c : cases) {
    auto flower = NewFlower();
    ASSERT_NE(flower, nullptr);
    flower->Data().SetBool(FLOWER_USE_DISTRIBUTION_OBJECT, c.useDistribution);
    flower->Data().SetFloat(FLOWER_SCALE, c.scale);
    host::BaseDraw view;
    ASSERT_EQ(Instance(*flower)->Draw(flower.get(), 2, view, host::DrawContext(kGlobal)), 1);
    EXPECT_EQ(view.DrawingMatrix(), c.drawn) << c.useDistribution << " " << c.scale;
  }
}

// Even with both preview switches on, Draw still takes part in pass 2 but adds no lines.
TEST_F(FlowerViewport, ThePreviewSwitchesDrawNoLines) {
  auto flower = NewFlower();
  ASSERT_NE(flower, nullptr);
  flower->Data().SetBool(FLOWER_EDITOR_PREVIEW, true);
  flower->Data().SetBool(FLOWER_BAKE_PREVIEW, true);
  host::BaseDraw view;
  EXPECT_EQ(Instance(*flower)->Draw(flower.get(), 2, view, host::DrawContext(kGlobal)), 1);
  EXPECT_TRUE(view.Lines().empty());
}

}  // namespace
}  // namespace verdanix
