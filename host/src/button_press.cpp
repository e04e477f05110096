/*
 * Turns a button press into a HOST_MSG_BUTTON message to the object's node data, and returns false
 * without node data.
 */
#include "host/button_press.h"

#include "host/description.h"
#include "host/messages.h"
#include "host/node_data.h"
#include "host/plugin_objects.h"

namespace host {

bool PressButton(BaseObject& object, std::int32_t descriptionId) {
  NodeData* instance = GetNodeData(object);
  if (instance == nullptr) return false;
  DescId id{descriptionId};
  return instance->Message(&object, HOST_MSG_BUTTON, &id);
}

}  // namespace host
