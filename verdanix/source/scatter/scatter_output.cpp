// The scatter's output pass: settings and links, the change test, the checks on the distribution object,
// the build phases in their order, the assembly of the output and its last check (output_check.h).
#include "scatter/scatter_output.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/allocator.h"
#include "host/console.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/noise.h"
#include "host/plugin_objects.h"
#include "host/selection_tag.h"
#include "host/vertex_map_tag.h"
#include "scatter/qv_scatter.h"
#include "scatter/scatter_budget.h"
#include "scatter/scatter_build.h"
#include "scatter/scatter_candidates.h"
#include "scatter/scatter_filters.h"
#include "scatter/scatter_object_list.h"
#include "scatter/scatter_params.h"
#include "scatter/scatter_relax.h"
#include "scatter/scatter_reports.h"
#include "scatter/scatter_transforms.h"
#include "shared/current_state.h"
#include "shared/output_check.h"

namespace verdanix {
namespace {

host::BaseObject* NewNull() { return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT).release(); }

ScatterLinks ResolveLinks(const host::BaseContainer& data, const host::BaseDocument& document) {
  ScatterLinks links;
  links.distribution = document.ResolveLink(data.GetLink(SCATTER_DISTRIBUTION_OBJECT));
  links.viewObject = document.ResolveLink(data.GetLink(SCATTER_VIEW_OBJECT));
  links.referenceObject = document.ResolveLink(data.GetLink(SCATTER_REFERENCE_OBJECT));
  const host::BaseView& view = document.GetActiveView();
  links.camera = view.GetSceneCamera(document);
  if (links.camera == nullptr) links.camera = view.GetEditorCamera();
  return links;
}

// The generator itself or one of its ancestors as the distribution object would convert the generator
// inside its own build, without end.
bool IsSelfOrAncestor(const host::BaseObject& op, const host::BaseObject* distribution) {
  for (const host::BaseObject* o = &op; o != nullptr; o = o->GetUp()) {
    if (o == distribution) return true;
  }
  return false;
}

// A polygon object with nothing under it and no tracks: its current state, at any time, is the object
// itself.
bool IsLoneMesh(const host::BaseObject& object) {
  return object.GetType() == host::HOST_POLYGON_OBJECT && !host::IsGenerator(object) && object.GetDown() == nullptr &&
         object.Tracks().empty();
}

// A tag of `type` linked in `id`, resolved in the document, when its switch is on.
template <typename Tag>
const Tag* LinkedTag(const host::BaseContainer& data, const host::BaseDocument& document, std::int32_t id,
                     std::int32_t type, bool enabled) {
  if (!enabled) return nullptr;
  const host::BaseTag* tag = document.ResolveTagLink(data.GetLink(id));
  return tag != nullptr && tag->GetType() == type ? static_cast<const Tag*>(tag) : nullptr;
}

}  // namespace

