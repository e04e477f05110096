// Many samples in one call: points on lines along one axis are gathered by line, wherever they stand in
// the call, and read the line tables (noise_lines.h); every other point is sampled eight at a time where
// the processor allows.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "host/lanes/eight.h"
#include "host/noise.h"
#include "noise_internal.h"
#include "noise_lines.h"

namespace host {
namespace {

using namespace noise_detail;

// SampleMany takes its samples eight at a time or along lines from this many on.
constexpr std::size_t kMinSamplesManyAtATime = 16;

// Whether a call of many samples has octaves to sum (`prepare` makes them); where not, its values are
// filled: with the centre, or with 0 without the library.
template <typename Prepare>
bool CallPrepared(Prepare prepare, std::span<double> r_values) {
  if (NoiseLibraryAvailable() && prepare()) return true;
  std::fill(r_values.begin(), r_values.end(), NoiseLibraryAvailable() ? 0.5 : 0.0);
  return false;
}

}  // namespace

bool Noise::EightAtATime() { return lanes::kHaveEight && lanes::Runs(lanes::kEight); }

void Noise::SampleMany(std::int32_t type, bool twoDimensional, std::span<const Vector> positions, double time,
                       double octaves, bool absolute, std::int32_t repeat, std::span<double> r_values) const {
  const std::size_t count = std::min(positions.size(), r_values.size());
  Octaves setup;
  if (!CallPrepared([&] { return PrepareOctaves(type, time, octaves, repeat, setup); }, r_values.first(count))) {
    return;
  }
  const auto at = [&](std::size_t i) {
    Vector p = positions[i];
    if (twoDimensional) p.z = 0.0;
    return p;
  };
  // Too few samples do not repay looking tables up, and the tables and lanes read the permutation's
  // lattice, which an unrepeating type has none of: those are sampled one at a time.
  if (count < kMinSamplesManyAtATime || setup.variant.unrepeating) {
    for (std::size_t i = 0; i < count; ++i) {
      const Vector p = at(i);
      r_values[i] = Finite(p) ? SampleOctaves(setup, p.x, p.y, p.z, absolute) : 0.5;
    }
    return;
  }
  Batch batch(*this, setup, twoDimensional, absolute, positions.first(count), r_values.first(count));
  batch.AddAll();
  batch.SampleAll();
}

void Noise::SampleAlongLine(std::int32_t type, bool twoDimensional, const Vector& through, int axis,
                            std::span<const double> along, double time, double octaves, bool absolute,
                            std::int32_t repeat, std::span<double> r_values) const {
  const std::size_t count = std::min(along.size(), r_values.size());
  Octaves setup;
  if (!CallPrepared([&] { return PrepareOctaves(type, time, octaves, repeat, setup); }, r_values.first(count))) {
    return;
  }
  // No line runs along another axis.
  if (axis < 0 || axis > 2) {
    std::fill(r_values.begin(), r_values.begin() + static_cast<std::ptrdiff_t>(count), 0.5);
    return;
  }
  const auto pointAt = [&](double coordinate) {
    Vector p = through;
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = coordinate;
    return p;
  };
  Vector fixed = pointAt(0.0);
  if (twoDimensional) fixed.z = 0.0;
  const bool fixedFinite = Finite(fixed);
  // Two-dimensional noise along z samples one point; a fixed coordinate that is not finite gives the centre.
  if ((twoDimensional && axis == 2) || !fixedFinite) {
    const double value = fixedFinite ? SampleOctaves(setup, fixed.x, fixed.y, fixed.z, absolute) : 0.5;
    std::fill(r_values.begin(), r_values.begin() + static_cast<std::ptrdiff_t>(count), value);
    return;
  }
  if (!setup.variant.unrepeating) {
    Batch batch(*this, setup, twoDimensional, absolute, {}, r_values.first(count));
    if (batch.SampleLine(axis, fixed, along.first(count))) return;
  }
  // Too few points for tables of their own (or an unrepeating type): they are sampled as the points they
  // are, a part at a time.
  constexpr std::size_t kPart = 256;
  Vector points[kPart];
  for (std::size_t start = 0; start < count; start += kPart) {
    const std::size_t part = std::min(kPart, count - start);
    for (std::size_t k = 0; k < part; ++k) points[k] = pointAt(along[start + k]);
    SampleMany(type, twoDimensional, std::span<const Vector>(points, part), time, octaves, absolute, repeat,
               r_values.subspan(start, part));
  }
}

}  // namespace host
