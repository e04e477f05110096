// The wind time step: the wind time grows by the wind speed on every rebuild after the first frame of the
// latest wind bake and falls back to zero at or before it; the baked value replaces it while in use.
#include "flower/grass.h"

namespace verdanix {

void Grass::StepWindTime(host::BaseObject& op) {
  const host::BaseContainer& data = op.Data();
  const bool animate = data.GetBool(FLOWER_WIND_ANIMATE);
  const double speed = data.GetFloat(FLOWER_WIND_SPEED);
  const double baked = data.GetFloat(FLOWER_BAKED_WIND_TIME);
  const bool useBaked = data.GetBool(FLOWER_USE_BAKED_WIND);
  if (animate) wind.accumulatedTime = currentFrame > wind.bakeFirstFrame ? wind.accumulatedTime + speed : 0.0;
  wind.time = useBaked ? baked : wind.accumulatedTime;
}

}  // namespace verdanix
