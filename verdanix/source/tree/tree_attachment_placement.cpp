/*
 * Supplies the steps the attachment blocks have in common: choosing and checking a list entry,
 * reading a polygon's frame, building turn, scale and size values, and inserting the finished
 * copy. The functions keep no state; randomness comes in as a drawn number or a seed, so callers
 * control the order of draws.
 */
#include "tree/tree_attachment_placement.h"

#include "host/console.h"
#include "shapeworks_client.h"
#include "shared/builder_operations.h"
#include "tree/tree_attachments.h"

namespace verdanix {
namespace {

constexpr double kSmallestGrowth = 0.3;
constexpr double kGrowthRampPower = 20.0;
constexpr double kGrowthRampSteps = 500.0;

constexpr double kRandomTurnDegrees = 360.0;

}  // namespace

host::Matrix RandomAttachmentRotation(double u, const host::Vector& rotation, const host::Vector& weight) {
  // Maps u from 0..1 to -360..360 degrees: u = 0.75 gives 0.25 * 2 * 360 = 180 degrees.
  const double turn = shapeworks::DegreesToRadians((u - 0.5) * 2.0 * kRandomTurnDegrees);
  // One turn is shared by all three axes. A weight of 0 leaves just the fixed angle, and a weight
  // of 1 adds the whole turn.
  const host::Matrix rx = host::RotX(shapeworks::Lerp(0.0, turn, weight.x) + shapeworks::DegreesToRadians(rotation.x));
  const host::Matrix ry = host::RotY(shapeworks::Lerp(0.0, turn, weight.y) + shapeworks::DegreesToRadians(rotation.y));
  const host::Matrix rz = host::RotZ(shapeworks::Lerp(0.0, turn, weight.z) + shapeworks::DegreesToRadians(rotation.z));
  return rx * ry * rz;
}

host::Matrix ScaleMatrix(double x, double y, double z) {
  host::Matrix m;
  m.xAxis = {x, 0.0, 0.0};
  m.yAxis = {0.0, y, 0.0};
  m.zAxis = {0.0, 0.0, z};
  return m;
}

PolygonFrame PolygonCentreAndNormal(const host::PolygonObject& mesh, std::int32_t index) {
  const host::Polygon& polygon = mesh.Polygons()[static_cast<std::size_t>(index)];
  const auto& p = mesh.Points();
  const auto at = [&](std::int32_t i) { return p[static_cast<std::size_t>(i)]; };
  PolygonFrame frame;
  frame.centre = (at(polygon.a) + at(polygon.b) + at(polygon.c) + at(polygon.d)) * 0.25;
  // A quad crosses its two diagonals, d to b and a to c, which also works when it is not flat. A
  // triangle starts from a instead, giving the cross product of two of its edges.
  const host::Vector q = polygon.IsTriangle() ? at(polygon.a) : at(polygon.d);
  frame.normal = Normalised(host::Cross(at(polygon.b) - q, at(polygon.c) - at(polygon.a)));
  return frame;
}

const host::InExcludeData* AttachmentList(const host::BaseContainer& data, std::int32_t id) {
  return static_cast<const host::InExcludeData*>(data.GetCustomData(id, host::ID_HOST_INEXCLUDE_DATA));
}

AttachmentCheck CheckAttachment(const host::BaseObject* entry, const host::BaseObject& generator,
                                const char* refusalLine) {
  if (entry == nullptr) return AttachmentCheck::Missing;
  if (IsValidAttachment(entry, generator)) return AttachmentCheck::Usable;
  // Printed on each refused call, so callers leave their block at the first refusal to keep it to
  // one line.
  host::ConsolePrint(refusalLine);
  return AttachmentCheck::Refused;
}

ListEntry CheckedListEntry(const host::InExcludeData& list, std::int64_t index, const host::BaseObject& generator,
                           const char* refusalLine) {
  // The list must not be empty, because its count is the divisor; callers return early on an empty
  // one. With 3 entries, index 4 picks entry 1.
  host::BaseObject* entry = list.ObjectAt(static_cast<std::int32_t>(index % list.Count()), generator.GetDocument());
  return {entry, CheckAttachment(entry, generator, refusalLine)};
}

void PlaceCopy(std::unique_ptr<host::BaseObject> copy, const host::Matrix& m, host::BaseObject& result) {
  // A failed copy arrives as null and is dropped here, so callers can pass the result of copying
  // straight in.
  if (!copy) return;
  copy->SetMl(m);
  result.InsertUnder(std::move(copy));
}

host::FloatArray GrowthSizes(double growth, std::int32_t count, std::int32_t seed) {
  // Growth 0.5 becomes 0.3 + 0.5 * 0.7 = 0.65, and values outside 0..1 are held to the ends.
  const double held = shapeworks::MapRangeClamped(growth, 0.0, 1.0, kSmallestGrowth, 1.0);
  host::FloatArray sizes = shapeworks::PowerRamp(held, count, kGrowthRampPower, kGrowthRampSteps);
  // Without the shuffle, sizes would follow the ramp in copy order and show as a gradient over the
  // trunk.
  ShuffleValues(sizes, seed);
  return sizes;
}

}  // namespace verdanix
