#include "scatter/scatter_relax.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

#include "host/ray_collider.h"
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
// its cube or one of the 26 around it. Points move between cubes as the passes move them. The cubes are
// kept in an open-addressing table (linear probing, at most half full).
class ReachGrid {
 public:
  ReachGrid(const std::vector<Vector>& positions, double reach) : cell_(reach * (1.0 + 1e-9)) {
    slots_.assign(64, Slot{});
    keys_.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
      keys_.push_back(KeyOf(positions[i]));
      members_[CellOf(keys_.back())].push_back(static_cast<std::int32_t>(i));
    }
  }

  // Indices of every point in the cubes around `p` (unsorted).
  void Around(const Vector& p, std::vector<std::int32_t>& r_found) const {
    r_found.clear();
    const CellKey centre = KeyOf(p);
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          const std::int32_t cell = Find({centre.x + dx, centre.y + dy, centre.z + dz});
          if (cell < 0) continue;
          const std::vector<std::int32_t>& m = members_[static_cast<std::size_t>(cell)];
          r_found.insert(r_found.end(), m.begin(), m.end());
        }
      }
    }
  }

  void Move(std::int32_t index, const Vector& to) {
    const CellKey key = KeyOf(to);
    CellKey& old = keys_[static_cast<std::size_t>(index)];
    if (key == old) return;
    std::vector<std::int32_t>& members = members_[static_cast<std::size_t>(Find(old))];
    members.erase(std::find(members.begin(), members.end(), index));
    members_[CellOf(key)].push_back(index);
    old = key;
  }

 private:
  struct Slot {
    CellKey key{};
    std::int32_t cell = -1;  // index into members_, -1 for an empty slot
  };

  std::int32_t Find(const CellKey& key) const {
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
    if (2 * (members_.size() + 1) > slots_.size()) Grow();
    const auto cell = static_cast<std::int32_t>(members_.size());
    members_.emplace_back();
    Insert({key, cell});
    return static_cast<std::size_t>(cell);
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
    const double c = std::floor(v / cell_);
    if (!(c > -kLimit)) return static_cast<std::int64_t>(-kLimit);
    if (!(c < kLimit)) return static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(c);
  }
  CellKey KeyOf(const Vector& p) const { return {Coordinate(p.x), Coordinate(p.y), Coordinate(p.z)}; }

  double cell_;
  std::vector<CellKey> keys_;  // the cube of every point
  std::vector<Slot> slots_;
  std::vector<std::vector<std::int32_t>> members_;  // the points of every cube
};

bool SameBits(const Vector& a, const Vector& b) { return std::memcmp(&a, &b, sizeof(Vector)) == 0; }

}  // namespace

ScatterRelaxOutcome RelaxScatterPositions(std::vector<Vector>& positions, double radius, std::int32_t iterations,
                                          std::int32_t neighbours, std::int64_t workBudget) {
  ScatterRelaxOutcome outcome;
  if (!(radius > 0.0) || positions.empty()) return outcome;
  ReachGrid grid(positions, std::sqrt(radius));
  std::vector<std::int32_t> found;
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
      grid.Around(p, found);
      const auto gathered = static_cast<std::int64_t>(found.size());
      work += kCubesAround + gathered * static_cast<std::int64_t>(std::bit_width(static_cast<std::uint64_t>(gathered)));
      std::sort(found.begin(), found.end());
      Vector sum;
      std::int64_t count = 0;
      for (const std::int32_t j : found) {
        if (count >= cap) break;
        const Vector d = p - positions[static_cast<std::size_t>(j)];
        if (host::Dot(d, d) <= radius) {
          sum += d;
          ++count;
        }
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
  const double c = std::cos(a);
  return Vector{c * std::sin(a), c * c, -std::sin(a)} * s;
}

bool ScatterRelaxRuns(const ScatterSettings& s) {
  return s.relaxRadius > 0.0 && s.relax && s.mode == SCATTER_MODE_SURFACE;
}

bool ScatterRelaxProjects(const ScatterSettings& s) { return ScatterRelaxRuns(s) && s.relaxProject; }

ScatterRelaxOutcome RelaxScatterCandidates(const ScatterInputs& inputs, ScatterCandidates& candidates,
                                           std::vector<std::int32_t>& keep) {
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
