// The rock builder: a sphere primitive polygonised in a scratch document, then every point moved through
// a fixed sequence of steps (shift, taper, lean and profile, shape noise, shrink, detail and fine noise,
// axis scales, size). Every noise value comes from one noise object seeded with the rock's seed.
#include "portable_math/portable_math.h"
#include "rock/rock_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "host/array.h"
#include "host/document.h"
#include "host/mesh_command.h"
#include "host/messages.h"
#include "host/noise.h"
#include "host/param_value.h"
#include "host/plugin_objects.h"
#include "host/sphere_primitive.h"
#include "host/spline_data.h"
#include "rock/distinct_values.h"
#include "rock/rock.h"
#include "rock/rock_param_table.h"
#include "rock/rock_params.h"
#include "shapeworks_client.h"
#include "shared/build_noise.h"
#include "shared/curve_values.h"

namespace verdanix {
namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr std::int32_t kSphereRadius = 100;
constexpr std::int32_t kSegmentsPerSubdivision = 10;
constexpr double kSphereBottom = -100.0;
constexpr double kSphereTop = 100.0;
constexpr double kShift = 100.0;
constexpr double kTaperRangeStart = -150.0;
constexpr double kTaperRangeEnd = 150.0;
constexpr double kLeanRangeEnd = 200.0;
constexpr double kShapeOctaves = 5.0;
constexpr double kSizeUnit = 0.005;
constexpr std::int32_t kDetailNoise = 12;
constexpr std::int32_t kFineNoise = 21;
constexpr std::int32_t kShapeNoise = 27;

// range(v, a, b): where v lies between a and b, held to [0, 1].
double Range(double v, double a, double b) { return shapeworks::MapRangeClamped(v, a, b, 0.0, 1.0); }

// A position divided by a noise size: multiplied by its reciprocal, or by 0 for a size of 0.
host::Vector Scaled(const host::Vector& p, double size) { return p * (size == 0.0 ? 0.0 : 1.0 / size); }

// A copy of the curve held by parameter `id` of the object, read through the object's parameter access;
// none when it cannot be read or holds no curve.
std::optional<host::SplineData> ReadCurve(host::BaseObject& op, std::int32_t id) {
  host::ParamValue value;
  if (!host::GetObjectParameter(op, host::DescId{id, host::ID_HOST_SPLINE_DATA, 0}, value)) return std::nullopt;
  const auto* curve = static_cast<const host::SplineData*>(value.GetCustomData(host::ID_HOST_SPLINE_DATA));
  if (curve == nullptr) return std::nullopt;
  return *curve;
}

// The points are moved a row at a time: the noise positions of a row are laid out, sampled in one call,
// then applied. A row is small enough that its working arrays stay in cache and cost no memory to speak of.
constexpr std::size_t kRowLength = 1024;

// Room for the rows of a build of `n` points: a row at most, no more than the build has.
struct NoiseRow {
  explicit NoiseRow(std::size_t n) : at(std::min(kRowLength, n)), value(std::min(kRowLength, n)) {}

  std::vector<host::Vector> at;
  std::vector<double> value;
};

// `step(first, count)` for the rows of `n` points in order.
template <typename Step>
void ForEachRow(std::size_t n, Step step) {
  for (std::size_t first = 0; first < n; first += kRowLength) step(first, std::min(kRowLength, n - first));
}

// The noise of `type` at the first `count` positions of the row (3D, time 0, no folding, filtering or
// period); 0 without the library.
void Sample(const BuildNoise& noise, std::int32_t type, double octaves, NoiseRow& row, std::size_t count) {
  noise.SampleMany(type, std::span(row.at).first(count), 0.0, octaves, std::span(row.value).first(count));
}

// Moves `p` by `amount` along normal `i` when the library gave one.
void MoveAlong(host::Vector& p, const shapeworks::VectorArray& normals, std::int64_t i, double amount) {
  if (i < normals.Count()) p = p + normals[i] * amount;
}

// The profile factor of every sphere point, (curve(height) - 1) * strength + 1, or 1 without a curve. The
// sphere's mirror-image points share their heights, so the curve is evaluated once per distinct height, a
// row of distinct heights at a time. The arrays are host arrays, whose large blocks the host keeps for the
// next build (fresh pages would be cleared by the system on every build).
class ProfileFactors {
 public:
  ProfileFactors(const host::PointList& q, const std::optional<host::SplineData>& curve, double strength) {
    if (!curve) return;
    // The sphere has about one distinct height in seven or eight points.
    DistinctValues heights(q.size() / 6);
    if (!placeOf_.ResizeForOverwrite(static_cast<std::int64_t>(q.size()))) {
      complete_ = false;
      return;
    }
    for (std::size_t i = 0; i < q.size(); ++i) placeOf_[static_cast<std::int64_t>(i)] = heights.PlaceOf(q[i].y);
    const std::span<const double> distinct = heights.Values();
    if (!heights.Complete() || !factors_.ResizeForOverwrite(static_cast<std::int64_t>(distinct.size()))) {
      complete_ = false;
      return;
    }
    std::vector<double> at(std::min(kRowLength, distinct.size()));
    ForEachRow(distinct.size(), [&](std::size_t first, std::size_t count) {
      for (std::size_t k = 0; k < count; ++k) at[k] = Range(distinct[first + k], kSphereBottom, kSphereTop);
      const std::span<double> factors = factors_.Span().subspan(first, count);
      CurveValues(*curve, std::span(at).first(count), factors);
      for (double& factor : factors) factor = (factor - 1.0) * strength + 1.0;
    });
  }

