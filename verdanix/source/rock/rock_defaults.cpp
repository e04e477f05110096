// The defaults of a new rock: version stamp, smooth shading, the settings in their fixed order and the two
// default curves.
#include <cstdint>
#include <memory>
#include <numbers>

#include "host/data_types.h"
#include "host/spline_data.h"
#include "host/tags.h"
#include "rock/rock.h"
#include "rock/rock_params.h"
#include "shared/data_version.h"

namespace verdanix {
namespace {

struct FloatDefault {
  std::int32_t id;
  double value;
};

// In the order they are written; the shrink is written twice, both times 0.
constexpr FloatDefault kFloatDefaults[] = {
    {ROCK_SHAPE_NOISE_SCALE, 100.0},
    {ROCK_DETAIL_NOISE_SCALE, 50.0},
    {ROCK_FINE_NOISE_SCALE, 25.0},
    {ROCK_SHAPE_STRENGTH, 20.0},
    {ROCK_DETAIL_STRENGTH, 3.0},
    {ROCK_FINE_STRENGTH, 4.0},
    {ROCK_DETAIL_OCTAVES, 5.0},
    {ROCK_SHRINK, 0.0},
    {ROCK_SCALE_X, 3.0},
    {ROCK_SCALE_Y, 1.0},
    {ROCK_SCALE_Z, 2.0},
    {ROCK_DETAIL_RANGE_MIN, 0.0},
    {ROCK_DETAIL_RANGE_MAX, 1.0},
    {ROCK_DETAIL_SPLINE_START, 0.0},
    {ROCK_SHRINK, 0.0},
    {ROCK_SHAPE_NOISE_OFFSET, 55.0},
    {ROCK_DETAIL_NOISE_OFFSET, 0.0},
    {ROCK_LEAN, 0.0},
    {ROCK_LEAN_ANGLE, 0.0},
    {ROCK_PROFILE_STRENGTH, 1.0},
    {ROCK_SIZE, 100.0},
    {ROCK_TAPER, 0.0},
    {ROCK_Y_OFFSET, 0.0},
};

constexpr std::int32_t kKnotFlags = 5;

struct Knot {
  double x;
  double y;
};

// The detail factor over the detail noise: none below 0.25, rising in two steps to 0.9 at 0.75.
constexpr Knot kDetailKnots[] = {{0.25, 0.0}, {0.4, 0.1}, {0.5, 0.55}, {0.65, 0.55}, {0.75, 0.9}};

void ShapeDetailCurve(host::SplineData& curve) {
  curve.ResetToLine(2);
  curve.FlattenEndTangents(true, true);
  for (const Knot& knot : kDetailKnots) curve.InsertKnot(knot.x, knot.y, kKnotFlags);
}

// A level profile: every height keeps its full width.
void ShapeProfileCurve(host::SplineData& curve) {
  curve.ResetToLevel(2);
  curve.FlattenEndTangents(true, true);
  curve.DeleteKnot(0);
  curve.InsertKnot(0.0, 1.0, kKnotFlags);
}

}  // namespace

bool Rock::InitDefaults(host::BaseObject* op) {
  if (op == nullptr) return false;
  host::BaseContainer& data = op->Data();
  data.SetInt32(ID_DATA_VERSION, DATA_VERSION);

  host::BaseTag* phong = host::MakePhongTag(*op);
  phong->Data().SetBool(host::HOST_PHONG_ANGLE_LIMIT, false);
  phong->Data().SetFloat(host::HOST_PHONG_ANGLE, std::numbers::pi);

  data.SetInt32(ROCK_EDITOR_SUBDIVISION, 1);
  data.SetInt32(ROCK_RENDER_SUBDIVISION, 10);
  data.SetInt32(ROCK_SEED, 1234);
  for (const FloatDefault& entry : kFloatDefaults) data.SetFloat(entry.id, entry.value);

  std::unique_ptr<host::SplineData> curve = host::AllocCustomDataOf<host::SplineData>();
  if (!curve) return false;
  ShapeDetailCurve(*curve);
  data.SetCustomData(ROCK_DETAIL_SPLINE, *curve);
  ShapeProfileCurve(*curve);
  data.SetCustomData(ROCK_PROFILE_SPLINE, *curve);
  return true;
}

}  // namespace verdanix
