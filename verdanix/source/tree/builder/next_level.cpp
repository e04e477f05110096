#include "portable_math/portable_math.h"
#include "tree/builder/next_level.h"

#include <algorithm>
#include <cmath>

#include "shapeworks_client.h"
#include "tree/builder/bitwise_equal.h"
#include "tree/builder/build_start.h"

namespace verdanix {
namespace {

// The up vector of the curve frames on a branch: the branch frame's third axis blended toward +Y.
host::Vector CurveUp(const host::Matrix& branchFrame, double upAlign) {
  return shapeworks::LerpVector(branchFrame.zAxis, {0.0, 1.0, 0.0}, upAlign);
}

// Directions along all points of the level, with the last point of every branch taking the direction
// of the point before it, so that no direction spans from one branch to the next.
host::VectorArray BranchDirections(const host::VectorArray& points, std::int32_t pointsPerBranch) {
  host::VectorArray directions = shapeworks::PolylineDirections(points);
  if (directions.Count() != points.Count()) return host::VectorArray{};
  for (std::int64_t b = pointsPerBranch - 1; b < directions.Count(); b += pointsPerBranch) {
    if (b > 0) directions[b] = directions[b - 1];
  }
  return directions;
}

}  // namespace

host::IntArray ChildPointIndices(std::int32_t pointsPerBranch, std::int32_t childCount, double childStart,
                                 std::int32_t tipGap, double distribution) {
  host::IntArray indices;
  const std::int32_t p = pointsPerBranch;
  const std::int32_t last = p - std::clamp(tipGap, 0, p - 2) - 1;
  const double pf = static_cast<float>(p);
  const double exponent = std::max(0.0, distribution);
  const host::FloatArray t = shapeworks::LinspaceFloat(0.0, 1.0, childCount);
  indices.Reserve(t.Count());
  for (double tk : t) {
    indices.Append(PointIndex(childStart * pf + portable::Pow(tk, exponent) * (1.0 - childStart) * pf, last));
  }
  return indices;
}

LevelAttachments PlaceNextLevel(const BuilderSettings& settings, const LevelPass& pass,
                                std::int32_t nextCount) {
  const LevelSettings& l = pass.params;
  const std::int32_t p = pass.pointsPerBranch;
  LevelAttachments next;
  next.siblingCount = l.childCount;
  const std::int32_t c = l.childCount;
  if (nextCount <= 0 || c <= 0) return next;
  const host::IntArray indices = ChildPointIndices(p, c, l.childStart, l.childTipGap, l.childDistribution);
  if (indices.Count() != c) return next;
  if (!next.points.Reserve(nextCount) || !next.restPoints.Reserve(nextCount) ||
      !next.frames.Reserve(nextCount) || !next.restFrames.Reserve(nextCount)) {
    return next;
  }

  const bool followCurve = l.childFollowCurve;
  const bool keepOrientation = settings.wind.keepChildOrientation;
  host::VectorArray ownDirections, restDirections;
  if (followCurve) {
    restDirections = BranchDirections(pass.restBranchPoints, p);
    if (restDirections.Empty()) return next;
    // The animated version's directions are only read when its own frames are kept, and only differ
    // from the rest version's when its points do.
    if (!keepOrientation && !BitwiseEqual(pass.branchPoints, pass.restBranchPoints)) {
      ownDirections = BranchDirections(pass.branchPoints, p);
      if (ownDirections.Empty()) return next;
    }
  }
  const host::VectorArray& directions = ownDirections.Empty() ? restDirections : ownDirections;
  host::Vector up, restUp;
  for (std::int32_t j = 0; j < nextCount; ++j) {
    const std::int32_t parent = j / c;
    const std::int32_t child = j % c;
    const std::int64_t b = std::int64_t{parent} * p + indices[child];
    next.points.Append(pass.branchPoints[b]);
    next.restPoints.Append(pass.restBranchPoints[b]);
    const host::Matrix& frame = pass.branchFrames[parent];
    const host::Matrix& restFrame = pass.restBranchFrames[parent];
    if (followCurve) {
      // Each point's frame looks along the parent's polyline there.
      if (child == 0) {
        restUp = CurveUp(restFrame, l.upAlign);
        if (!keepOrientation) up = CurveUp(frame, l.upAlign);
      }
      const host::Matrix restCurve = shapeworks::MatrixFromDirection(restDirections[b], restUp);
      const bool sameCurve = keepOrientation || (BitwiseEqual(directions[b], restDirections[b]) &&
                                                 BitwiseEqual(up, restUp));
      next.frames.Append(sameCurve ? restCurve : shapeworks::MatrixFromDirection(directions[b], up));
      next.restFrames.Append(restCurve);
    } else {
      next.frames.Append(keepOrientation ? restFrame : frame);
      next.restFrames.Append(restFrame);
    }
  }
  next.branchCount = nextCount;
  return next;
}

}  // namespace verdanix
