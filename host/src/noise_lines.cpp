/*
 * Samples noise for a batch of points by sorting them into lines, reading each line's points
 * through cached lattice tables and hashing the rest corner by corner. Gathering assigns each
 * point to a line kind, to the scattered list, or directly to 0.5 when it is not finite. A kind is
 * sampled when its list fills up, when its place is needed, or at the end, and it may pass its
 * points on to the scattered list, which is why that list is emptied last. Tables and point lists
 * live in one cache per thread, so two batches gathering at once on a thread would overwrite each
 * other's lists. Results are written by point index, so the order of sampling does not affect the
 * output.
 */
#include "noise_lines.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>

#include "host/lanes/eight.h"
#include "host/thread_kept.h"
#include "noise_internal.h"

namespace host {
namespace noise_detail {

// Packs the identity into four words, so a lookup compares 32 bytes. Cells are masked to 8 bits as
// the permutation lookups mask them. For axis 2, fixed cells 3 and 5, and the single time cell 7,
// the second word is 0x0001000700050302. The third fade is left out because it is never mixed into
// a table.
LineIdentity::Key LineIdentity::PackedKey() const {
  return {seed | std::uint64_t{salt} << 32,
          static_cast<std::uint64_t>(axis) | std::uint64_t{cells[0] & 255u} << 8 |
              std::uint64_t{cells[1] & 255u} << 16 | std::uint64_t{cells[2] & 255u} << 24 |
              std::uint64_t{timeCells[0] & 255u} << 32 | std::uint64_t{timeCells[1] & 255u} << 40 |
              static_cast<std::uint64_t>(timeCellCount) << 48,
          std::bit_cast<std::uint64_t>(fades[0]), std::bit_cast<std::uint64_t>(fades[1])};
}

namespace {

// In storage the host keeps per thread (a thread_local with a destructor would be registered by an
// allocation, which ends the process when memory is short); made zeroed, so empty, on first use.
LineTableCache& ThreadLineTables() {
  LineTableCache* cache = ThreadKeptOf<LineTableCache>();
  // A failed allocation surfaces here as an exception, so constructing a Batch can throw.
  if (cache == nullptr) throw std::bad_alloc();
  return *cache;
}

}  // namespace
}  // namespace noise_detail

using namespace noise_detail;

namespace {

// The axis along which q lies from p when they share the other two coordinates bit for bit (x for the
// same point), -1 when they do not.
int LineAxis(const Vector& p, const Vector& q) {
  // Comparing bits keeps 0.0 and -0.0 apart, so such points count as lying on different lines.
  const bool x = SameBits(p.x, q.x), y = SameBits(p.y, q.y), z = SameBits(p.z, q.z);
  if (y && z) return 0;
  if (x && z) return 1;
  if (x && y) return 2;
  return -1;
}

// The cube of one time cell of a sample on a line from the values of its two lattice points, mixed in the
// one-at-a-time order: along x, y, z. `t` is the axis's fade, `fy` and `fz` the fixed y and z fades.
template <int AXIS>
double LineCube(const double* lo, const double* hi, int w, double t, double fy, double fz) {
  // Four values per time cell, stored at 2 * (y corner) + (z corner): l[c] and l[2 + c] are the
  // two y corners at z corner c. Nothing is mixed in yet, so all three mixes happen here.
  if constexpr (AXIS == 0) {
    const double* l = lo + 4 * w;
    const double* h = hi + 4 * w;
    double byZ[2];
    for (int c = 0; c < 2; ++c) byZ[c] = Mix(Mix(l[c], h[c], t), Mix(l[2 + c], h[2 + c], t), fy);
    return Mix(byZ[0], byZ[1], fz);
  } else if constexpr (AXIS == 1) {
    // The x mix is already in the table, leaving two values per time cell, one per z corner.
    const double* l = lo + 2 * w;
    const double* h = hi + 2 * w;
    return Mix(Mix(l[0], h[0], t), Mix(l[1], h[1], t), fz);
  } else {
    // Both x and y are already mixed in, so only the mix along z remains.
    return Mix(lo[w], hi[w], t);
  }
}

}  // namespace

Noise::Batch::Batch(const Noise& noise, const Octaves& octaves, bool twoDimensional, bool absolute,
                    std::span<const Vector> positions, std::span<double> r_values)
    : noise_(noise),
      octaves_(octaves),
      twoDimensional_(twoDimensional),
      absolute_(absolute),
      positions_(positions),
      r_values_(r_values),
      cache_(ThreadLineTables()) {
  // The list belongs to the thread, not to this batch, so entries left by an earlier call must be
  // dropped. The kinds' lists are emptied in NewKind instead.
  cache_.scatteredPoints.count = 0;
}

void Noise::Batch::AddAll() {
  if constexpr (lanes::kHaveEight) {
    if (EightAtATime()) {
      AddAllEightAtATime();
      return;
    }
  }
  int last = 0;
  for (std::size_t i = 0; i < positions_.size(); ++i) AddOne(i, last);
}

void Noise::Batch::AddOne(std::size_t i, int& r_last) {
  const Vector p = At(i);
  if (!Finite(p)) {
    r_values_[i] = 0.5;
    return;
  }
  int place = KindHolding(p, r_last);
  // A new kind is opened only when the next point shares a line with this one. A lone point, or
  // the last point of the call if no kind holds it, goes to the scattered list and leaves r_last
  // as it was.
  if (place < 0) {
    const int axis = i + 1 < positions_.size() ? LineAxis(p, At(i + 1)) : -1;
    if (axis < 0) {
      AddScattered(i);
      return;
    }
    place = NewKind(axis, p);
  }
  r_last = place;
  Kind& kind = kinds_[place];
  AddToKind(kind, i, Coordinate(p, kind.axis));
}

// Searches in a circle, so a run of points on one line is matched at the first try. With three
// kinds and first = 2 the order is 2, 0, 1.
int Noise::Batch::KindHolding(const Vector& p, int first) const {
  int place = first < kindCount_ ? first : 0;
  for (int n = 0; n < kindCount_; ++n) {
    if (SameLine(kinds_[place].fixed, p, kinds_[place].axis)) return place;
    if (++place == kindCount_) place = 0;
  }
  return -1;
}

int Noise::Batch::NewKind(int axis, const Vector& p) {
  const bool full = kindCount_ == kLineKindsPerCall;
  const int place = full ? nextKind_ : kindCount_++;
  Kind& kind = kinds_[place];
  // The old points must be sampled before the fields below are overwritten, since the new kind
  // reuses the same list. With four places, the fifth kind replaces place 0 and the sixth place 1.
  if (full) {
    SampleKind(kind);
    nextKind_ = (nextKind_ + 1) % kLineKindsPerCall;
  }
  kind.points = &cache_.kindPoints[place];
  kind.points->count = 0;
  kind.axis = axis;
  kind.fixed = p;
  return place;
}

void Noise::Batch::AddScattered(std::size_t i) {
  PointList& scattered = cache_.scatteredPoints;
  if (scattered.Full()) SampleScattered();
  scattered.indices[scattered.count++] = static_cast<std::uint32_t>(i);
}

// The kinds go first because sampling one may add its points to the scattered list.
void Noise::Batch::SampleAll() {
  for (int k = 0; k < kindCount_; ++k) SampleKind(kinds_[k]);
  SampleScattered();
}

void Noise::Batch::SampleScattered() {
  PointList& scattered = cache_.scatteredPoints;
  const std::span<const std::uint32_t> points = scattered.Span();
  if (points.empty()) return;
  // The span already holds the old length, and resetting the count leaves the indices in place.
  scattered.count = 0;
  if constexpr (lanes::kHaveEight) {
    if (EightAtATime()) {
      SampleInGroups(points);
      return;
    }
  }
  for (const std::uint32_t i : points) {
    const Vector p = At(i);
    r_values_[i] = noise_.SampleOctaves(octaves_, p.x, p.y, p.z, absolute_);
  }
}

OctaveLine Noise::Batch::LineOf(const Kind& kind, int o) const {
  const OctaveStep& step = octaves_.steps[o];
  // Value-initialised so that the axis's own cell and the unused fades and time cell are zero.
  // Otherwise equal lines could pack into different keys.
  OctaveLine line{};
  line.identity.seed = noise_.seed_;
  line.identity.salt = step.salt;
  line.identity.axis = kind.axis;
  for (int a = 0; a < 3; ++a) {
    if (a == kind.axis) continue;
    const AxisPoint point = AxisPointOf(Coordinate(kind.fixed, a) * step.frequency);
    line.identity.cells[a] = static_cast<std::uint32_t>(point.cell);
    line.fades[a] = point.fade;
    // Only fades mixed into the table belong to its identity; the later ones are applied on
    // reading. At frequency 1, lines along x at y = 0.2 and y = 0.7 with the same z cell therefore
    // share a table.
    if (a < kind.axis) line.identity.fades[a] = point.fade;
  }
  const TimeAxis& time = octaves_.time;
  line.identity.timeCells[0] = static_cast<std::uint32_t>(time.cell[0]);
  // On a whole time the second cube is skipped, as the one-at-a-time sampler does.
  line.identity.timeCellCount = time.fade != 0.0 ? 2 : 1;
  if (line.identity.timeCellCount == 2) line.identity.timeCells[1] = static_cast<std::uint32_t>(time.cell[1]);
  line.key = line.identity.PackedKey();
  return line;
}

LineTable* Noise::Batch::Kept(const OctaveLine& line) {
  // Slots from `filled` on hold no table yet, so their keys must not be compared.
  for (int s = 0; s < cache_.filled; ++s) {
    if (cache_.slots[s].key == line.key) return &cache_.slots[s];
  }
  return nullptr;
}

LineTable& Noise::Batch::Acquire(const OctaveLine& line) {
  if (LineTable* kept = Kept(line)) {
    // Marking a reused table with the current epoch keeps a later octave of the same kind from
    // taking it over.
    kept->epoch = cache_.epoch;
    return *kept;
  }
  // The slots are filled in order before any is taken over; one kind hands out fewer tables than there
  // are slots, so a slot not handed out in this epoch is always found.
  if (cache_.filled < kLineTableSlots) {
    cache_.nextVictim = cache_.filled++;
  } else {
    while (cache_.slots[cache_.nextVictim].epoch == cache_.epoch) {
      cache_.nextVictim = (cache_.nextVictim + 1) % kLineTableSlots;
    }
  }
  LineTable& slot = cache_.slots[cache_.nextVictim];
  cache_.nextVictim = (cache_.nextVictim + 1) % kLineTableSlots;
  slot.identity = line.identity;
  slot.key = line.key;
  const std::uint32_t* c = line.identity.cells;
  // For a line along y both j entries hold the x step alone, as the y step depends on the point.
  // Fill does not read the prefixes for a line along x.
  for (std::uint32_t i = 0; i < 2; ++i) {
    const std::uint32_t hx = noise_.permutation_[(line.identity.salt + c[0] + i) & 255u];
    for (std::uint32_t j = 0; j < 2; ++j) {
      slot.prefixes[i][j] = line.identity.axis == 1 ? hx : noise_.permutation_[(hx + c[1] + j) & 255u];
    }
  }
  slot.epoch = cache_.epoch;
  // Must be set, like the identity and prefixes above, before Fill runs, because Point uses it to
  // place the values.
  slot.strideShift = LineStrideShift(line.identity.axis, line.identity.timeCellCount);
  for (std::uint32_t p = 0; p < kLinePoints; ++p) Fill(slot, p);
  return slot;
}

void Noise::Batch::Fill(LineTable& table, std::uint32_t p) const {
  const LineIdentity& identity = table.identity;
  const std::uint32_t* c = identity.cells;
  const std::uint32_t* timeCells = identity.timeCells;
  const int timeCellCount = identity.timeCellCount;
  const std::uint8_t* permutation = noise_.permutation_;
  const double* permutedValues = noise_.permutedValues_;
  const auto step = [permutation](std::uint32_t h, std::uint32_t coordinate) -> std::uint32_t {
    return permutation[(h + coordinate) & 255u];
  };
  // The time step and the value lookup are one read, since permutedValues is indexed by the chain
  // plus the time cell.
  const auto lattice = [permutedValues, timeCells](std::uint32_t hxyz, int w) {
    return permutedValues[(hxyz + timeCells[w]) & 255u];
  };
  double* out = table.Point(p);
  switch (identity.axis) {
    // The chain starts at the line's own axis, so nothing can be shared between points. Time cell
    // 1, y corner 1, z corner 0 lands at 4 + 2 + 0 = 6.
    case 0: {
      const std::uint32_t hx = step(identity.salt, p);
      for (std::uint32_t j = 0; j < 2; ++j) {
        const std::uint32_t hxy = step(hx, c[1] + j);
        for (std::uint32_t k = 0; k < 2; ++k) {
          const std::uint32_t hxyz = step(hxy, c[2] + k);
          for (int w = 0; w < timeCellCount; ++w) out[4 * w + 2 * j + k] = lattice(hxyz, w);
        }
      }
      break;
    }
    case 1: {
      // One chain per x corner; the two are mixed along x below, before the value is stored.
      const std::uint32_t hxy[2] = {step(table.prefixes[0][0], p), step(table.prefixes[1][0], p)};
      for (std::uint32_t k = 0; k < 2; ++k) {
        const std::uint32_t low = step(hxy[0], c[2] + k), high = step(hxy[1], c[2] + k);
        for (int w = 0; w < timeCellCount; ++w)
          out[2 * w + k] = Mix(lattice(low, w), lattice(high, w), identity.fades[0]);
      }
      break;
    }
    default: {
      std::uint32_t hxyz[2][2];
      for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) hxyz[i][j] = step(table.prefixes[i][j], p);
      }
      // Mixes along x, then y, in the sampler's order, leaving one value per time cell.
      for (int w = 0; w < timeCellCount; ++w) {
        out[w] = Mix(Mix(lattice(hxyz[0][0], w), lattice(hxyz[1][0], w), identity.fades[0]),
                     Mix(lattice(hxyz[0][1], w), lattice(hxyz[1][1], w), identity.fades[0]), identity.fades[1]);
      }
      break;
    }
  }
}

