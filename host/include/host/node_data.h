// The classes a module derives its plug-in objects from: BaseData <- NodeData <- ObjectData. The host
// calls the virtual operations below; each default is what the host does for an operation the module
// does not override.
#pragma once

#include <cstdint>

#include "host/container.h"
#include "host/description.h"
#include "host/math.h"
#include "host/param_value.h"

namespace host {

class BaseObject;
class BaseDraw;
class DrawContext;
class HierarchyContext;

// Flag of the deleting destructor: return the memory to the host allocator.
constexpr std::int32_t HOST_DESTROY_FREE_MEMORY = 1 << 0;
// Flag of the get-parameter operation: the value has been answered; later steps must not overwrite it.
constexpr std::int32_t HOST_PARAM_FLAG_ANSWERED = 1 << 2;

class BaseData {
 public:
  BaseData() = default;
  BaseData(const BaseData&) = delete;
  BaseData& operator=(const BaseData&) = delete;
  virtual ~BaseData() = default;

  // The deleting destructor: runs the destructors of the whole class chain, then, with
  // HOST_DESTROY_FREE_MEMORY in `flags`, returns the instance's memory to the host allocator (for
  // instances a module's allocator placed in host memory).
  void Destroy(std::int32_t flags);
};

class NodeData : public BaseData {
 public:
  // The defaults initialiser, called once for a new object (not for copies). False: not initialised.
  virtual bool InitDefaults(BaseObject* op);
  // A message sent to the object. Default: true.
  virtual bool Message(BaseObject* op, std::int32_t type, void* data);
  // Fills the object's description. Default: loads the resource registered for the object's type
  // unless HOST_DESC_FLAG_LOADED is already in `flags`, then sets that flag; false when no resource.
  virtual bool GetDescription(BaseObject* op, Description& description, std::int32_t& flags);
  // Reads a parameter. Default: unless HOST_PARAM_FLAG_ANSWERED is in `flags`, copies the container's
  // entry into `value` and sets the flag; true.
  virtual bool GetParameter(BaseObject* op, const DescId& id, ParamValue& value, std::int32_t& flags);
  // Writes a parameter. Default: writes `value` into the container (a changed value moves its change
  // count, which marks the object's data changed); true.
  virtual bool SetParameter(BaseObject* op, const DescId& id, const ParamValue& value, std::int32_t& flags);
  // Whether the attribute editor lets the user change a parameter. Default: true.
  virtual bool GetEnabling(BaseObject* op, const DescId& id, const ParamValue& value, const BaseContainer& data);
};

class ObjectData : public NodeData {
 public:
  // The generator-output operation, called by the document's evaluation for objects registered with
  // HOST_OBJECT_GENERATOR: the object's output, or nullptr for none. Answer either the cached output
  // (CachedOutput in host/evaluation.h) or a new object, which the host then owns as the object's cache.
  // Default: nullptr.
  virtual BaseObject* GenerateOutput(BaseObject* op, const HierarchyContext& context);
  // The object's extent for the viewport: the centre and half-size of its box. Default: both zero.
  virtual void GetDimension(BaseObject* op, Vector* r_centre, Vector* r_radius);
  // Draws the object's preview into `view` in draw pass `pass`: HOST_DRAW_RESULT_DRAWN or
  // HOST_DRAW_RESULT_SKIP (host/draw.h). Default: skip.
  virtual std::int32_t Draw(BaseObject* op, std::int32_t pass, BaseDraw& view, const DrawContext& context);
};

}  // namespace host
