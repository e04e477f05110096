#include "scatter/scatter_relax.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>

#include "host/ray_collider.h"
#include "portable_math/portable_math.h"
#include "scatter/scatter_params.h"
#include "shapeworks_client.h"

namespace verdanix {
namespace {

using host::Vector;

constexpr double kRayLift = 100000.0;
constexpr double kRayLength = 1000000.0;
constexpr std::int64_t kCubesAround = 27;  // a point's cube and the 26 around it

struct CellKey {
  std::int64_t x, y, z;
  bool operator==(const CellKey&) const = default;
};

std::uint64_t HashOf(const CellKey& k) {
  const auto u = [](std::int64_t v) { return static_cast<std::uint64_t>(v); };
  std::uint64_t h = u(k.x) * 0x9E3779B97F4A7C15ull ^ u(k.y) * 0xC2B2AE3D27D4EB4Full ^ u(k.z) * 0x165667B19E3779F9ull;
  return h ^ (h >> 29);
}

// Candidates bucketed by cubes of the reach's size, so that every point within reach of a point lies in
// its cube or one of the 26 around it. Points move between cubes as the passes move them. Each cube keeps
// its points in ascending index order, so what a point gathers comes in a few ascending runs, which sort
// quickly; the order is a chain through the points (each names the next of its cube), so that moving a
// point allocates nothing and the grid leaves no small blocks behind in the heap. The cubes are kept in
// an open-addressing table (linear probing, at most half full).
class ReachGrid {
 public:
  ReachGrid(std::span<const Vector> positions, double reach) : cell_(reach * (1.0 + 1e-9)) {
    slots_.assign(64, Slot{});
    keys_.reserve(positions.size());
    for (const Vector& p : positions) keys_.push_back(KeyOf(p));
    StartBox(positions.size());
    // Every point may start a cube of its own; more are made only as points drift.
    firsts_.reserve(positions.size());
    sizes_.reserve(positions.size());
    next_.assign(positions.size(), -1);
    // The points come in ascending order: each goes to the end of its cube's chain.
    std::vector<std::int32_t> lasts;
    lasts.reserve(positions.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      const std::size_t cell = CellOf(keys_[i]);
      if (lasts.size() <= cell) lasts.resize(cell + 1, -1);
      const auto index = static_cast<std::int32_t>(i);
      if (lasts[cell] < 0) {
        firsts_[cell] = index;
      } else {
        next_[static_cast<std::size_t>(lasts[cell])] = index;
      }
      lasts[cell] = index;
      ++sizes_[cell];
    }
  }

