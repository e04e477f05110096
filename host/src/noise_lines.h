// Noise along lines: runs of points that share two coordinates and vary along the third (a tree's leaf
// noise samples nearly all come so) read per-octave tables of the lattice values along that axis, kept per
// thread across calls, instead of hashing every cell corner of every sample. Every value is computed with
// the one-at-a-time sampler's operations in its order, so each sample is the same to the bit.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "host/noise.h"

namespace host::noise_detail {

// Line tables kept per thread: enough for the three kinds of line of a leaf's surface samples at every
// octave of a usual count, plus those of the other calls in between.
constexpr int kLineTableSlots = 32;
// Line kinds (axis and fixed coordinates) one call gathers its points by.
constexpr int kLineKindsPerCall = 4;
// A kind of fewer points than this is sampled with the scattered points: looking its tables up would cost
// more than it saves.
constexpr std::size_t kMinPointsForTables = 64;
constexpr int kMaxOctaveSteps = static_cast<int>(kNoiseMaxOctaves) + 1;
// Lattice points along an axis before it repeats.
constexpr std::uint32_t kLinePoints = 256;
// A kind of fewer points than this reads tables only where they are kept already: filling new ones, every
// lattice point of the line, would cost more than sampling its points scattered.
constexpr std::size_t kMinPointsForNewTables = kLinePoints;

inline double Coordinate(const Vector& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

inline bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

inline bool Finite(const Vector& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Whether q lies on the line along `axis` through p: the other two coordinates the same, bit for bit.
inline bool SameLine(const Vector& p, const Vector& q, int axis) {
  return (axis == 0 || SameBits(p.x, q.x)) && (axis == 1 || SameBits(p.y, q.y)) && (axis == 2 || SameBits(p.z, q.z));
}

// Everything the values of one line table depend on: the seed, the octave's salt, the axis, the cells of
// the two fixed axes and the fades of those mixed into the table, and the time cells. Plain data, set
// field by field where it is made (value-initialised first).
struct LineIdentity {
  std::uint32_t seed;
  std::uint32_t salt;
  int axis;
  std::uint32_t cells[3];      // the fixed axes' cells (the axis's own is unused)
  double fades[3];             // the fades of the fixed axes before the axis (others unused, 0)
  std::uint32_t timeCells[2];  // the second only with two time cells
  int timeCellCount;

  using Key = std::array<std::uint64_t, 4>;
  Key PackedKey() const;
};

// The lattice along one line for one octave: per lattice point p of the axis and time cell, the lattice
// values of the corners of the fixed axes after the axis in the mixing order (x, then y, then z), already
// mixed along those before it: 4, 2 or 1 values for a line along x, y or z. Filled in full when taken.
// The values of one point lie side by side, as many as the line has (1 to 8), so that a line of fewer
// values writes, and keeps in memory, only the front of its room.
struct LineTable {
  static constexpr int kMaxStride = 8;  // values per point at most: 4 values of 2 time cells
  LineIdentity identity;
  LineIdentity::Key key;
  // The hash chains' steps before the axis's own, the same for every point of the line: after the x step
  // (by x corner) for a line along y, after the x and y steps (by x and y corner) for a line along z.
  std::uint32_t prefixes[2][2];
  std::uint64_t epoch;  // the cache's epoch when it was last handed out
  int strideShift;      // the values per point, as a power of 2
  double values[kLinePoints * kMaxStride];

  // The values of lattice point p.
  double* Point(std::uint32_t p) { return values + (p << strideShift); }
  const double* Point(std::uint32_t p) const { return values + (p << strideShift); }
};

// LineTable::strideShift of a line along `axis` over `timeCellCount` time cells.
constexpr int LineStrideShift(int axis, int timeCellCount) {
  return (axis == 0 ? 2 : axis == 1 ? 1 : 0) + (timeCellCount == 2 ? 1 : 0);
}

// Points of one call gathered to be sampled together (indices into its positions, and for the points of a
// line their coordinate along it, read side by side); a full list is sampled and emptied. Of a fixed size,
// so that sampling never allocates.
constexpr std::size_t kPointListCapacity = 4096;
struct PointList {
  std::uint32_t indices[kPointListCapacity];
  double coordinates[kPointListCapacity];
  std::size_t count;

  bool Full() const { return count == kPointListCapacity; }
  std::span<const std::uint32_t> Span() const { return {indices, count}; }
};

// What each thread keeps: the line tables, and the point lists of one call. Made without filling it, so
// that a thread's memory holds only the pages of the tables and list entries it has written: the slots are
// taken in order, and the first `filled` of them hold tables.
struct LineTableCache {
  LineTable slots[kLineTableSlots];
  int filled;
  int nextVictim;
  // Counts the kinds sampled; a slot handed out in the current epoch is not taken over.
  std::uint64_t epoch;
  PointList kindPoints[kLineKindsPerCall];
  PointList scatteredPoints;
};

// What one line kind reads at one octave: the identity of its table and the fixed axes' fades at the
// octave's frequency.
struct OctaveLine {
  LineIdentity identity;
  LineIdentity::Key key;
  double fades[3];
};

}  // namespace host::noise_detail

namespace host {

// The points of one SampleMany call gathered to be sampled together: per line kind (axis and fixed
// coordinates) the points on it, read through one table per octave, and the points off lines (or of kinds
// too few for new tables), sampled eight or four at a time.
struct [[gnu::visibility("hidden")]] Noise::Batch {
  struct Kind {
    int axis;
    Vector fixed;
    noise_detail::PointList* points;
  };

  Batch(const Noise& noise, const Octaves& octaves, bool twoDimensional, bool absolute,
        std::span<const Vector> positions, std::span<double> r_values);
  // Gathers every point of the call: a point on the line of a kind with that kind, a point with the next
  // one on a line through it with a new kind, any other finite point with the scattered points. A point
  // that is not finite gives the centre.
  void AddAll();
  // Samples the points added and not yet sampled.
  void SampleAll();
  // Samples the points at the coordinates `along` on the line along `axis` through `fixed` (whose two
  // fixed coordinates are finite) into the call's values, in their order, through the line's tables. False,
  // with nothing sampled, for a line of too few points for new tables whose tables are not kept.
  bool SampleLine(int axis, const Vector& fixed, std::span<const double> along);

 private:
  // AddAll eight points at a time: each goes to the first kind whose line holds it, compared in vectors;
  // the others one by one.
  void AddAllEightAtATime();
  // Adds point i as AddAll does. `r_last` is the place of the kind the point before went to, and becomes
  // that of point i's kind.
  void AddOne(std::size_t i, int& r_last);
  // Adds the finite point i to the scattered points.
  void AddScattered(std::size_t i);
  // Adds point i, whose coordinate along the kind's line is `coordinate`, to `kind`.
  void AddToKind(Kind & kind, std::size_t i, double coordinate) {
    noise_detail::PointList& points = *kind.points;
    if (points.Full()) SampleKind(kind);
    points.indices[points.count] = static_cast<std::uint32_t>(i);
    points.coordinates[points.count] = coordinate;
    ++points.count;
  }
  // The place of a kind whose line holds the finite point p, searched from `first` on, or -1.
  int KindHolding(const Vector& p, int first) const;
  // The place of a new kind, of the line along `axis` through p: a free place or that of the oldest, whose
  // points are sampled first.
  int NewKind(int axis, const Vector& p);
  void SampleKind(Kind & kind);
  void SampleScattered();
  // The scattered `points` eight at a time.
  void SampleInGroups(std::span<const std::uint32_t> points);
  // The same with the hash chains' first two steps read through `chains`.
  template <typename Chains>
  void SampleInGroupsWith(const Chains& chains, std::span<const std::uint32_t> points);
  // Samples the points of `kind` with the scattered points.
  void ScatterKind(Kind & kind);
  // A group of points fills this many lanes of the vector samplers.
  static constexpr std::size_t kGroupLanes = 8;
  // Samples the points of `kind` without tables, eight at a time: the fixed axes' cells, fades and hash
  // steps are worked out once per octave, only the axis along the line per point.
  template <int AXIS>
  void SampleOnLineEightByEight(const Kind& kind);
  // The table of `line` kept in the thread's cache, or nullptr.
  noise_detail::LineTable* Kept(const noise_detail::OctaveLine& line);
  // The table of `line` in the thread's cache; a new one takes over the oldest slot not handed out in this
  // epoch and is filled.
  noise_detail::LineTable& Acquire(const noise_detail::OctaveLine& line);
  // What the points of `kind` read at octave o.
  noise_detail::OctaveLine LineOf(const Kind& kind, int o) const;
  // Fills lattice point p of `table`.
  void Fill(noise_detail::LineTable & table, std::uint32_t p) const;
  // The tables of every octave of the line of `kind` into r_lines and r_tables, for `count` points on it;
  // false where there are too few points for new tables and the tables are not kept.
  bool TakeTables(const Kind& kind, std::size_t count, noise_detail::OctaveLine* r_lines,
                  noise_detail::LineTable** r_tables);
  // The points on the line along `axis` at `coordinates` through the tables; the value of point k goes to
  // the call's value indices[k], or k without indices.
  struct LinePoints {
    const double* coordinates;
    const std::uint32_t* indices;
    std::size_t count;
  };
  void SampleAlong(int axis, const noise_detail::OctaveLine* lines, noise_detail::LineTable* const* tables,
                   const LinePoints& points);
  template <int AXIS>
  void SampleOneByOne(const noise_detail::OctaveLine* lines, noise_detail::LineTable* const* tables,
                      const LinePoints& points);
  template <int AXIS>
  void SampleEightByEight(const noise_detail::OctaveLine* lines, noise_detail::LineTable* const* tables,
                          const LinePoints& points);
  // Point i of the call, z set to 0 for two-dimensional noise.
  Vector At(std::size_t i) const {
    Vector p = positions_[i];
    if (twoDimensional_) p.z = 0.0;
    return p;
  }

  const Noise& noise_;
  const Octaves& octaves_;
  bool twoDimensional_;
  bool absolute_;
  std::span<const Vector> positions_;
  std::span<double> r_values_;
  noise_detail::LineTableCache& cache_;
  Kind kinds_[noise_detail::kLineKindsPerCall];
  int kindCount_ = 0;
  int nextKind_ = 0;
};

}  // namespace host
