// The messages every generator answers alike: a button press goes to the generator, a bitmap request is
// answered with the picture of the button asked for, and a description notice flips the generator's
// toggle setting so that the host sees its object change.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/objects.h"

namespace verdanix {

struct GeneratorMessageHandling {
  // Presses `button` of `op`; what the button message answers.
  std::function<bool(host::BaseObject& op, std::int32_t button)> pressButton;
  // The path, relative to the module's folder, of the picture of bitmap button `id`; empty: no picture.
  std::string (*bitmapImage)(std::int32_t id) = nullptr;
  // The switch each description notice flips.
  std::int32_t noticeToggle = 0;
  // Whether a notice whose first flag is off and second on also calls the host's notice service.
  bool servesNotices = false;
};

// Answers message `type` with `data` for the generator object `op`: true for every message but a button
// press that `pressButton` answers with false.
bool AnswerGeneratorMessage(const GeneratorMessageHandling& handling, host::BaseObject* op, std::int32_t type,
                            void* data);

}  // namespace verdanix
