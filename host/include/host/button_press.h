// Pressing a button of an object's description, as the attribute editor does.
#pragma once

#include <cstdint>

namespace host {

class BaseObject;

// Sends the button message (18) to the object's module instance, with a DescId of `descriptionId` as
// the message data. Answers the instance's result; false for an object with no instance.
bool PressButton(BaseObject& object, std::int32_t descriptionId);

}  // namespace host
