// The scatter's messages: its two buttons, the title image and the render notice.
#include <string>

#include "scatter/qv_scatter.h"
#include "scatter/scatter_params.h"
#include "shared/generator_messages.h"
#include "shared/new_seed.h"

namespace verdanix {
namespace {

constexpr const char* kTitleImage = "res/scatterlaceTitle.tif";

void Flip(host::BaseContainer& data, std::int32_t id) { data.SetBool(id, !data.GetBool(id)); }

// An id that is neither button's changes nothing.
void PressButton(host::BaseObject& op, std::int32_t button) {
  if (button == SCATTER_TOGGLE_BUTTON) Flip(op.Data(), SCATTER_TOGGLE_STATE);
  if (button == SCATTER_NEW_SEED) WriteNewSeed(op, SCATTER_SEED);
}

}  // namespace

// Gives an empty name for ids other than the title image's.
std::string ScatterBitmapImage(std::int32_t id) { return id == SCATTER_TITLE_IMAGE ? kTitleImage : std::string(); }

// Hands the message to the shared generator handler together with the scatter's own button and
// image callbacks.
bool QvScatter::Message(host::BaseObject* op, std::int32_t type, void* data) {
  // The lambda fits PressButton, which returns nothing, to a callback that returns a bool. It
  // answers true for whatever button arrives, including one PressButton does nothing for.
  const GeneratorMessageHandling handling{[](host::BaseObject& object, std::int32_t button) {
                                            PressButton(object, button);
                                            return true;
                                          },
                                          &ScatterBitmapImage, ID_TOGGLE_STATE, false};
  return AnswerGeneratorMessage(handling, op, type, data);
}

}  // namespace verdanix
