// Smooth shading as the host shows it: an object with a phong tag is shaded with normals averaged over
// the faces around each point, except across edges whose faces meet at more than the tag's limit angle
// (when the limit is on). The normals are in world space, each a unit vector; a point outside every
// face, or with faces of no area, takes (0, 1, 0).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/objects.h"

namespace vxhost {

struct Smoothing {
  bool smooth = false;
  // The largest angle (radians) between two faces that still shade smoothly across their edge; none: any.
  std::optional<double> limitAngle;
};

// The phong tag of the mesh itself, else of `owner` (the scene object it belongs to); no tag: flat.
Smoothing SmoothingOf(const host::PolygonObject& geometry, const host::BaseObject* owner);

// The normals of a smooth mesh without a limit angle: one per point, the unit sum of the area-weighted
// normals of the faces around it. They are made a run of points at a time, so that a writer holds no more
// than a run's: each run adds up only the polygons from the first to the last that touch its points
// (meshes keep a part's points and polygons together, so those are few).
class PointNormals {
 public:
  PointNormals(const host::PolygonObject& geometry, const host::Matrix& world, std::int64_t pointsPerRun);

  // The normals of points [run * pointsPerRun, ...) up to the end of the run or of the points, in
  // `r_normals`; not finite when the placing matrix is not.
  void Run(std::int64_t run, std::vector<host::Vector>& r_normals) const;

 private:
  const host::PolygonObject& geometry_;
  host::Matrix toWorld_;
  std::int64_t pointsPerRun_;
  struct PolygonRange {
    std::int32_t first = 0;
    std::int32_t last = -1;  // less than first: no polygon touches the run
  };
  std::vector<PolygonRange> runs_;
};

// The normals of a smooth mesh whose phong tag limits the angle: each corner averages only the faces
// around its point that meet its own face within the limit; equal normals are kept once.
class CornerNormals {
 public:
  CornerNormals(const host::PolygonObject& geometry, const host::Matrix& world, double limitAngle);

  // Not finite when the placing matrix is not.
  const std::vector<host::Vector>& Values() const { return values_; }
  // The normal `corner` (0 to 3) of `polygon` takes, counted from 0.
  std::int64_t ValueOf(std::int32_t polygon, int corner) const {
    return cornerValues_[4 * static_cast<std::size_t>(polygon) + static_cast<std::size_t>(corner)];
  }

 private:
  std::vector<host::Vector> values_;
  std::vector<std::int32_t> cornerValues_;  // 4 per polygon
};

}  // namespace vxhost
