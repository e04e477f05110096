// Objects of registered plug-in types: allocation by plug-in id or name, the module's instance behind an
// object, copies, and the object's description, parameters and enabling as the attribute editor asks for
// them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/description.h"
#include "host/node_data.h"
#include "host/objects.h"
#include "host/param_value.h"

namespace host {

// An object whose behaviour comes from a module's NodeData instance. Its type id is the plug-in id.
class PluginObject : public BaseObject {
 public:
  // Takes the instance, which the module's allocator placed in host memory.
  PluginObject(std::int32_t pluginId, NodeData* instance);
  // Destroys the instance through its deleting destructor, freeing its memory.
  ~PluginObject() override;

  NodeData* Instance() const { return instance_; }

 private:
  NodeData* instance_;
};

// A new object of object plug-in `pluginId`: the registered allocator makes the instance, the object
// carries it and the defaults initialiser runs. nullptr when the plug-in is unknown, the allocator gives
// nothing or the initialiser fails.
std::unique_ptr<BaseObject> AllocObject(std::int32_t pluginId);
// The same for the object plug-in registered under display name `name`.
std::unique_ptr<BaseObject> AllocObjectByName(const std::string& name);

// The module instance behind `object`, or nullptr for a host object.
NodeData* GetNodeData(const BaseObject& object);
template <typename T>
T* GetNodeDataAs(const BaseObject& object) {
  return dynamic_cast<T*>(GetNodeData(object));
}

// A deep copy: name, container, matrix, tags, points, polygons, segments and children. A plug-in object
// gets a fresh instance from its allocator (instance state does not travel; the initialiser does not run).
// nullptr when any part cannot be made.
std::unique_ptr<BaseObject> CopyObject(const BaseObject& source);

// Loads the description resource registered for the object's type into `description`.
bool LoadObjectDescription(const BaseObject& object, Description& description);
// The description the attribute editor shows: the instance's description operation (the resource alone
// for a host object). False when the operation fails.
bool GetObjectDescription(BaseObject& object, Description& description);
// Reads a parameter through the instance's get-parameter operation.
bool GetObjectParameter(BaseObject& object, const DescId& id, ParamValue& value);
// Writes a parameter through the instance's set-parameter operation.
bool SetObjectParameter(BaseObject& object, const DescId& id, const ParamValue& value);
// Whether the parameter is enabled, through the instance's enabling operation.
bool IsObjectParameterEnabled(BaseObject& object, const DescId& id);

}  // namespace host
