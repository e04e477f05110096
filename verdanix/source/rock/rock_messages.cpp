// The rock's messages: its two buttons, the title image and the render notice.
#include <string>

#include "host/description.h"
#include "rock/rock.h"
#include "rock/rock_materials.h"
#include "rock/rock_params.h"
#include "shared/generator_messages.h"
#include "shared/new_seed.h"

namespace verdanix {
namespace {

constexpr const char* kTitleImage = "res/rockTitle.tif";

// An id that matches neither button does nothing here, and the lambda in Message still returns
// true for it.
void PressButton(Rock& rock, host::BaseObject& op, std::int32_t button) {
  if (button == ROCK_NEW_SEED) WriteNewSeed(op, ROCK_SEED);
  if (button == ROCK_CREATE_MATERIALS) PressRockMaterialsButton(rock, op);
}

}  // namespace

// Every id but the title image gives an empty string. RockGenerator's image list takes its title
// path from here too, so both uses name the same picture.
std::string RockBitmapImage(std::int32_t id) { return id == ROCK_TITLE_IMAGE ? kTitleImage : std::string(); }

// The handling is built afresh for each message. Its lambda captures this instance, which is how a
// materials press reaches the instance's own press count.
bool Rock::Message(host::BaseObject* op, std::int32_t type, void* data) {
  const GeneratorMessageHandling handling{[this](host::BaseObject& object, std::int32_t button) {
                                            PressButton(*this, object, button);
                                            return true;
                                          },
                                          &RockBitmapImage, ROCK_TOGGLE_STATE, false};
  return AnswerGeneratorMessage(handling, op, type, data);
}

}  // namespace verdanix
