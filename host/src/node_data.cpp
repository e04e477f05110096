/*
 * Supplies the behaviour a plug-in gets for whatever it does not override: hooks with nothing to
 * do report success, generation and drawing yield nothing, and parameters are read from and
 * written to the object's own container. The in-out flags let an override and these defaults
 * cooperate, since work already marked as done is not repeated.
 */
#include "host/node_data.h"

#include "host/allocator.h"
#include "host/draw.h"
#include "host/objects.h"
#include "host/plugin_objects.h"

namespace host {

void BaseData::Destroy(std::int32_t flags) {
  // Under multiple inheritance `this` may not be the start of the allocation, which is what Free
  // needs. The cast relies on the live object's type, so it must come before the destructor.
  void* block = dynamic_cast<void*>(this);
  this->~BaseData();
  if ((flags & HOST_DESTROY_FREE_MEMORY) != 0) Free(block);
}

bool NodeData::InitDefaults(BaseObject*) { return true; }

bool NodeData::Message(BaseObject*, std::int32_t, void*) { return true; }

bool NodeData::GetDescription(BaseObject* op, Description& description, std::int32_t& flags) {
  if ((flags & HOST_DESC_FLAG_LOADED) == 0) {
    if (op == nullptr || !LoadObjectDescription(*op, description)) return false;
    flags |= HOST_DESC_FLAG_LOADED;
  }
  return true;
}

bool NodeData::GetParameter(BaseObject* op, const DescId& id, ParamValue& value, std::int32_t& flags) {
  // An override that has set the flag keeps its own value; a null object also returns true, but
  // leaves the flag clear.
  if ((flags & HOST_PARAM_FLAG_ANSWERED) != 0 || op == nullptr) return true;
  value.ReadFrom(op->Data(), id.id);
  flags |= HOST_PARAM_FLAG_ANSWERED;
  return true;
}

bool NodeData::SetParameter(BaseObject* op, const DescId& id, const ParamValue& value, std::int32_t&) {
  if (op != nullptr) value.WriteTo(op->Data(), id.id);
  return true;
}

bool NodeData::GetEnabling(BaseObject*, const DescId&, const ParamValue&, const BaseContainer&) { return true; }

BaseObject* ObjectData::GenerateOutput(BaseObject*, const HierarchyContext&) { return nullptr; }

void ObjectData::GetDimension(BaseObject*, Vector* r_centre, Vector* r_radius) {
  if (r_centre != nullptr) *r_centre = Vector{};
  if (r_radius != nullptr) *r_radius = Vector{};
}

std::int32_t ObjectData::Draw(BaseObject*, std::int32_t, BaseDraw&, const DrawContext&) {
  return HOST_DRAW_RESULT_SKIP;
}

}  // namespace host