void Noise::Batch::ScatterKind(Kind& kind) {
  PointList& points = *kind.points;
  for (std::size_t k = 0; k < points.count; ++k) {
    // A point whose own coordinate is not finite gives the centre.
    if (std::isfinite(points.coordinates[k])) {
      AddScattered(points.indices[k]);
    } else {
      r_values_[points.indices[k]] = 0.5;
    }
  }
  points.count = 0;
}

// The first pass only looks, so a false return leaves the cache untouched. The tables handed out
// stay valid until a later call takes their slots over.
bool Noise::Batch::TakeTables(const Kind& kind, std::size_t count, OctaveLine* r_lines, LineTable** r_tables) {
  for (int o = 0; o < octaves_.stepCount; ++o) {
    r_lines[o] = LineOf(kind, o);
    if (count < kMinPointsForNewTables && Kept(r_lines[o]) == nullptr) return false;
  }
  // Starting a new epoch frees the previous kind's slots for reuse while protecting those handed
  // out in the loop below.
  ++cache_.epoch;
  for (int o = 0; o < octaves_.stepCount; ++o) r_tables[o] = &Acquire(r_lines[o]);
  return true;
}

void Noise::Batch::SampleAlong(int axis, const OctaveLine* lines, LineTable* const* tables, const LinePoints& points) {
  if constexpr (lanes::kHaveEight) {
    if (EightAtATime()) {
      switch (axis) {
        case 0: SampleEightByEight<0>(lines, tables, points); break;
        case 1: SampleEightByEight<1>(lines, tables, points); break;
        default: SampleEightByEight<2>(lines, tables, points); break;
      }
      return;
    }
  }
  switch (axis) {
    case 0: SampleOneByOne<0>(lines, tables, points); break;
    case 1: SampleOneByOne<1>(lines, tables, points); break;
    default: SampleOneByOne<2>(lines, tables, points); break;
  }
}

