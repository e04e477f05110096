/*
 * Creates and copies objects and answers for their descriptions and parameters. Objects backed by
 * a plug-in pass these requests to their instance; the others fall back on their own data
 * container and the registered description. MakeInstance serves both new objects and copies, but
 * only AllocObject runs InitDefaults, since a copy takes its data from its source. Failures come
 * back as nullptr or false, and a partly built object is destroyed on the way.
 */
#include "host/plugin_objects.h"

#include "host/instance.h"
#include "host/registry.h"
#include "host/tags.h"

namespace host {
namespace {

// A fresh instance from the registered allocator, or nullptr.
NodeData* MakeInstance(std::int32_t pluginId) {
  const PluginRecord* record = FindPlugin(pluginId, HOST_PLUGIN_TYPE_OBJECT);
  if (record == nullptr || record->allocator == nullptr) return nullptr;
  return record->allocator();
}

// Copies only what depends on the class; CopyObject adds the rest. PolygonObject and SplineObject
// are also PointObjects, so they must be tested before it, or a copy would lose its polygons or
// segments.
std::unique_ptr<BaseObject> CopyShape(const BaseObject& source) {
  if (const auto* plugin = dynamic_cast<const PluginObject*>(&source)) {
    NodeData* instance = MakeInstance(plugin->GetType());
    if (instance == nullptr) return nullptr;
    return std::make_unique<PluginObject>(plugin->GetType(), instance);
  }
  if (const auto* polygons = dynamic_cast<const PolygonObject*>(&source)) {
    // This can return nullptr for want of memory, which makes the whole copy fail.
    auto copy = PolygonObject::Alloc(polygons->GetPointCount(), polygons->GetPolygonCount());
    if (!copy) return nullptr;
    copy->Points() = polygons->Points();
    copy->Polygons() = polygons->Polygons();
    return copy;
  }
  if (const auto* spline = dynamic_cast<const SplineObject*>(&source)) {
    auto copy = std::make_unique<SplineObject>(spline->GetPointCount());
    copy->Points() = spline->Points();
    copy->Segments() = spline->Segments();
    return copy;
  }
  if (const auto* instance = dynamic_cast<const InstanceObject*>(&source)) {
    auto copy = std::make_unique<InstanceObject>();
    copy->SetInstanceMatrices(instance->InstanceMatrices());
    copy->SetInstanceColors(instance->InstanceColors());
    return copy;
  }
  if (const auto* points = dynamic_cast<const PointObject*>(&source)) {
    auto copy = std::make_unique<PointObject>(points->GetType());
    copy->Points() = points->Points();
    return copy;
  }
  // Any other class is copied as a plain BaseObject that keeps just the type number.
  return std::make_unique<BaseObject>(source.GetType());
}

}  // namespace

// Takes over the instance, which the destructor ends through its own Destroy call.
PluginObject::PluginObject(std::int32_t pluginId, NodeData* instance) : BaseObject(pluginId), instance_(instance) {}

PluginObject::~PluginObject() {
  if (instance_ != nullptr) instance_->Destroy(HOST_DESTROY_FREE_MEMORY);
}

// The name is set before InitDefaults runs, so the plug-in can still replace it.
std::unique_ptr<BaseObject> AllocObject(std::int32_t pluginId) {
  NodeData* instance = MakeInstance(pluginId);
  if (instance == nullptr) return nullptr;
  auto object = std::make_unique<PluginObject>(pluginId, instance);
  // A new object is named after its plug-in, as the user sees it in the host's object list.
  if (const PluginRecord* record = FindPlugin(pluginId, HOST_PLUGIN_TYPE_OBJECT)) object->SetName(record->name);
  // The instance needs no release here: the object already owns it and destroys it when it goes
  // out of scope.
  if (!instance->InitDefaults(object.get())) return nullptr;
  return object;
}

std::unique_ptr<BaseObject> AllocObjectByName(const std::string& name) {
  const PluginRecord* record = FindPluginByName(name, HOST_PLUGIN_TYPE_OBJECT);
  return record != nullptr ? AllocObject(record->id) : nullptr;
}

// A nullptr tells the callers below to use the object's own data instead.
NodeData* GetNodeData(const BaseObject& object) {
  const auto* plugin = dynamic_cast<const PluginObject*>(&object);
  return plugin != nullptr ? plugin->Instance() : nullptr;
}

// Copies the object with its tags and all its descendants; the result has no parent. One tag or
// descendant that cannot be copied makes the whole copy nullptr, so a caller never gets a partial
// tree.
std::unique_ptr<BaseObject> CopyObject(const BaseObject& source) {
  std::unique_ptr<BaseObject> copy = CopyShape(source);
  if (!copy) return nullptr;
  copy->SetName(source.GetName());
  copy->Data() = source.Data();
  copy->SetMl(source.GetMl());
  copy->SetEnabled(source.IsEnabled());
  copy->SetEditorMode(source.GetEditorMode());
  copy->SetRenderMode(source.GetRenderMode());
  copy->SetColorProperties(source.GetColorProperties());
  // Tags are inserted first, so walk them last to first to keep their order.
  for (auto tag = source.Tags().rbegin(); tag != source.Tags().rend(); ++tag) {
    std::unique_ptr<BaseTag> tagCopy = (*tag)->Clone();
    if (!tagCopy) return nullptr;
    // For tags A, B this inserts B and then A before it, giving A, B again.
    copy->InsertTag(std::move(tagCopy));
  }
  for (const auto& child : source.Children()) {
    std::unique_ptr<BaseObject> childCopy = CopyObject(*child);
    if (!childCopy) return nullptr;
    // Children are walked first to last, so each goes to the end to keep the order.
    copy->InsertUnderLast(std::move(childCopy));
  }
  return copy;
}

bool LoadObjectDescription(const BaseObject& object, Description& description) {
  const PluginRecord* record = FindPlugin(object.GetType(), HOST_PLUGIN_TYPE_OBJECT);
  return record != nullptr && description.LoadResource(record->descriptionName);
}

bool GetObjectDescription(BaseObject& object, Description& description) {
  std::int32_t flags = 0;
  NodeData* instance = GetNodeData(object);
  if (instance == nullptr) return LoadObjectDescription(object, description);
  return instance->GetDescription(&object, description, flags);
}

// Without an instance the result is true whether or not the container has an entry for the id.
bool GetObjectParameter(BaseObject& object, const DescId& id, ParamValue& value) {
  std::int32_t flags = 0;
  NodeData* instance = GetNodeData(object);
  if (instance == nullptr) {
    value.ReadFrom(object.Data(), id.id);
    return true;
  }
  return instance->GetParameter(&object, id, value, flags);
}

// Without an instance, an empty value leaves the stored entry as it was and still returns true.
bool SetObjectParameter(BaseObject& object, const DescId& id, const ParamValue& value) {
  std::int32_t flags = 0;
  NodeData* instance = GetNodeData(object);
  if (instance == nullptr) {
    value.WriteTo(object.Data(), id.id);
    return true;
  }
  return instance->SetParameter(&object, id, value, flags);
}

// Objects without an instance have all their parameters enabled. The instance is given the value
// as stored in the container, not the one its GetParameter might answer.
bool IsObjectParameterEnabled(BaseObject& object, const DescId& id) {
  NodeData* instance = GetNodeData(object);
  if (instance == nullptr) return true;
  ParamValue value;
  value.ReadFrom(object.Data(), id.id);
  return instance->GetEnabling(&object, id, value, object.Data());
}

}  // namespace host
