// The rock's messages: its two buttons, the title image and the render notice.
#include <string>

#include "host/description.h"
#include "host/messages.h"
#include "module_state.h"
#include "rock/rock.h"
#include "rock/rock_materials.h"
#include "rock/rock_params.h"
#include "shared/bitmap_buttons.h"
#include "shared/new_seed.h"

namespace verdanix {
namespace {

constexpr const char* kTitleImage = "res/rockTitle.tif";

void PressButton(Rock& rock, host::BaseObject& op, std::int32_t button) {
  if (button == ROCK_NEW_SEED) WriteNewSeed(op, ROCK_SEED);
  if (button == ROCK_CREATE_MATERIALS) PressRockMaterialsButton(rock, op);
}

void AnswerBitmapRequest(host::GetBitmapMessage& request) {
  const std::string image = RockBitmapImage(request.id.id);
  if (!image.empty()) HandOverBitmap(request, sdk::ModulePath(image));
}

}  // namespace

std::string RockBitmapImage(std::int32_t id) { return id == ROCK_TITLE_IMAGE ? kTitleImage : std::string(); }

bool Rock::Message(host::BaseObject* op, std::int32_t type, void* data) {
  if (op == nullptr) return true;
  switch (type) {
    case host::HOST_MSG_BUTTON:
      if (data != nullptr) PressButton(*this, *op, static_cast<const host::DescId*>(data)->id);
      return true;
    case host::HOST_MSG_GET_BITMAP:
      if (data != nullptr) AnswerBitmapRequest(*static_cast<host::GetBitmapMessage*>(data));
      return true;
    case host::HOST_MSG_DESCRIPTION_NOTICE:
      op->Data().SetBool(ROCK_TOGGLE_STATE, !op->Data().GetBool(ROCK_TOGGLE_STATE));
      return true;
    default: return true;
  }
}

}  // namespace verdanix
