// The soundness every built flower mesh shares: finite points and polygon corners among the points.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "host/objects.h"

namespace verdanix::testing {

inline void ExpectSoundPolygons(const host::PolygonObject& mesh, const std::string& what) {
  for (const host::Vector& p : mesh.Points()) {
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << what;
  }
  const std::int32_t points = mesh.GetPointCount();
  for (const host::Polygon& q : mesh.Polygons()) {
    for (std::int32_t corner : {q.a, q.b, q.c, q.d}) ASSERT_TRUE(corner >= 0 && corner < points) << what;
  }
}

}  // namespace verdanix::testing