void Noise::Batch::SampleKind(Kind& kind) {
  PointList& points = *kind.points;
  if (points.count == 0) return;
  OctaveLine lines[kMaxOctaveSteps];
  LineTable* tables[kMaxOctaveSteps];
  // With 40 points no tables are tried, with 100 they are used only if every octave's table is
  // already kept, and with 300 the lacking ones are filled.
  if (points.count < kMinPointsForTables || !TakeTables(kind, points.count, lines, tables)) {
    // A kind that fills a group or more is still sampled along its line where the processor has eight
    // lanes; fewer points join the scattered ones, to fill groups with them.
    if constexpr (lanes::kHaveEight) {
      if (points.count >= kGroupLanes && EightAtATime()) {
        switch (kind.axis) {
          case 0: SampleOnLineEightByEight<0>(kind); break;
          case 1: SampleOnLineEightByEight<1>(kind); break;
          default: SampleOnLineEightByEight<2>(kind); break;
        }
        points.count = 0;
        return;
      }
    }
    ScatterKind(kind);
    return;
  }
  SampleAlong(kind.axis, lines, tables, {points.coordinates, points.indices, points.count});
  points.count = 0;
}

// Bypasses the gathered kinds and the positions: the coordinates are read straight from `along`,
// and value k goes to place k, so the call's values must be at least as long as `along`.
bool Noise::Batch::SampleLine(int axis, const Vector& fixed, std::span<const double> along) {
  const Kind kind{axis, fixed, nullptr};
  OctaveLine lines[kMaxOctaveSteps];
  LineTable* tables[kMaxOctaveSteps];
  if (along.size() < kMinPointsForTables || !TakeTables(kind, along.size(), lines, tables)) return false;
  SampleAlong(axis, lines, tables, {along.data(), nullptr, along.size()});
  return true;
}