  // Whether the host gave the memory the factors need.
  bool Complete() const { return complete_; }
  double Of(std::size_t i) const {
    return placeOf_.Empty() ? 1.0 : factors_[placeOf_[static_cast<std::int64_t>(i)]];
  }

 private:
  host::HostArray<std::uint32_t> placeOf_;  // per point, the place of its height among the distinct ones
  host::FloatArray factors_;                // per distinct height
  bool complete_ = true;
};

std::unique_ptr<host::PolygonObject> PolygonisedSphere(std::int32_t subdivision) {
  std::unique_ptr<host::BaseObject> sphere = host::AllocSpherePrimitive();
  sphere->Data().SetInt32(host::HOST_SPHERE_TYPE, host::HOST_SPHERE_TYPE_HEXAHEDRON);
  sphere->Data().SetInt32(host::HOST_SPHERE_RADIUS, kSphereRadius);
  sphere->Data().SetInt32(host::HOST_SPHERE_SEGMENTS, ClampRockSubdivision(subdivision) * kSegmentsPerSubdivision);

  host::BaseDocument scratch;
  host::ModelingCommandData command;
  command.document = &scratch;
  command.object = scratch.InsertObject(std::move(sphere));
  if (!host::SendModelingCommand(host::HOST_POLYGONIZE_COMMAND, command) || command.result.empty()) return nullptr;
  if (command.result.front()->GetType() != host::HOST_POLYGON_OBJECT) return nullptr;
  return std::unique_ptr<host::PolygonObject>(static_cast<host::PolygonObject*>(command.result.front().release()));
}

}  // namespace

std::int32_t ClampRockSubdivision(std::int32_t subdivision) {
  const ParamLimits& limits = *FindRockParam(ROCK_RENDER_SUBDIVISION)->limits;
  return std::clamp(subdivision, static_cast<std::int32_t>(limits.min), static_cast<std::int32_t>(limits.max));
}

RockShaper::RockShaper(const RockSettings& settings)
    : taper_(settings.taper),
      lean_(settings.lean),
      leanX_(portable::Cos(settings.leanAngle * kDegreesToRadians)),
      leanZ_(portable::Sin(settings.leanAngle * kDegreesToRadians)) {}

// Without a taper or a lean (as by default), a finite height's range is not looked up: the range lies in
// [+0, 1], so the taper's factor is exactly 1 and the lean's offset a zero of the lean's sign, as computed.
host::Vector RockShaper::Shape(const host::Vector& spherePoint, double profileFactor) const {
  host::Vector p = spherePoint;
  p.y = p.y + kShift;
  const bool finiteHeight = std::isfinite(p.y);
  if (taper_ != 0.0 || !finiteHeight) {
    const double t = Range(p.y, kTaperRangeStart, kTaperRangeEnd);
    p.y = ((t - 1.0) * taper_ + 1.0) * p.y;
  }
  const double f = lean_ != 0.0 || !finiteHeight ? Range(p.y, 0.0, kLeanRangeEnd) * lean_ : 0.0 * lean_;
  p.x = p.x * profileFactor + f * leanX_;
  p.z = p.z * profileFactor + f * leanZ_;
  return p;
}