host::BaseObject* QvScatter::BuildOutput(host::BaseObject* op, const host::HierarchyContext& context) {
  host::BaseDocument* document = context.GetDocument();
  if (op == nullptr || document == nullptr) return NewNull();
  const host::BaseContainer& data = op->Data();
  const ScatterSettings settings = ReadScatterSettings(data);
  const ScatterLinks links = ResolveLinks(data, *document);
  if (links.distribution == nullptr || op->GetDown() == nullptr) return NewNull();

  std::vector<std::unique_ptr<host::BaseObject>> childClones;
  bool rebuild = op->IsDataChanged(host::HOST_CHANGED_SINCE_EVALUATION) || host::CacheMustRebuild(*op, context);
  rebuild |= ScatterInputsChanged(*this, *op, *document, settings, links, childClones);
  if (!rebuild) return host::CachedOutput(*op, context);

  if (IsSelfOrAncestor(*op, links.distribution)) {
    host::ConsolePrint(kScatterParentError);
    return NewNull();
  }
  // The distribution mesh is read where it stands relative to the generator, so the clone matrices come
  // out in the generator's own space. A lone mesh is its own current and reference state; any other
  // object is converted, as a copy at that place.
  const host::Matrix placement = host::Inverse(op->GetMg()) * links.distribution->GetMg();
  host::BaseDocument temporary;
  std::unique_ptr<host::BaseObject> referenceState;
  std::unique_ptr<host::BaseObject> convertedState;
  const host::BaseObject* currentState = links.distribution;
  if (!IsLoneMesh(*links.distribution)) {
    std::unique_ptr<host::BaseObject> clone = host::CopyObject(*links.distribution);
    if (!clone) return NewNull();
    clone->SetMl(placement);
    host::BaseObject* distribution = temporary.InsertObject(std::move(clone));
    referenceState = CurrentState(*distribution, temporary);
    convertedState = CurrentState(*distribution, *document);
    currentState = convertedState.get();
  }
  if (!currentState || currentState->GetType() != host::HOST_POLYGON_OBJECT) {
    host::ConsolePrint(kScatterMeshError);
    return NewNull();
  }
  auto outputRoot = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
  const std::unique_ptr<host::Noise> noise = host::AllocNoise(static_cast<std::uint32_t>(settings.seed));
  const auto& mesh = static_cast<const host::PolygonObject&>(*currentState);
  if (mesh.GetPolygonCount() == 0 && settings.mode != SCATTER_MODE_POINTS) {
    host::ConsolePrint(kScatterInvalidError);
    return outputRoot.release();
  }

  ScatterInputs inputs;
  inputs.settings = &settings;
  inputs.currentState = &mesh;
  inputs.distributionMatrix = convertedState ? mesh.GetMl() : placement;
  inputs.referencePoints = mesh.Points();
  inputs.referenceMatrix = inputs.distributionMatrix;
  // A reference state with other points than the current one cannot be read with its polygons.
  if (referenceState && referenceState->GetType() == host::HOST_POLYGON_OBJECT) {
    const auto& reference = static_cast<const host::PolygonObject&>(*referenceState);
    if (reference.GetPointCount() == mesh.GetPointCount()) {
      inputs.referencePoints = reference.Points();
      inputs.referenceMatrix = reference.GetMl();
    }
  }
  inputs.noise = noise.get();
  inputs.camera = links.camera;
  inputs.viewObject = links.viewObject;
  inputs.referenceObject = links.referenceObject;
  inputs.childCount = static_cast<std::int32_t>(childClones.size());

  // The children themselves are counted, not their copies: a generator child has built its output in
  // this evaluation before its parent, where a copy has built nothing yet.
  const double listPositions = CountScatterListPositions(settings, *op, *document);
  const std::string refusal = ScatterBudgetRefusal(
      EstimateScatterOutput(settings, data, mesh, listPositions, op->Children()), settings, data, op->GetName());
  if (!refusal.empty()) {
    host::ConsolePrint(refusal);
    clones = {};
    return outputRoot.release();
  }

  // The clones of the last build go first, so that their memory serves this build's lists.
  clones = {};
  const auto* vertexMap = LinkedTag<host::VertexMapTag>(data, *document, SCATTER_VERTEX_MAP, host::HOST_VERTEX_MAP_TAG,
                                                        settings.useVertexMap);
  const auto* selection = LinkedTag<host::SelectionTag>(data, *document, SCATTER_DISTRIBUTION_SELECTION,
                                                        host::HOST_POLYGON_SELECTION_TAG, settings.useSelection);
  const ScatterPolygonData polygons = BuildScatterPolygonData(settings, mesh, vertexMap, selection);
  ScatterCandidates candidates = BuildScatterCandidates(inputs);
  const ScatterList<double> grow = ScatterGrowRamp(settings, static_cast<std::int64_t>(candidates.Count()));
  ScatterKeepData keep = StartScatterKeepData(candidates.Count(), settings.seed);
  ApplyScatterFilters(inputs, candidates, polygons, keep);
  const ScatterRelaxOutcome relax = RelaxScatterCandidates(inputs, candidates, keep.keep);
  clones = PlaceScatterListClones(inputs, *op, *document, PlaceScatterClones(inputs, candidates, keep, grow));
  if (!clones.complete) {
    // A clone array that could not grow: the output pass gives nothing of this build.
    host::ReportAllocationFailure();
    return outputRoot.release();
  }
  const ScatterBuildTally tally = {
      static_cast<std::int64_t>(candidates.Count()),
      std::count_if(keep.keep.begin(), keep.keep.end(), [](std::int32_t k) { return k != 0; }), clones.Count(),
      settings.useObjectList};
  PrintScatterBuildLines(inputs, polygons, data, op->GetName(), tally, relax);

  AssembleScatterOutput(clones, settings, childClones, *outputRoot);
  if (RefuseUnsoundOutput(*op, *outputRoot)) return NewNull();
  return outputRoot.release();
}

}  // namespace verdanix
