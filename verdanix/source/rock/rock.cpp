/*
 * Host callbacks of the rock that build no geometry: allocation, parameter reads and drawing.
 */
#include "rock/rock.h"

#include "rock/rock_params.h"
#include "shared/bitmap_buttons.h"
#include "shared/host_memory.h"

namespace verdanix {

host::NodeData* Rock::Alloc() { return AllocInHostMemory<Rock>(); }

bool Rock::GetParameter(host::BaseObject* op, const host::DescId& id, host::ParamValue& value, std::int32_t& flags) {
  // The base class still runs after the title image is answered, and its result is what the host
  // gets.
  if (id.id == ROCK_TITLE_IMAGE) AnswerBitmapButtonValue(op, id, value, flags);
  return ObjectData::GetParameter(op, id, value, flags);
}

std::int32_t Rock::Draw(host::BaseObject* op, std::int32_t, host::BaseDraw& view, const host::DrawContext& context) {
  if (op != nullptr) view.SetMatrix(context.GetMg());
  return host::HOST_DRAW_RESULT_DRAWN;
}

}  // namespace verdanix
