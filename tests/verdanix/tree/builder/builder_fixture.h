// Shared set-up of the tree builder tests: the libraries installed (shared/library_fixture.h) and a
// plain tree (straight trunk, no noise, wave, wind, bend or gravity) to change case by case.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/array.h"
#include "tree/builder/builder_settings.h"
#include "verdanix/shared/library_fixture.h"

namespace verdanix::testing {

class BuilderTest : public LibraryInstalledTest {};

inline LevelSettings PlainLevel() {
  LevelSettings l;
  l.childCount = 2;
  l.rotationStep = 90.0;
  l.length = 100.0;
  l.angle = 40.0;
  l.childStart = 0.5;
  l.radius = 2.0;
  l.waveLength = 2.0;
  l.bendExponent = 1.0;
  l.childDistribution = 1.0;
  l.angleFalloffExponent = 1.0;
  l.randomScale = 10.0;
  return l;
}

inline BuilderSettings PlainTree() {
  BuilderSettings s;
  s.clock.fps = 30.0;
  DetailSettings& d = s.detail;
  d.renderAllLevels = true;
  d.levelCount = 3;
  d.editLevel = 3;
  d.trunkSegments = 30;
  d.trunkSides = 8;
  d.trunkRenderDetail = 1;
  d.branchSegments = 10;
  d.branchSides = 5;
  d.branchRenderDetail = 1;
  d.leafPerSegment = 1;
  d.leafLengthSegments = 5;
  d.buildGeometry = true;
  d.buildAllowed = true;
  s.growth.growth = 1.0;
  s.growth.trunkPhase = 0.4;
  s.wind.strength = 1.0;
  s.wind.speed = 0.3;
  s.wind.force = 1.0;
  s.wind.amount = 1.0;
  s.wind.noiseScale = 200.0;
  s.wind.noiseOctaves = 1.0;
  s.wind.period = 200.0;
  s.wind.startLevel = 1;
  s.noise.seed = 5230;
  s.noise.noiseTypeEntry = 10295;
  s.noise.octaves = 2.0;
  s.noise.scaleFactor = 1.0;
  s.trunk.height = 500.0;
  s.trunk.childStart = 0.6;
  s.trunk.childCount = 5;
  s.trunk.childDistribution = 1.0;
  s.trunk.childFollow = 0.0;
  s.trunk.wavePositive = true;
  s.trunk.waveLength = 1.0;
  s.trunk.bendExponent = 2.0;
  s.allLevels.lengthScale = 1.0;
  s.allLevels.gravityExponent = 2.0;
  for (LevelSettings& l : s.levels) l = PlainLevel();
  return s;
}

// A case of the child point indices along a trunk or branch of `points` points: `count` children from
// `start`, the tip gap and the distribution exponent, and the indices they sit at.
struct IndexCase {
  std::int32_t points, count;
  double start;
  std::int32_t gap;
  double distribution;
  std::vector<std::int32_t> indices;
};

using ChildIndicesFunction = host::IntArray (*)(std::int32_t points, std::int32_t count, double start,
                                                 std::int32_t gap, double distribution);

// Each case through `indices`, which places the children along the trunk or a branch.
template <std::size_t kCases>
void ExpectIndexCases(ChildIndicesFunction indices, const IndexCase (&cases)[kCases]) {
  for (const IndexCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "points " << c.points << " count " << c.count << " start " << c.start
                                      << " gap " << c.gap << " distribution " << c.distribution);
    const host::IntArray got = indices(c.points, c.count, c.start, c.gap, c.distribution);
    ASSERT_EQ(got.Count(), static_cast<std::int64_t>(c.indices.size()));
    for (std::size_t k = 0; k < c.indices.size(); ++k) EXPECT_EQ(got[static_cast<std::int64_t>(k)], c.indices[k]) << k;
  }
}

inline bool Finite(const host::Vector& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace verdanix::testing
