// Splines as generators and list readers see them: the spline an object stands for, the length of one of
// its segments, and the spline sampler library, which places points evenly along a segment's length.
//
// Splines of this host run straight from point to point (see SplineObject::GetSplinePoint), so a
// segment's length is the sum of its spans, with the span back to the first point when it is closed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/math.h"
#include "host/objects.h"

namespace host {

// The spline `object` stands for: the object itself when it is a spline, the output of a generator when
// that is a spline, else nullptr.
const SplineObject* GetSplineForm(const BaseObject& object);
// The matrix that places the spline form of `object` in world space (the object's global matrix, times
// the output's own matrix for a generator's spline).
Matrix SplineFormMatrix(const BaseObject& object, const SplineObject& form);

// The spline-length measure.
class SplineLengthData {
 public:
  // Measures segment `segment` of `spline`; `flags` is accepted for the host's signature (0). False when
  // the segment does not exist.
  bool Init(const SplineObject& spline, std::int32_t segment, std::int32_t flags);
  // The segment's length, 0 before a successful Init.
  double GetLength() const { return length_; }

 private:
  double length_ = 0.0;
};

// The spline sampler library.
constexpr std::int32_t ID_HOST_SPLINE_SAMPLER_LIBRARY = 1019534;
// Initialisation flags of the sampler: positions along the length (2) and in world space (8). With both
// (10), the position at t is the point at t x length along the segment, the spline object's global
// matrix applied.
constexpr std::int32_t HOST_SPLINE_SAMPLER_UNIFORM = 2;
constexpr std::int32_t HOST_SPLINE_SAMPLER_GLOBAL = 8;

class SplineSampler {
 public:
  // Prepares the spline form of `object`, which must outlive the sampler. False when it has none.
  bool Init(const BaseObject& object, std::int32_t flags);
  bool IsClosed(std::int32_t segment) const;
  // The position at t in [0, 1] on `segment` (t clamped). Without the uniform flag, t runs evenly in the
  // point index as GetSplinePoint does; without the global flag the position is in the spline's own
  // space. `uniform` and `global` are the call's two option flags and must both hold for the init flags
  // to take effect. The zero vector for a segment that does not exist.
  Vector GetPosition(double t, std::int32_t segment, bool uniform, bool global) const;

 private:
  const SplineObject* form_ = nullptr;
  std::vector<Vector> points_;  // segment 0, in the spline's own space
  bool closed_ = false;
  std::int32_t flags_ = 0;
  Matrix matrix_;
};

// Whether the sampler library is present; while it is missing AllocSplineSampler gives nothing.
bool SplineSamplerLibraryAvailable();
void SetSplineSamplerLibraryAvailable(bool available);
std::unique_ptr<SplineSampler> AllocSplineSampler();

}  // namespace host
