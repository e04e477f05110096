// The scatter's viewport preview: a marker at every clone of the last complete build.
#include "host/document.h"
#include "scatter/qv_scatter.h"
#include "scatter/scatter_params.h"

namespace verdanix {
namespace {

constexpr std::int32_t kMarkerSizeClass = 1;
constexpr std::int32_t kMarkerFlags = 2048;

}  // namespace

std::int32_t QvScatter::Draw(host::BaseObject* op, std::int32_t, host::BaseDraw& view,
                             const host::DrawContext& context) {
  // The clone matrices are in the generator's space.
  view.SetMatrix(context.GetMg());
  if (op == nullptr) return host::HOST_DRAW_RESULT_DRAWN;
  const host::BaseContainer& data = op->Data();
  const host::BaseDocument* document = op->GetDocument();
  const bool active = document != nullptr && document->GetActiveObject() == op;
  if (!data.GetBool(SCATTER_SHOW_PREVIEW) || !(data.GetBool(SCATTER_PREVIEW_ALWAYS) || active)) {
    return host::HOST_DRAW_RESULT_DRAWN;
  }
  for (std::int64_t i = 0; i < clones.Count(); ++i) {
    view.SetPen(clones.colours[i]);
    view.DrawHandle(clones.matrices[i].offset, kMarkerSizeClass, kMarkerFlags);
  }
  return host::HOST_DRAW_RESULT_DRAWN;
}

}  // namespace verdanix
