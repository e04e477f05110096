// The flower object in the viewport: the host draws its output; the object only decides in which passes
// it takes part and the matrix it is drawn with.
#include "flower/grass.h"
#include "host/draw.h"

namespace verdanix {

std::int32_t Grass::Draw(host::BaseObject* op, std::int32_t pass, host::BaseDraw& view,
                         const host::DrawContext& context) {
  if (op == nullptr) return host::HOST_DRAW_RESULT_SKIP;
  const host::BaseContainer& data = op->Data();
  const double scale = data.GetFloat(FLOWER_SCALE);
  if (pass != host::HOST_DRAW_PASS_OBJECT && !data.GetBool(FLOWER_DRAW_ALL_PASSES)) {
    return host::HOST_DRAW_RESULT_SKIP;
  }
  // Over a distribution object the scale is already in the built sizes; in disc mode it scales the view.
  host::Matrix local;
  if (!data.GetBool(FLOWER_USE_DISTRIBUTION_OBJECT)) {
    local.xAxis = {scale, 0.0, 0.0};
    local.yAxis = {0.0, scale, 0.0};
    local.zAxis = {0.0, 0.0, scale};
  }
  view.SetMatrix(context.GetMg() * local);
  return host::HOST_DRAW_RESULT_DRAWN;
}

}  // namespace verdanix