  // The cubes that exist among those around point `index` (in its cube as Move left it). Neighbouring
  // points share a cube as a rule, so the answer is kept until the point's cube changes or a cube is made.
  std::span<const std::int32_t> CellsAround(std::int32_t index) {
    const CellKey centre = keys_[static_cast<std::size_t>(index)];
    if (aroundCount_ >= 0 && centre == aroundCentre_ && aroundMade_ == firsts_.size()) {
      return std::span(around_).first(static_cast<std::size_t>(aroundCount_));
    }
    aroundCount_ = 0;
    const std::int64_t place = InnerBoxIndex(centre);
    if (place >= 0) {
      // Every cube around lies in the box: read at fixed steps from the centre's place, leaving out the
      // layers of the box without a cube (on flat ground, all but one).
      const std::int64_t layer = centre.y - boxLow_.y;
      for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
          if (layerCubes_[static_cast<std::size_t>(layer + dy)] == 0) continue;
          for (std::int64_t dz = -1; dz <= 1; ++dz) {
            const std::int32_t cell = box_[static_cast<std::size_t>(place + (dz * boxY_ + dy) * boxX_ + dx)];
            around_[static_cast<std::size_t>(aroundCount_)] = cell;
            aroundCount_ += cell >= 0 ? 1 : 0;
          }
        }
      }
    } else {
      for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
          for (std::int64_t dz = -1; dz <= 1; ++dz) {
            const std::int32_t cell = Find({centre.x + dx, centre.y + dy, centre.z + dz});
            if (cell >= 0) around_[static_cast<std::size_t>(aroundCount_++)] = cell;
          }
        }
      }
    }
    aroundCentre_ = centre;
    aroundMade_ = firsts_.size();
    return std::span(around_).first(static_cast<std::size_t>(aroundCount_));
  }

  // The points of a cube in ascending index order: the first (-1 for none), then Next of each until -1.
  std::int32_t First(std::int32_t cell) const { return firsts_[static_cast<std::size_t>(cell)]; }
  std::int32_t Next(std::int32_t index) const { return next_[static_cast<std::size_t>(index)]; }
  std::int32_t Size(std::int32_t cell) const { return sizes_[static_cast<std::size_t>(cell)]; }

  void Move(std::int32_t index, const Vector& to) {
    const CellKey key = KeyOf(to);
    CellKey& old = keys_[static_cast<std::size_t>(index)];
    if (key == old) return;
    Unlink(static_cast<std::size_t>(Find(old)), index);
    Link(CellOf(key), index);
    old = key;
  }

 private:
  struct Slot {
    CellKey key{};
    std::int32_t cell = -1;  // the cube's number, -1 for an empty slot
  };

  // Cubes in the box around the starting points, one cube wider on every side, are looked up by their
  // place in a plain array; the table keeps the cubes outside it, where points drift. The box is used
  // only while it holds at most kBoxCubesPerPoint cubes per point, so sparse shapes (a sphere's surface,
  // a few distant clusters) cost no memory for the space between.
  static constexpr std::int64_t kBoxCubesPerPoint = 8;

  void StartBox(std::size_t points) {
    if (keys_.empty()) return;
    CellKey low = keys_.front(), high = low;
    for (const CellKey& k : keys_) {
      low = {std::min(low.x, k.x), std::min(low.y, k.y), std::min(low.z, k.z)};
      high = {std::max(high.x, k.x), std::max(high.y, k.y), std::max(high.z, k.z)};
    }
    const std::int64_t limit = kBoxCubesPerPoint * static_cast<std::int64_t>(points) + 64;
    const std::int64_t sx = high.x - low.x + 3, sy = high.y - low.y + 3, sz = high.z - low.z + 3;
    // Each side is checked before the product, which then cannot overflow.
    if (sx > limit || sy > limit || sz > limit || sx * sy > limit || sx * sy * sz > limit) return;
    boxLow_ = {low.x - 1, low.y - 1, low.z - 1};
    boxX_ = sx;
    boxY_ = sy;
    boxZ_ = sz;
    box_.assign(static_cast<std::size_t>(sx * sy * sz), -1);
    layerCubes_.assign(static_cast<std::size_t>(sy), 0);
  }

  // The place of `key` in the box, or -1 outside it.
  std::int64_t BoxIndex(const CellKey& key) const {
    const std::int64_t x = key.x - boxLow_.x, y = key.y - boxLow_.y, z = key.z - boxLow_.z;
    if (x < 0 || y < 0 || z < 0 || x >= boxX_ || y >= boxY_ || z >= boxZ_) return -1;
    return (z * boxY_ + y) * boxX_ + x;
  }

  // The place of `key` in the box when the 26 cubes around it lie in the box too, or -1.
  std::int64_t InnerBoxIndex(const CellKey& key) const {
    const std::int64_t x = key.x - boxLow_.x, y = key.y - boxLow_.y, z = key.z - boxLow_.z;
    if (x < 1 || y < 1 || z < 1 || x >= boxX_ - 1 || y >= boxY_ - 1 || z >= boxZ_ - 1) return -1;
    return (z * boxY_ + y) * boxX_ + x;
  }

  std::int32_t Find(const CellKey& key) const {
    const std::int64_t place = BoxIndex(key);
    if (place >= 0) return box_[static_cast<std::size_t>(place)];
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = HashOf(key) & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.cell < 0) return -1;
      if (slot.key == key) return slot.cell;
    }
  }

  // The cube of `key`, made when it is new.
  std::size_t CellOf(const CellKey& key) {
    const std::int32_t found = Find(key);
    if (found >= 0) return static_cast<std::size_t>(found);
    const auto cell = static_cast<std::int32_t>(firsts_.size());
    firsts_.push_back(-1);
    sizes_.push_back(0);
    const std::int64_t place = BoxIndex(key);
    if (place >= 0) {
      box_[static_cast<std::size_t>(place)] = cell;
      ++layerCubes_[static_cast<std::size_t>(key.y - boxLow_.y)];
    } else {
      if (2 * (tabled_ + 1) > slots_.size()) Grow();
      Insert({key, cell});
      ++tabled_;
    }
    return static_cast<std::size_t>(cell);
  }

  // Takes point `index` out of the chain of `cell`, and puts it into the chain of `cell` in index order.
  void Unlink(std::size_t cell, std::int32_t index) {
    std::int32_t* link = &firsts_[cell];
    while (*link != index) link = &next_[static_cast<std::size_t>(*link)];
    *link = next_[static_cast<std::size_t>(index)];
    --sizes_[cell];
  }
  void Link(std::size_t cell, std::int32_t index) {
    std::int32_t* link = &firsts_[cell];
    while (*link >= 0 && *link < index) link = &next_[static_cast<std::size_t>(*link)];
    next_[static_cast<std::size_t>(index)] = *link;
    *link = index;
    ++sizes_[cell];
  }

  void Insert(const Slot& entry) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = HashOf(entry.key) & mask;
    while (slots_[i].cell >= 0) i = (i + 1) & mask;
    slots_[i] = entry;
  }

  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.size() * 2, Slot{});
    for (const Slot& slot : old) {
      if (slot.cell >= 0) Insert(slot);
    }
  }

  // Whole cube numbers, held inside a range that cannot overflow when a neighbour is added.
  std::int64_t Coordinate(double v) const {
    constexpr double kLimit = 1e15;
    const double c = v / cell_;
    if (!(c > -kLimit)) return static_cast<std::int64_t>(-kLimit);
    if (!(c < kLimit)) return static_cast<std::int64_t>(kLimit);
    // The floor of c without the library's rounding call: the whole part toward zero, one less below zero
    // when c has a fraction.
    const auto whole = static_cast<std::int64_t>(c);
    return whole - (c < static_cast<double>(whole) ? 1 : 0);
  }
  CellKey KeyOf(const Vector& p) const { return {Coordinate(p.x), Coordinate(p.y), Coordinate(p.z)}; }

  double cell_;
  std::vector<CellKey> keys_;  // the cube of every point
  std::vector<Slot> slots_;
  std::size_t tabled_ = 0;  // cubes in the table
  CellKey boxLow_{};        // the box's first cube and its size in cubes; empty without a box
  std::int64_t boxX_ = 0, boxY_ = 0, boxZ_ = 0;
  std::vector<std::int32_t> box_;         // the cube at each place of the box, -1 for none yet
  std::vector<std::int32_t> layerCubes_;  // the cubes made in each layer (y) of the box
  std::vector<std::int32_t> firsts_;      // the first point of every cube's chain, -1 for none
  std::vector<std::int32_t> sizes_;       // the points in every cube
  std::vector<std::int32_t> next_;        // the next point of each point's cube, -1 at the end
  // The last answer of CellsAround: for which cube, with how many cubes made, and the cubes found.
  CellKey aroundCentre_{};
  std::size_t aroundMade_ = 0;
  std::int32_t aroundCount_ = -1;
  std::array<std::int32_t, kCubesAround> around_{};
};

