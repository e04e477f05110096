#include "host/mesh_command.h"

#include <utility>

#include "host/document.h"
#include "host/evaluation.h"
#include "host/plugin_objects.h"
#include "host/sphere_primitive.h"

namespace host {
namespace {

int g_failuresLeft = 0;

void AppendPolygons(const BaseObject& object, const Matrix& toRoot, PolygonObject& r_joined) {
  if (object.GetType() == HOST_POLYGON_OBJECT) {
    const auto& source = static_cast<const PolygonObject&>(object);
    const auto base = static_cast<std::int32_t>(r_joined.Points().size());
    for (const Vector& p : source.Points()) r_joined.Points().push_back(toRoot * p);
    for (const Polygon& q : source.Polygons()) {
      r_joined.Polygons().push_back({q.a + base, q.b + base, q.c + base, q.d + base});
    }
  }
  for (const auto& child : object.Children()) AppendPolygons(*child, toRoot * child->GetMl(), r_joined);
}

bool JoinPolygons(ModelingCommandData& data) {
  auto joined = PolygonObject::Alloc(0, 0);
  if (!joined) return false;
  joined->SetName(data.object->GetName());
  AppendPolygons(*data.object, Matrix{}, *joined);
  data.result.push_back(std::move(joined));
  return true;
}

std::unique_ptr<BaseObject> StateOf(const BaseObject& object, int depth);

// Appends the states of `object`'s children to `r_state`; false when one cannot be made.
bool AppendChildStates(const BaseObject& object, BaseObject& r_state, int depth) {
  for (const auto& child : object.Children()) {
    auto childState = StateOf(*child, depth);
    if (!childState) return false;
    r_state.InsertUnderLast(std::move(childState));
  }
  return true;
}

std::unique_ptr<BaseObject> GeneratorState(const BaseObject& generator, int depth) {
  const BaseObject* output = generator.GetCache();
  std::unique_ptr<BaseObject> state = output != nullptr && depth < HOST_MAX_EVALUATION_DEPTH
                                          ? StateOf(*output, depth + 1)
                                          : std::make_unique<BaseObject>(HOST_NULL_OBJECT);
  if (!state) return nullptr;
  state->SetName(generator.GetName());
  state->SetMl(generator.GetMl() * state->GetMl());
  if (!ChildrenAreInputs(generator) && !AppendChildStates(generator, *state, depth)) return nullptr;
  return state;
}

std::unique_ptr<BaseObject> StateOf(const BaseObject& object, int depth) {
  if (IsGenerator(object)) return GeneratorState(object, depth);
  std::unique_ptr<BaseObject> state = CopyObject(object);
  if (!state) return nullptr;
  while (state->GetDown() != nullptr) state->RemoveChild(state->GetDown());
  if (!AppendChildStates(object, *state, depth)) return nullptr;
  return state;
}

bool CurrentState(ModelingCommandData& data) {
  if (data.document == nullptr) return false;
  std::unique_ptr<BaseObject> copy = CopyObject(*data.object);
  if (!copy) return false;
  BaseDocument scratch;
  scratch.SetFps(data.document->GetFps());
  scratch.SetTime(data.document->GetTime());
  scratch.SetMinTime(data.document->GetMinTime());
  scratch.SetMaxTime(data.document->GetMaxTime());
  const BaseObject* evaluated = scratch.InsertObject(std::move(copy));
  EvaluateDocument(scratch);
  std::unique_ptr<BaseObject> state = StateOf(*evaluated, 0);
  if (!state) return false;
  data.result.push_back(std::move(state));
  return true;
}

bool Polygonize(ModelingCommandData& data) {
  std::unique_ptr<PolygonObject> polygons = PolygonizeSphere(*data.object);
  if (!polygons) return false;
  data.result.push_back(std::move(polygons));
  return true;
}

}  // namespace

void FailNextModelingCommands(int count) { g_failuresLeft = count; }

bool SendModelingCommand(std::int32_t command, ModelingCommandData& data) {
  if (g_failuresLeft > 0) {
    --g_failuresLeft;
    return false;
  }
  if (data.object == nullptr) return false;
  switch (command) {
    case ID_HOST_MESH_COMMAND: return JoinPolygons(data);
    case HOST_CURRENT_STATE_COMMAND: return CurrentState(data);
    case HOST_POLYGONIZE_COMMAND: return Polygonize(data);
    default: return false;
  }
}

}  // namespace host