template <int AXIS>
void Noise::Batch::SampleOneByOne(const OctaveLine* lines, LineTable* const* tables, const LinePoints& points) {
  const TimeAxis& time = octaves_.time;
  for (std::size_t k = 0; k < points.count; ++k) {
    const std::size_t i = points.indices != nullptr ? points.indices[k] : k;
    const double coordinate = points.coordinates[k];
    // Only the coordinate itself is tested. A finite one that overflows when multiplied by the
    // frequency is reduced to the lattice origin instead.
    if (!std::isfinite(coordinate)) {
      r_values_[i] = 0.5;
      continue;
    }
    double sum = 0.0;
    for (int o = 0; o < octaves_.stepCount; ++o) {
      const OctaveStep& step = octaves_.steps[o];
      const OctaveLine& line = lines[o];
      const LineTable& table = *tables[o];
      const AxisPoint point = AxisPointOf(coordinate * step.frequency);
      // The mask matters even after reduction: -1e-20 reduces to 256.0 by rounding, which must
      // read point 0. The upper neighbour wraps likewise, from 255 to 0.
      const auto p = static_cast<std::uint32_t>(point.cell) & 255u;
      const std::uint32_t q = (p + 1) & 255u;
      const double* lo = table.Point(p);
      const double* hi = table.Point(q);
      double v = LineCube<AXIS>(lo, hi, 0, point.fade, line.fades[1], line.fades[2]);
      if (time.fade != 0.0) v = Mix(v, LineCube<AXIS>(lo, hi, 1, point.fade, line.fades[1], line.fades[2]), time.fade);
      if (octaves_.variant.turbulent) v = FoldOctave(v);
      // The order of these multiplications is part of the bit-for-bit match with the vector
      // sampler; regrouping them could change the rounding.
      sum += v * step.amplitude * step.share;
    }
    r_values_[i] = FinishSample(sum, octaves_.weight, absolute_);
  }
}

}  // namespace host