// The points within reach of one point. Whether a point is within reach is a coin toss the processor
// cannot foresee, so every point of a cube is written and only those within reach are counted, without a
// branch. They are few as a rule: a plain insertion sort puts them in index order faster than merging the
// cubes' ascending runs would.
class NearPoints {
 public:
  void Clear() { count_ = 0; }
  // Room for `more` points offered to AddIf.
  void Reserve(std::size_t more) {
    if (indices_.size() < count_ + more) indices_.resize(count_ + more);
  }
  void AddIf(std::int32_t index, bool within) {
    indices_[count_] = index;
    count_ += within ? 1 : 0;
  }
  // The first `cap` points within reach in ascending index order (all of them when fewer).
  std::span<const std::int32_t> FirstInOrder(std::int64_t cap) {
    if (cap <= 0) return {};
    const std::size_t take = std::min(static_cast<std::size_t>(cap), count_);
    const auto begin = indices_.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(count_);
    if (count_ <= kInsertionSortMost) {
      for (auto i = begin + 1; i < end; ++i) {
        const std::int32_t v = *i;
        auto j = i;
        for (; j > begin && *(j - 1) > v; --j) *j = *(j - 1);
        *j = v;
      }
    } else {
      std::partial_sort(begin, begin + static_cast<std::ptrdiff_t>(take), end);
    }
    return std::span(indices_).first(take);
  }

 private:
  static constexpr std::size_t kInsertionSortMost = 32;
  std::vector<std::int32_t> indices_;
  std::size_t count_ = 0;  // of indices_, those within reach
};

