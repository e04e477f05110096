// The wind bake on the flower generator as it really evaluates: the wind time each frame's rebuild reaches.
#include "grass/flower_params.h"
#include "verdanix/flower_buttons/flower_buttons_fixture.h"
#include "wind_bake_track.h"

namespace verdanix {
namespace {

TEST_F(FlowerButtons, BakeOfTheRealFlowerKeysTheWindSpeedOncePerFrame) {
  UseRealFlower();
  document->SetMinTime(host::BaseTime::FromFrame(0, 30));
  document->SetMaxTime(host::BaseTime::FromFrame(90, 30));
  flower->Data().SetInt32(FLOWER_COUNT, 3);
  ASSERT_EQ(flower->Data().GetFloat(FLOWER_WIND_SPEED), 0.35);
  EXPECT_TRUE(Press(*flower, FLOWER_BAKE_WIND));
  host::CTrack* track = FindFloatTrack(*flower, FLOWER_BAKED_WIND_TIME);
  ASSERT_NE(track, nullptr);
  const host::CCurve* curve = track->GetCurve(false);
  ASSERT_EQ(curve->GetKeyCount(), 91);
  // Frame 0 restarts the wind time; every later frame's rebuild adds the speed once.
  double expected = 0.0;
  for (std::int32_t f = 0; f <= 90; ++f) {
    EXPECT_DOUBLE_EQ(curve->GetKey(f).value, expected) << f;
    EXPECT_NEAR(curve->GetKey(f).value, 0.35 * f, 1e-9) << f;
    expected += 0.35;
  }
}

}  // namespace
}  // namespace verdanix
