// The scatter's messages: its two buttons, the title image and the render notice.
#include <memory>
#include <string>

#include "host/messages.h"
#include "module_state.h"
#include "scatter/qv_scatter.h"
#include "scatter/scatter_params.h"
#include "shared/new_seed.h"

namespace verdanix {
namespace {

constexpr const char* kTitleImage = "res/scatterlaceTitle.tif";

void Flip(host::BaseContainer& data, std::int32_t id) { data.SetBool(id, !data.GetBool(id)); }

void PressButton(host::BaseObject& op, std::int32_t button) {
  if (button == SCATTER_TOGGLE_BUTTON) Flip(op.Data(), SCATTER_TOGGLE_STATE);
  if (button == SCATTER_NEW_SEED) WriteNewSeed(op, SCATTER_SEED);
}

// The title picture is handed over whether or not its file loads.
void AnswerBitmapRequest(host::GetBitmapMessage& request) {
  const std::string image = ScatterBitmapImage(request.id.id);
  if (image.empty()) return;
  auto bitmap = std::make_unique<host::BaseBitmap>();
  bitmap->Load(sdk::ModulePath(image));
  request.bitmap = std::move(bitmap);
}

}  // namespace

std::string ScatterBitmapImage(std::int32_t id) { return id == SCATTER_TITLE_IMAGE ? kTitleImage : std::string(); }

bool QvScatter::Message(host::BaseObject* op, std::int32_t type, void* data) {
  if (op == nullptr) return true;
  switch (type) {
    case host::HOST_MSG_BUTTON:
      if (data != nullptr) PressButton(*op, static_cast<const host::DescId*>(data)->id);
      return true;
    case host::HOST_MSG_GET_BITMAP:
      if (data != nullptr) AnswerBitmapRequest(*static_cast<host::GetBitmapMessage*>(data));
      return true;
    case host::HOST_MSG_DESCRIPTION_NOTICE: Flip(op->Data(), ID_TOGGLE_STATE); return true;
    default: return true;
  }
}

}  // namespace verdanix
