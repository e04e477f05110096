/*
 * Runs modeling commands on one object and appends a new object to the result when they succeed.
 * Joining first collects the polygon objects of a hierarchy with their offsets, then copies
 * points, polygons, texture coordinates and selections by those offsets. The current state is
 * taken from a copy evaluated in a scratch document, where generators are replaced by their
 * output. A null object, an unknown command or a failed step answers false.
 */
#include "host/mesh_command.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/document.h"
#include "host/evaluation.h"
#include "host/plugin_objects.h"
#include "host/selection_tag.h"
#include "host/sphere_primitive.h"
#include "host/uvw_tag.h"

namespace host {
namespace {

int g_failuresLeft = 0;

// One source mesh, borrowed from the hierarchy, so the hierarchy must outlive the list. Adding
// firstPoint or firstPolygon to an index in the mesh gives its index in the joined object.
struct JoinedPart {
  const PolygonObject* mesh;
  Matrix toRoot;
  std::int32_t firstPoint;
  std::int32_t firstPolygon;
};

// The polygon objects of the hierarchy below and with `object`, in hierarchy order, with where their
// points and polygons start in the joined object.
void CollectParts(const BaseObject& object, const Matrix& toRoot, std::int32_t& points, std::int32_t& polygons,
                  std::vector<JoinedPart>& r_parts) {
  if (object.GetType() == HOST_POLYGON_OBJECT) {
    const auto& mesh = static_cast<const PolygonObject&>(object);
    // The offsets are stored before the counts grow: after a first mesh of 8 points and 6
    // polygons, the second starts at point 8 and polygon 6.
    r_parts.push_back({&mesh, toRoot, points, polygons});
    points += static_cast<std::int32_t>(mesh.GetPointCount());
    polygons += static_cast<std::int32_t>(mesh.GetPolygonCount());
  }
  for (const auto& child : object.Children()) CollectParts(*child, toRoot * child->GetMl(), points, polygons, r_parts);
}

// The first UVW tag of `mesh` that has an entry per polygon, or nullptr.
const UVWTag* UvwOf(const PolygonObject& mesh) {
  for (const auto& tag : mesh.Tags()) {
    const auto* uvw = dynamic_cast<const UVWTag*>(tag.get());
    if (uvw != nullptr && uvw->GetPolygonCount() == mesh.GetPolygonCount()) return uvw;
  }
  return nullptr;
}

// One UVW tag for the joined polygons when any part has texture coordinates (zero for the parts
// without); false when it cannot be had.
bool JoinUvws(const std::vector<JoinedPart>& parts, std::int32_t polygons, PolygonObject& r_joined) {
  // Having no texture coordinates at all is a success, and the joined object then gets no tag.
  if (std::none_of(parts.begin(), parts.end(), [](const JoinedPart& p) { return UvwOf(*p.mesh) != nullptr; })) {
    return true;
  }
  std::unique_ptr<UVWTag> joined = UVWTag::Alloc(polygons);
  if (!joined) return false;
  UVWPolygon* entries = joined->GetDataAddressW();
  if (entries == nullptr) return false;
  for (const JoinedPart& part : parts) {
    const UVWTag* uvw = UvwOf(*part.mesh);
    if (uvw == nullptr) continue;
    for (std::int32_t i = 0; i < uvw->GetPolygonCount(); ++i) entries[part.firstPolygon + i] = uvw->Get(i);
  }
  r_joined.InsertTag(std::move(joined));
  return true;
}

// One selection per name among the parts' polygon selections, in the order the names first appear,
// holding the polygons every part's selection of that name holds.
void JoinSelections(const std::vector<JoinedPart>& parts, PolygonObject& r_joined) {
  std::vector<std::unique_ptr<SelectionTag>> joined;
  for (const JoinedPart& part : parts) {
    const auto polygons = static_cast<std::int32_t>(part.mesh->GetPolygonCount());
    for (const auto& tag : part.mesh->Tags()) {
      const auto* selection = dynamic_cast<const SelectionTag*>(tag.get());
      if (selection == nullptr) continue;
      auto same = std::find_if(joined.begin(), joined.end(),
                               [&](const auto& j) { return j->GetName() == selection->GetName(); });
      if (same == joined.end()) {
        joined.push_back(std::make_unique<SelectionTag>());
        joined.back()->SetName(selection->GetName());
        same = joined.end() - 1;
      }
      for (const std::int32_t p : selection->Selected()) {
        // An index past the mesh's own polygons would otherwise select one belonging to the next
        // part.
        if (p < polygons) (*same)->Select(part.firstPolygon + p);
      }
    }
  }
  for (auto& tag : joined) r_joined.InsertTag(std::move(tag));
}

bool JoinPolygons(ModelingCommandData& data) {
  std::vector<JoinedPart> parts;
  std::int32_t points = 0;
  std::int32_t polygons = 0;
  // Starts from the identity, not the object's own matrix, so the joined points are in the
  // object's local space.
  CollectParts(*data.object, Matrix{}, points, polygons, parts);
  auto joined = PolygonObject::Alloc(0, 0);
  if (!joined) return false;
  joined->SetName(data.object->GetName());
  joined->Points().reserve(static_cast<std::size_t>(points));
  joined->Polygons().reserve(static_cast<std::size_t>(polygons));
  // Must keep the order of CollectParts, because firstPoint and firstPolygon assume that all
  // earlier parts are already appended.
  for (const JoinedPart& part : parts) {
    const std::int32_t base = part.firstPoint;
    for (const Vector& p : part.mesh->Points()) joined->Points().push_back(part.toRoot * p);
    for (const Polygon& q : part.mesh->Polygons()) {
      // With a base of 8, the quad 0, 1, 2, 3 becomes 8, 9, 10, 11.
      joined->Polygons().push_back({q.a + base, q.b + base, q.c + base, q.d + base});
    }
  }
  if (!JoinUvws(parts, polygons, *joined)) return false;
  JoinSelections(parts, *joined);
  // Reached only after each part is joined, so a failure leaves the result list as it was.
  data.result.push_back(std::move(joined));
  return true;
}

// Declared early because StateOf, AppendChildStates and GeneratorState call one another.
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
  // Without output, or at the depth limit, a null object stands in and keeps the generator's
  // place. The depth grows only when entering a cache, not with each level of children.
  std::unique_ptr<BaseObject> state = output != nullptr && depth < kMaxEvaluationDepth
                                          ? StateOf(*output, depth + 1)
                                          : std::make_unique<BaseObject>(HOST_NULL_OBJECT);
  if (!state) return nullptr;
  state->SetName(generator.GetName());
  // The output sits below the generator's matrix, so both are combined: a generator moved by 10
  // with output moved by 5 along the same unrotated, unscaled axis ends at 15.
  state->SetMl(generator.GetMl() * state->GetMl());
  // Children that serve as inputs are left out; others are appended beside the output.
  if (!ChildrenAreInputs(generator) && !AppendChildStates(generator, *state, depth)) return nullptr;
  return state;
}

std::unique_ptr<BaseObject> StateOf(const BaseObject& object, int depth) {
  if (IsGenerator(object)) return GeneratorState(object, depth);
  // The children copied along are dropped and rebuilt one by one, since any of them may be a
  // generator that needs replacing.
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
  // Evaluating here leaves the caller's document alone. The scratch document owns the evaluated
  // copy and dies on return, so StateOf has to build separate objects.
  BaseDocument scratch;
  // The times are carried over because evaluation can depend on them.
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
  // Counted before the object and command are checked, so even an invalid call uses up a failure.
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