std::unique_ptr<host::BaseObject> Rock::BuildGeometry(host::BaseObject& op) {
  const RockSettings s = ReadRockSettings(op.Data());
  const BuildNoise noise(host::AllocNoise(static_cast<std::uint32_t>(s.seed)));
  std::unique_ptr<host::PolygonObject> rock = PolygonisedSphere(s.renderSubdivision);
  if (!rock) return nullptr;
  host::PointList& q = rock->Points();
  const std::size_t n = q.size();
  NoiseRow row(n);
  NoiseRow fineRow(n);

  // A host array, whose block the host keeps for the next build.
  host::FloatArray detailFactor;
  if (!detailFactor.ResizeForOverwrite(static_cast<std::int64_t>(n))) return nullptr;
  std::fill(detailFactor.begin(), detailFactor.end(), 1.0);
  if (const std::optional<host::SplineData> detailCurve = ReadCurve(op, ROCK_DETAIL_SPLINE)) {
    ForEachRow(n, [&](std::size_t first, std::size_t count) {
      for (std::size_t k = 0; k < count; ++k) row.at[k] = Scaled(q[first + k], s.detailNoiseScale);
      Sample(noise, kDetailNoise, s.detailOctaves, row, count);
      for (double& v : std::span(row.value).first(count)) {
        v = shapeworks::MapRangeClamped(v, 0.0, 1.0, s.detailSplineStart, 1.0);
      }
      CurveValues(*detailCurve, std::span(row.value).first(count), detailFactor.Span().subspan(first, count));
    });
  }

  {
    const ProfileFactors profileFactor(q, ReadCurve(op, ROCK_PROFILE_SPLINE), s.profileStrength);
    if (!profileFactor.Complete()) return nullptr;
    const shapeworks::VectorArray shapeNormals = shapeworks::VertexNormals(*rock);
    const RockShaper shaper(s);
    ForEachRow(n, [&](std::size_t first, std::size_t count) {
      // The noise positions are read in a pass of their own: read right after the shaping stored a point a
      // coordinate at a time, a point would wait for those stores.
      for (std::size_t k = 0; k < count; ++k) q[first + k] = shaper.Shape(q[first + k], profileFactor.Of(first + k));
      for (std::size_t k = 0; k < count; ++k) {
        const host::Vector& p = q[first + k];
        row.at[k] = Scaled({p.x, p.y + s.shapeNoiseOffset, p.z}, s.shapeNoiseScale);
      }
      Sample(noise, kShapeNoise, kShapeOctaves, row, count);
      for (std::size_t k = 0; k < count; ++k) {
        const double v = row.value[k];
        const double smooth = v < 0.0 ? 0.0 : v >= 1.0 ? 1.0 : (3.0 - 2.0 * v) * v * v;
        MoveAlong(q[first + k], shapeNormals, static_cast<std::int64_t>(first + k),
                  (smooth - 0.5) * 2.0 * s.shapeStrength);
      }
    });
  }

  const shapeworks::VectorArray detailNormals = shapeworks::VertexNormals(*rock);
  ForEachRow(n, [&](std::size_t first, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
      host::Vector p = q[first + k];
      MoveAlong(p, detailNormals, static_cast<std::int64_t>(first + k), -s.shrink);
      q[first + k] = p;
      row.at[k] = Scaled({p.x, p.y + s.detailNoiseOffset, p.z}, s.detailNoiseScale);
      fineRow.at[k] = Scaled(p, s.fineNoiseScale);
    }
    Sample(noise, kDetailNoise, s.detailOctaves, row, count);
    Sample(noise, kFineNoise, s.detailOctaves, fineRow, count);
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t i = first + k;
      host::Vector p = q[i];
      const double g = shapeworks::MapRangeClamped(row.value[k], s.detailRangeMin, s.detailRangeMax, 0.0, 1.0);
      const double detail = (s.detailStrength * detailFactor[static_cast<std::int64_t>(i)] * g - 0.5) * 2.0;
      MoveAlong(p, detailNormals, static_cast<std::int64_t>(i),
                (fineRow.value[k] - 0.5) * 2.0 * s.fineStrength + detail);

      p.x = p.x * s.scaleX;
      p.y = s.scaleY * p.y - s.yOffset;
      p.z = p.z * s.scaleZ;
      q[i] = (p * s.size) * kSizeUnit;
    }
  });

  host::SendObjectMessage(*rock, host::HOST_MSG_UPDATE);
  rock->SetName("Rock");
  return rock;
}

}  // namespace verdanix
