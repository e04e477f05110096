// A record the geometry library registers beside its function table: entries that take many inputs in
// one call and give, for each input, the bits the table's entry of the same name gives. It is this host's
// own addition (docs/host.md); a library without it offers the table alone, and the client side then
// calls the table's entry once per input.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/array.h"
#include "host/math.h"

namespace shapeworks {

constexpr std::int32_t SHAPEWORKS_BATCH_LIB_VERSION = 2;
constexpr std::int32_t SHAPEWORKS_BATCH_LIB_SIZE = 32;
constexpr std::int32_t ID_SHAPEWORKS_BATCH_LIBRARY = 1034621;

// r_frames[i] = MatrixFromDirection(directions[i], ups[i]) for every i < count.
using MatricesFromDirectionsFn = void (*)(const host::Vector* directions, const host::Vector* ups, std::int64_t count,
                                          host::Matrix* r_frames);

// RingSweepB(path t, N, radius, taperAmount, taperExponent, frameBlend, frameAngle) written to r_points from
// (n + 1) N t on, for every t < count, path t being the n points of `paths` from n t on. False, nothing
// written, where RingSweepB gives nothing for these arguments.
using RingSweepsBFn = bool (*)(const host::Vector* paths, std::int64_t n, std::int64_t count, std::int32_t N,
                               double radius, double taperAmount, double taperExponent, double frameBlend,
                               double frameAngle, host::Vector* r_points);

// The arguments of ArcSweep that the strips of one batch share: N cross points, spines of `spinePoints`
// points, and the rest as ArcSweep takes them.
struct ArcStripArguments {
  std::int32_t N;
  std::int32_t spinePoints;
  const host::FloatArray* profile;
  double foldAngle;
  double fadeStart;
  double fadeEnd;
  double tipFactor;
  double sectionAngle;
  double profileAmount;
  bool centre;
};

// For every i < count, the spinePoints * N points of ArcSweep(spine i, N, widths[i], profile, foldAngle,
// fadeStart, fadeEnd, tipFactor, frames[i], sectionAngle, profileAmount, centre) written to r_points from
// point i * spinePoints * N on; spine i is the spinePoints points from spines + i * spinePoints. False, and
// nothing written, where ArcSweep gives no such grid (N < 1, fewer than two spine points).
using ArcSweepsFn = bool (*)(const ArcStripArguments& shared, const host::Vector* spines, const double* widths,
                             const host::Matrix* frames, std::int64_t count, host::Vector* r_points);

struct ShapeworksBatchLib {
  std::int32_t version;
  std::int32_t size;
  MatricesFromDirectionsFn MatricesFromDirections;
  RingSweepsBFn RingSweepsB;
  ArcSweepsFn ArcSweeps;
};

static_assert(sizeof(ShapeworksBatchLib) == SHAPEWORKS_BATCH_LIB_SIZE);
static_assert(offsetof(ShapeworksBatchLib, MatricesFromDirections) == 8);
static_assert(offsetof(ShapeworksBatchLib, RingSweepsB) == 16);
static_assert(offsetof(ShapeworksBatchLib, ArcSweeps) == 24);

}  // namespace shapeworks
