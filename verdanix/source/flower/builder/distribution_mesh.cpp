/*
 * Turns the linked distribution object into weighted triangles for placing plants.
 * PrepareDistribution converts a copy of the object twice, takes points and polygons from the
 * second result, and has TriangulateWeighted measure areas, on the first result where its point
 * count matches. The outcomes other than kMesh return before r_mesh is written, so the caller's
 * values stay in it.
 */
#include "flower/builder/distribution_mesh.h"

#include <memory>
#include <utility>

#include "flower/flower_params.h"
#include "host/console.h"
#include "host/plugin_objects.h"
#include "host/selection_tag.h"
#include "shared/current_state.h"

namespace verdanix::flower {
namespace {

// The pointer is borrowed from `object` and is valid only while that result lives. The type test
// has to come before the static cast, which checks nothing itself.
const host::PolygonObject* AsPolygonObject(const std::unique_ptr<host::BaseObject>& object) {
  if (!object || object->GetType() != host::HOST_POLYGON_OBJECT) return nullptr;
  return static_cast<const host::PolygonObject*>(object.get());
}

bool InRange(std::int32_t index, std::int32_t count) { return index >= 0 && index < count; }

double TriangleArea(std::span<const host::Vector> points, std::int32_t a, std::int32_t b, std::int32_t c) {
  const auto count = static_cast<std::int32_t>(points.size());
  // The caller tests corners against the mesh's point count; this tests them against the list the
  // area is measured on, which may be shorter.
  if (!InRange(a, count) || !InRange(b, count) || !InRange(c, count)) return 0.0;
  return 0.5 * host::Length(host::Cross(points[b] - points[a], points[c] - points[a]));
}

// The per-polygon pass flags of the linked selection tag, or false when the filter does not apply.
bool ReadSelection(const DistributionSettings& settings, const host::BaseContainer& data,
                   const host::BaseDocument& document, DistributionMesh& r_mesh) {
  if (!settings.useSelection) return false;
  const host::BaseTag* tag = document.ResolveTagLink(data.GetLink(FLOWER_DISTRIBUTION_SELECTION));
  if (tag == nullptr || tag->GetType() != host::HOST_POLYGON_SELECTION_TAG) return false;
  const auto& selection = static_cast<const host::SelectionTag&>(*tag);
  if (!r_mesh.passesSelection.Resize(r_mesh.polygonCount)) return false;
  for (std::int32_t i = 0; i < r_mesh.polygonCount; ++i) {
    // Inverting flips the flag: a selected polygon gives 1 normally and 0 with invertSelection, an
    // unselected one the reverse.
    r_mesh.passesSelection[i] = selection.IsSelected(i) != settings.invertSelection ? 1 : 0;
  }
  return true;
}

}  // namespace

host::HostArray<MeshTriangle> TriangulateWeighted(std::span<const host::Polygon> polygons,
                                                  std::span<const host::Vector> areaPoints, std::int32_t pointCount) {
  host::HostArray<MeshTriangle> triangles;
  if (!triangles.Resize(static_cast<std::int64_t>(polygons.size()) * 2)) return triangles;
  double total = 0.0;
  std::int64_t t = 0;
  for (const host::Polygon& q : polygons) {
    const bool valid =
        InRange(q.a, pointCount) && InRange(q.b, pointCount) && InRange(q.c, pointCount) && InRange(q.d, pointCount);
    // A polygon with a corner outside the mesh keeps its two places in the list with no area.
    const std::int32_t a = valid ? q.a : 0, b = valid ? q.b : 0, c = valid ? q.c : 0, d = valid ? q.d : 0;
    const double first = valid ? TriangleArea(areaPoints, a, b, c) : 0.0;
    // The quad is split along its a-c diagonal. A polygon with d equal to c has a zero edge here,
    // so its second triangle weighs 0.
    const double second = valid ? TriangleArea(areaPoints, c, d, a) : 0.0;
    triangles[t++] = {a, b, c, first};
    triangles[t++] = {c, d, a, second};
    total += first + second;
  }
  // Areas become shares of the total. A unit square beside a triangle of area 0.5 totals 1.5,
  // giving weights 1/3, 1/3, 1/3 and 0.
  for (MeshTriangle& triangle : triangles) triangle.weight /= total;
  return triangles;
}

DistributionMode PrepareDistribution(const DistributionSettings& settings, const host::BaseContainer& data,
                                     host::BaseDocument& document, DistributionMesh& r_mesh) {
  host::BaseObject* linked = document.ResolveLink(data.GetLink(FLOWER_DISTRIBUTION_OBJECT));
  if (!settings.useObject || linked == nullptr) return DistributionMode::kDisc;

  std::unique_ptr<host::BaseObject> copy = host::CopyObject(*linked);
  auto temporary = std::make_unique<host::BaseDocument>();
  // The temporary document takes ownership of the copy, so it must outlive both conversions. A
  // failed copy leaves both results null and ends as kNotPolygon below.
  host::BaseObject* inTemporary = copy ? temporary->InsertObject(std::move(copy)) : nullptr;
  std::unique_ptr<host::BaseObject> resultA = inTemporary ? CurrentState(*inTemporary, *temporary) : nullptr;
  std::unique_ptr<host::BaseObject> resultB = inTemporary ? CurrentState(*inTemporary, document) : nullptr;

  const host::PolygonObject* mesh = AsPolygonObject(resultB);
  if (mesh == nullptr) {
    host::ConsolePrint(kNotAPolygonMeshError);
    return DistributionMode::kNotPolygon;
  }
  if (mesh->GetPointCount() < 3) return DistributionMode::kTooFewPoints;

  // The count must be set before ReadSelection, which sizes and fills its flags by it.
  r_mesh.polygonCount = mesh->GetPolygonCount();
  r_mesh.filtersBySelection = ReadSelection(settings, data, document, r_mesh);
  r_mesh.matrix = mesh->GetMl();
  r_mesh.points.Clear();
  // Without its points the mesh gets no triangles either: no plant stands on points it does not have.
  if (!r_mesh.points.Resize(mesh->GetPointCount())) return DistributionMode::kMesh;
  std::copy(mesh->Points().begin(), mesh->Points().end(), r_mesh.points.begin());
  const host::PolygonObject* areaMesh = AsPolygonObject(resultA);
  // The polygons of B index these points, so A serves only with the same number of points; with 8
  // points in A and 10 in B, the areas come from B.
  const bool areasOnA = areaMesh != nullptr && areaMesh->GetPointCount() == mesh->GetPointCount();
  const host::PointList& areaPoints = areasOnA ? areaMesh->Points() : mesh->Points();
  r_mesh.triangles = TriangulateWeighted(mesh->Polygons(), areaPoints, mesh->GetPointCount());
  return DistributionMode::kMesh;
}

}  // namespace verdanix::flower