bool SameBits(const Vector& a, const Vector& b) { return std::memcmp(&a, &b, sizeof(Vector)) == 0; }

}  // namespace

ScatterRelaxOutcome RelaxScatterPositions(std::span<Vector> positions, double radius, std::int32_t iterations,
                                          std::int32_t neighbours, std::int64_t workBudget) {
  ScatterRelaxOutcome outcome;
  if (!(radius > 0.0) || positions.empty()) return outcome;
  ReachGrid grid(positions, std::sqrt(radius));
  NearPoints near;
  const auto cap = static_cast<std::int64_t>(neighbours) + 1;  // the first M + 1 within reach
  std::int64_t work = 0;
  for (std::int32_t pass = 0; pass < iterations; ++pass) {
    bool moved = false;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      if (work > workBudget) {
        outcome.stopped = true;
        return outcome;
      }
      const Vector p = positions[i];
      std::int64_t gathered = 0;
      near.Clear();
      for (const std::int32_t cell : grid.CellsAround(static_cast<std::int32_t>(i))) {
        const std::int32_t size = grid.Size(cell);
        gathered += size;
        near.Reserve(static_cast<std::size_t>(size));
        for (std::int32_t j = grid.First(cell); j >= 0; j = grid.Next(j)) {
          const Vector d = p - positions[static_cast<std::size_t>(j)];
          near.AddIf(j, host::Dot(d, d) <= radius);
        }
      }
      work += kCubesAround + gathered * static_cast<std::int64_t>(std::bit_width(static_cast<std::uint64_t>(gathered)));
      Vector sum;
      std::int64_t count = 0;
      for (const std::int32_t j : near.FirstInOrder(cap)) {
        sum += p - positions[static_cast<std::size_t>(j)];
        ++count;
      }
      // With no neighbour taken (a negative cap) the average is undefined: the point stays.
      if (count == 0) continue;
      const Vector average = sum / static_cast<double>(count);
      const double f = shapeworks::MapRangeClamped(host::Dot(average, average), 0.0, radius, 0.5, 0.0);
      positions[i] = p + average * f;
      moved = moved || !SameBits(positions[i], p);
      grid.Move(static_cast<std::int32_t>(i), positions[i]);
    }
    ++outcome.passes;
    // A pass that moved no point leaves the grid as it was too: every pass after it would do the same.
    if (!moved) break;
  }
  return outcome;
}

Vector ScatterProjectionDirection(std::int64_t index) {
  const double a = static_cast<double>(static_cast<float>(index) / 100.0f);
  const double s = index % 2 == 0 ? -1.0 : 1.0;
  const double c = portable::Cos(a);
  return Vector{c * portable::Sin(a), c * c, -portable::Sin(a)} * s;
}

bool ScatterRelaxRuns(const ScatterSettings& s) {
  return s.relaxRadius > 0.0 && s.relax && s.mode == SCATTER_MODE_SURFACE;
}

bool ScatterRelaxProjects(const ScatterSettings& s) { return ScatterRelaxRuns(s) && s.relaxProject; }

ScatterRelaxOutcome RelaxScatterCandidates(const ScatterInputs& inputs, ScatterCandidates& candidates,
                                           ScatterList<std::int32_t>& keep) {
  const ScatterSettings& s = *inputs.settings;
  if (!ScatterRelaxRuns(s)) return {};
  const ScatterRelaxOutcome outcome =
      RelaxScatterPositions(candidates.positions, s.relaxRadius, s.relaxIterations, s.relaxNeighbours);
  if (!s.relaxProject) return outcome;

  std::unique_ptr<host::RayCollider> collider = host::AllocRayCollider();
  if (collider && !collider->Init(*inputs.currentState, true)) collider.reset();
  for (std::size_t i = 0; i < candidates.Count(); ++i) {
    Vector origin = candidates.positions[i];
    Vector direction{0.0, -1.0, 0.0};
    if (s.relaxProjectVertical) {
      origin += Vector{0.0, kRayLift, 0.0};
    } else {
      direction = ScatterProjectionDirection(static_cast<std::int64_t>(i));
    }
    host::RayHit hit;
    if (collider && collider->Intersect(origin, direction, kRayLength, false) &&
        collider->GetNearestIntersection(&hit)) {
      candidates.positions[i] = hit.point;
      candidates.normals[i] = hit.faceNormal;
    } else {
      keep[i] = 0;
    }
  }
  return outcome;
}

}  // namespace verdanix
