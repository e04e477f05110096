// The defaults of a new rock: version stamp, smooth shading, the settings of the parameter rows and the two
// default curves.
#include <cstdint>
#include <memory>
#include <numbers>

#include "host/data_types.h"
#include "host/spline_data.h"
#include "host/tags.h"
#include "rock/rock.h"
#include "rock/rock_param_table.h"
#include "rock/rock_params.h"
#include "shared/data_version.h"

namespace verdanix {
namespace {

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

  for (const RockParam& row : RockParams()) {
    if (row.source == RockParamSource::kInitialiser) WriteParamValue(data, row);
  }

  std::unique_ptr<host::SplineData> curve = host::AllocCustomDataOf<host::SplineData>();
  if (!curve) return false;
  ShapeDetailCurve(*curve);
  data.SetCustomData(ROCK_DETAIL_SPLINE, *curve);
  ShapeProfileCurve(*curve);
  data.SetCustomData(ROCK_PROFILE_SPLINE, *curve);
  return true;
}

}  // namespace verdanix
