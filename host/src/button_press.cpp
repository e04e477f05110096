#include "host/button_press.h"

#include "host/description.h"
#include "host/node_data.h"
#include "host/plugin_objects.h"

namespace host {
namespace {

// The message an object receives when one of its description's buttons is pressed.
constexpr std::int32_t kButtonMessage = 18;

}  // namespace

bool PressButton(BaseObject& object, std::int32_t descriptionId) {
  NodeData* instance = GetNodeData(object);
  if (instance == nullptr) return false;
  DescId id{descriptionId};
  return instance->Message(&object, kButtonMessage, &id);
}

}  // namespace host
