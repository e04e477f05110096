#include "portable_math/portable_math.h"
#include "tree/builder/leaves.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "host/math.h"
#include "shapeworks_client.h"
#include "shapeworks_spacing.h"
#include "shared/builder_operations.h"
#include "tree/builder/leaf_frame_turns.h"
#include "tree/builder/leaf_points.h"
#include "tree/builder/leaf_size_samples.h"

namespace verdanix {
namespace {

// The leaf wind noises repeat in time with this argument while the wind noise repeats.
constexpr std::int32_t kLeafWindNoiseRepeat = 3;
constexpr double kLeafFlutterScale = 5.0;
constexpr double kLeafWindNoiseScale = 5.0;
constexpr double kLeafNoiseScaleDivisor = 10.0;
constexpr double kMinLeafRandomScale = 0.01;
constexpr double kLeafGrowthRampSteps = 500.0;
// Leaves whose surface noise is sampled in one call and whose frames are built together.
constexpr std::int64_t kLeafNoiseChunk = kLeafFrameLanes;

double SingleQuotient(std::int64_t numerator, std::int64_t denominator) {
  return static_cast<double>(static_cast<float>(numerator) / static_cast<float>(denominator));
}

double Rad(double degrees) { return shapeworks::DegreesToRadians(degrees); }

host::Vector Flattened(host::Vector direction, double flatten) {
  direction.y *= 1.0 - flatten;
  return Normalised(direction);
}

// Appends the anchors of one segment to `r_points`: n points from its start, plus its end on the branch's
// last segment.
void AppendSegmentAnchors(const host::Vector& from, const host::Vector& to, std::int32_t n, bool last,
                          host::VectorArray& r_points) {
  shapeworks::LinspaceVectorExEach(from, to, last ? n + 1 : n, last, false,
                                   [&r_points](const host::Vector& p) { return r_points.Append(p); });
}

// Appends the flattened directions of the anchors of every branch of a level, `points` holding them
// branch after branch and `branchEnds` where each branch's anchors end: along the anchors, the last of a
// branch repeating the one before (every branch has two anchors at least: its last segment gives n + 1).
// The directions of the whole level are taken in one go; the one of a branch's last anchor, the only one
// that would reach into the next branch, is not used.
// False when the host had no memory for them (or `points` ends before `branchEnds` does).
bool AppendDirections(const host::VectorArray& points, std::span<const std::int64_t> branchEnds, double flatten,
                      host::VectorArray& r_directions) {
  const host::VectorArray directions = shapeworks::PolylineDirections(points);
  if (directions.Count() != points.Count()) return false;
  if (!branchEnds.empty() && branchEnds.back() > points.Count()) return false;
  std::int64_t first = 0;
  for (const std::int64_t end : branchEnds) {
    for (std::int64_t i = first; i < end; ++i) {
      if (!r_directions.Append(Flattened(directions[std::max(std::min(i, end - 2), first)], flatten))) return false;
    }
    first = end;
  }
  return true;
}

struct CosSin {
  double c = 1.0;
  double s = 0.0;
};

CosSin CosSinOf(double radians) {
  const portable::SineCosine turn = portable::SinCos(radians);
  return {turn.cosine, turn.sine};
}

// Constants of one leaf stage.
struct LeafStage {
  std::int32_t anchorCount = 0;    // M
  std::int32_t averageLeaves = 1;  // K
  host::IntArray order;
  host::FloatArray sizeProfile;
  LeafSizeSamples sizeSamples{1, 1};  // which of sizeProfile each leaf takes
  host::FloatArray growthRamp;
  double align = 0.0;
  host::Vector up;
  host::Vector fixedUp;  // the up of every leaf frame while it is not taken from the branch
  double animate = 0.0;
  double phaseBase = 0.0;
  double noiseX = 0.0;
  double noiseZ = 0.0;
  std::int32_t repeat = 0;
  double gustTime = 0.0;     // t1
  double flutterTime = 0.0;  // t3
  // The turns about Y every leaf frame takes with the same angle: by the rotation offset, by half a turn,
  // and by the alternate rotation of even and of odd leaves.
  CosSin offsetTurn;
  CosSin halfTurn;
  CosSin alternateTurn[2];
};

// The alternating sign of leaf `a`: -0.5 for even leaves, 0.5 for odd ones.
double AlternatingSign(std::int32_t a) { return static_cast<double>(a % 2) - 0.5; }

LeafStage StageConstants(const BuilderSettings& settings, const LeafSettings& leaf, const BuildStart& start,
                         const LeafAnchors& anchors) {
  LeafStage stage;
  const WindSettings& wind = settings.wind;
  const auto M = static_cast<std::int32_t>(anchors.points.Count());
  stage.anchorCount = M;
  if (stage.order.Resize(M)) {
    for (std::int32_t a = 0; a < M; ++a) stage.order[a] = a;
    shapeworks::ShuffleIndices(stage.order, settings.noise.seed);
  }
  stage.align = shapeworks::Lerp(1.0, 1.0 - SmoothStep(0.0, 1.0, wind.speed), leaf.windAlign);
  stage.averageLeaves = std::max(M / std::max(anchors.leafyBranchCount, 1), 1);
  const std::int32_t K = stage.averageLeaves;
  const double tMax = settings.trunk.profileFullLength ? 1.0 : start.growthFactor;
  if (stage.sizeProfile.Resize(K)) {
    for (std::int32_t i = 0; i < K; ++i) {
      const double t = K > 1 ? static_cast<double>(i) * tMax / static_cast<double>(K - 1) : 0.0;
      stage.sizeProfile[i] = leaf.sizeProfile ? leaf.sizeProfile(t) : 1.0;
    }
  }
  stage.sizeSamples = LeafSizeSamples(leaf.interval, K);
  if (M > 0) {
    stage.growthRamp = shapeworks::PowerRamp(shapeworks::MapRangeClamped(leaf.growth, 0.0, 1.0, 0.3, 1.0), M,
                                             leaf.growthExponent, kLeafGrowthRampSteps);
    ShuffleValues(stage.growthRamp, settings.noise.seed);
  }
  stage.up = shapeworks::LerpVector({0.01, 1.0, -0.01}, {0.01, 0.01, 1.0}, leaf.flatten);
  stage.fixedUp = host::Matrix{} * stage.up;
  stage.animate = wind.animate ? 1.0 : 0.0;
  const auto period = static_cast<std::int32_t>(wind.period);
  const float periodValue = period != 0 ? static_cast<float>(period) : 1.0f;
  const std::int32_t halfPeriod = period / 2 != 0 ? period / 2 : 1;
  stage.phaseBase = static_cast<double>(2.0f * std::numbers::pi_v<float> * static_cast<float>(start.buildWindTime) *
                                        static_cast<float>(leaf.windFrequency) / periodValue);
  stage.noiseX = kLeafWindNoiseScale * stage.animate * leaf.windNoiseX;
  stage.noiseZ = kLeafWindNoiseScale * stage.animate * leaf.windNoiseZ;
  stage.repeat = wind.noiseRepeat ? kLeafWindNoiseRepeat : 0;
  const float frameTime = -static_cast<float>(start.frames.current) * kWindTimePerFrame;
  stage.gustTime = static_cast<double>(frameTime / periodValue);
  stage.flutterTime = static_cast<double>(frameTime / static_cast<float>(halfPeriod));
  stage.offsetTurn = CosSinOf(Rad(leaf.rotationOffset));
  stage.halfTurn = CosSinOf(Rad(180.0));
  for (std::int32_t parity = 0; parity < 2; ++parity) {
    stage.alternateTurn[parity] = CosSinOf(Rad(2.0 * AlternatingSign(parity) * leaf.alternateRotation));
  }
  return stage;
}

host::Vector WindNoisePosition(const host::Vector& p, double scale) {
  return scale == 0.0 ? host::Vector{} : p / scale;
}

// Values computed from one double, remembered by the double's bits: many leaves ask for the same values
// (every leaf the same turns while the wind is still, every branch the same tilts at the same places
// along it). The computations are pure, so a remembered value has the bits a fresh one would have.
//
// An open table with room for a few thousand values: a value is looked for in the few slots from its
// home slot on; when they are all taken by others, it replaces the one at home. Slots are written before
// they are read (a bit per slot says which are), so they are made without clearing, in a block of their
// own that the heap hands out again build after build.
template <typename Value>
class RememberedValues {
 public:
  template <typename Compute>
  Value Of(double key, Compute compute) {
    // Keys that hardly ever come again (a turn by the leaf's own index) are not worth looking for.
    if (misses_ > kGiveUpMisses && hits_ * kGiveUpRatio < misses_) return compute(key);
    const auto bits = std::bit_cast<std::uint64_t>(key);
    const std::size_t home = (bits * kHashMultiplier) >> (64 - kIndexBits);
    for (std::size_t probe = 0; probe < kMaxProbes; ++probe) {
      const std::size_t i = (home + probe) & (kSize - 1);
      std::uint64_t& filledWord = filled_[i / 64];
      const std::uint64_t filledBit = std::uint64_t{1} << (i % 64);
      if ((filledWord & filledBit) == 0) {
        filledWord |= filledBit;
        return Store(i, bits, compute(key));
      }
      if (slots_[i].entry.keyBits == bits) {
        ++hits_;
        return slots_[i].entry.value;
      }
    }
    return Store(home, bits, compute(key));
  }

 private:
  static constexpr int kIndexBits = 12;
  static constexpr std::size_t kSize = std::size_t{1} << kIndexBits;
  static constexpr std::size_t kMaxProbes = 4;
  static constexpr std::uint64_t kHashMultiplier = 0x9E3779B97F4A7C15ULL;
  // A table stops looking once it has missed more than half its slots' worth while finding fewer than
  // one value in this many.
  static constexpr std::int64_t kGiveUpMisses = kSize / 2;
  static constexpr std::int64_t kGiveUpRatio = 8;
  struct Entry {
    std::uint64_t keyBits;
    Value value;
  };
  // Storage of an entry that starts unwritten.
  union Slot {
    Slot() {}
    Entry entry;
  };

  Value Store(std::size_t i, std::uint64_t bits, const Value& value) {
    ++misses_;
    slots_[i].entry = {bits, value};
    return value;
  }

  std::int64_t hits_ = 0;
  std::int64_t misses_ = 0;
  std::array<std::uint64_t, kSize / 64> filled_{};
  std::unique_ptr<Slot[]> slots_ = std::make_unique_for_overwrite<Slot[]>(kSize);
};

// What the leaf frames of one stage remember, one table per kind of turn or value: the turns by their
// angle in degrees, the flutter phase by its radians, the falloff and gust factors by what they are
// interpolated from.
struct LeafFrameMemory {
  RememberedValues<CosSin> spin;     // about the branch: rotation step (alternate) or spiral (not)
  RememberedValues<CosSin> tilt;     // away from the branch
  RememberedValues<CosSin> pitch;
  RememberedValues<CosSin> phase;
  RememberedValues<CosSin> flutterX;
  RememberedValues<CosSin> flutterZ;
  RememberedValues<CosSin> noiseX;
  RememberedValues<CosSin> noiseZ;
  RememberedValues<double> fall;
  RememberedValues<double> gust;
};

// The samples of a chunk of kept leaves: the leaves, and their gust, random and flutter samples.
struct LeafChunk {
  std::span<const std::int32_t> leaves;
  const double* gust = nullptr;
  const double* random = nullptr;
  const double* flutter = nullptr;
};

// The frames of a chunk of kept leaves into `r_lanes` (lane l: the chunk's leaf l): each oriented along
// its branch, arranged about it, fluttering in the wind. The starting frames and the turns' cosines and
// sines come leaf by leaf, then the rotation chains run side by side.
void LeafFrames(const BuilderSettings& settings, const LeafSettings& leaf, const LeafAnchors& anchors,
                const LeafStage& stage, const LeafChunk& chunk, LeafFrameMemory& memory, LeafFrameLanes& r_lanes) {
  const WindSettings& wind = settings.wind;
  const double align = stage.align;
  const auto turn = [](double degrees) { return CosSinOf(Rad(degrees)); };
  const auto alignedTurn = [align](double degrees) { return CosSinOf(Rad(degrees) * align); };
  const double flutterX = settings.derived.leafFlutterX;
  const double flutterZ = settings.derived.leafFlutterZ;
  const auto count = static_cast<std::int32_t>(chunk.leaves.size());
  // The starting frames in a loop of their own: the frames of consecutive leaves overlap in the processor.
  for (std::int32_t l = 0; l < count; ++l) {
    const std::int32_t a = chunk.leaves[l];
    const host::Vector upA = leaf.upFromBranch ? anchors.frames[a] * stage.up : stage.fixedUp;
    const host::Vector dir =
        shapeworks::LerpVector(anchors.directions[a], anchors.restDirections[a], leaf.directionBeforeGravity);
    r_lanes.SetStart(l, shapeworks::MatrixFromDirection(dir, upA));
  }
  for (std::int32_t l = 0; l < count; ++l) {
    const std::int32_t a = chunk.leaves[l];
    const auto setTurn = [&](std::int32_t t, const CosSin& cs) { r_lanes.SetTurn(t, l, cs.c, cs.s); };
    const double sgn = AlternatingSign(a);
    const double fall = memory.fall.Of(anchors.positions[a], [&](double position) {
      return shapeworks::Lerp(1.0, std::sqrt(1.0 - position), leaf.angleFalloff);
    });
    const double SN = 2.0 * (chunk.random[l] - 0.5);
    if (leaf.alternate) {
      setTurn(0, memory.spin.Of(a * leaf.rotationStep, turn));
      setTurn(1, stage.offsetTurn);
      setTurn(2, memory.tilt.Of(fall * 2.0 * sgn * leaf.angle + SN * leaf.angleRandom, alignedTurn));
      setTurn(3, memory.pitch.Of(-leaf.pitch - SN * leaf.pitchRandom, alignedTurn));
    } else {
      setTurn(0, memory.spin.Of(a * leaf.spiralAngle + leaf.rotationOffset + a * leaf.rotationStep, turn));
      setTurn(1, memory.tilt.Of(fall * leaf.angle, alignedTurn));
      setTurn(2, stage.halfTurn);
      setTurn(3, memory.pitch.Of(-leaf.pitch - 2.0 * sgn * SN * leaf.pitchRandom, alignedTurn));
    }
    setTurn(4, stage.alternateTurn[a % 2]);

    const double gust01 = std::clamp(2.0 * (chunk.gust[l] - 0.5), 0.0, 1.0);
    const double SN3 = 2.0 * (chunk.flutter[l] - 0.5);
    const CosSin phase = memory.phase.Of((a * leaf.windPhaseStep + stage.phaseBase) * stage.animate, CosSinOf);
    const double gust =
        memory.gust.Of(gust01, [&](double g) { return shapeworks::Lerp(1.0, g, leaf.windGust); });
    setTurn(5, memory.flutterX.Of(gust * phase.s * kLeafFlutterScale * flutterX * wind.speed, turn));
    setTurn(6, memory.flutterZ.Of(gust * phase.c * kLeafFlutterScale * flutterZ * wind.speed, turn));
    setTurn(7, memory.noiseX.Of(gust * stage.noiseX * SN3 * wind.amount, turn));
    setTurn(8, memory.noiseZ.Of(gust * stage.noiseZ * SN3 * wind.amount, turn));
  }
  TurnLeafFrames(leaf.alternate ? LeafTurnOrder::ALTERNATE : LeafTurnOrder::SPIRAL, count, r_lanes);
}

// Room for `added` more anchors in every list.
void ReserveAnchors(std::int64_t added, LeafAnchors& r_anchors) {
  const std::int64_t count = r_anchors.points.Count() + added;
  r_anchors.points.Reserve(count);
  r_anchors.frames.Reserve(count);
  r_anchors.positions.Reserve(count);
  r_anchors.levelGrowth.Reserve(count);
  r_anchors.directions.Reserve(count);
  r_anchors.restDirections.Reserve(count);
}

}  // namespace

bool CollectLeafAnchors(const GrownLevel& level, const BuildStart& start, const LeafSettings& settings,
                        LeafAnchors& r_anchors) {
  const std::int32_t L = level.levelIndex;
  if (!settings.leavesOn || L < std::int64_t{settings.startLevel} - 1) return true;
  const std::int32_t P = level.pointsPerBranch;
  const std::int32_t gap = std::max(std::min(settings.baseGap, P - 2), 0);
  const std::int32_t n = std::max(start.leavesPerSegment, 1);
  const double growth = L < start.smoothedLevelGrowth.Count() ? start.smoothedLevelGrowth[L] : 1.0;
  const std::int32_t leafySegments = P - 1 - gap;
  // The level's anchors on its branches and on their windless twins, branch after branch.
  host::VectorArray branchAnchors;
  host::VectorArray restAnchors;
  host::HostArray<std::int64_t> branchEnds;
  if (leafySegments > 0) {
    // The room the lists need: a product of settings, formed in 64 bits, each factor held so that the
    // product fits (the output budget refuses trees with more anchors than it allows).
    const std::int64_t perBranch = static_cast<std::int64_t>(leafySegments) * n + 1;
    const std::int64_t levelAnchors = std::min(perBranch, kMaxTreeBranchPoints) * level.branchCount;
    ReserveAnchors(levelAnchors, r_anchors);
    branchAnchors.Reserve(levelAnchors);
    restAnchors.Reserve(levelAnchors);
    branchEnds.Reserve(level.branchCount);
  }
  for (std::int32_t b = 0; b < level.branchCount; ++b) {
    ++r_anchors.leafyBranchCount;
    if (leafySegments <= 0) continue;
    const host::Matrix& frame = level.branchFrames[b];
    for (std::int32_t s = 0; s < leafySegments; ++s) {
      const std::int64_t i = static_cast<std::int64_t>(b) * P + gap + s;
      const bool last = s == leafySegments - 1;
      const std::int64_t first = branchAnchors.Count();
      AppendSegmentAnchors(level.branchPoints[i], level.branchPoints[i + 1], n, last, branchAnchors);
      AppendSegmentAnchors(level.restBranchPoints[i], level.restBranchPoints[i + 1], n, last, restAnchors);
      // Both versions of the branch have the same anchors unless the host had no memory for them.
      if (restAnchors.Count() != branchAnchors.Count()) return false;
      for (std::int64_t k = 0; first + k < branchAnchors.Count(); ++k) {
        const double position =
            SingleQuotient(static_cast<std::int64_t>(s) * n + k, static_cast<std::int64_t>(leafySegments) * n);
        if (!r_anchors.points.Append(branchAnchors[first + k]) || !r_anchors.frames.Append(frame) ||
            !r_anchors.positions.Append(position) || !r_anchors.levelGrowth.Append(growth)) {
          return false;
        }
      }
    }
    if (!branchEnds.Append(branchAnchors.Count())) return false;
  }
  return AppendDirections(branchAnchors, branchEnds.Span(), settings.directionFlatten, r_anchors.directions) &&
         AppendDirections(restAnchors, branchEnds.Span(), settings.directionFlatten, r_anchors.restDirections);
}

void ApplyLeafSizeFalloff(double falloff, host::FloatArray& r_levelGrowth) {
  const std::int64_t count = r_levelGrowth.Count();
  for (std::int64_t a = 0; a < count; ++a) {
    r_levelGrowth[a] *= shapeworks::Lerp(1.0, 1.0 - SingleQuotient(a, count), falloff);
  }
}

host::VectorArray LeafTemplate(const LeafSettings& settings, double width, double length,
                               const host::FloatArray& outline) {
  host::VectorArray grid;
  const std::int32_t rows = settings.lengthSegments;
  const std::int32_t cols = settings.widthSegments;
  if (rows < 1 || cols < 1 || !grid.Resize(static_cast<std::int64_t>(rows + 1) * (cols + 1))) return grid;
  const host::Matrix stand = host::RotX(Rad(90.0));
  for (std::int64_t j = 0; j < grid.Count(); ++j) {
    const auto row = static_cast<std::int32_t>(j / (cols + 1));
    const auto col = static_cast<std::int32_t>(j % (cols + 1));
    const double outlineValue = row < outline.Count() ? outline[row] : 1.0;
    const double sf = shapeworks::Lerp(1.0, outlineValue, settings.shapeAmount);
    host::Vector p{(col * width / cols - width / 2.0) * sf, 0.0, row * length / rows};
    const float colF = static_cast<float>(col);
    const float colsF = static_cast<float>(cols);
    const auto d = static_cast<double>(std::abs(colF - colsF * 0.5f) / colsF * 0.5f);
    p.y += portable::Sin(d * sf * settings.foldFrequency) * settings.fold;
    p.y += portable::Sin(row * settings.waveFrequency) * sf * d * settings.waveAmount;
    p = host::RotX(Rad(row * (-settings.curl) / rows)) * p;
    grid[j] = stand * p;
  }
  return grid;
}

bool KeepLeaf(const LeafSettings& settings, std::int32_t a, std::int32_t order, std::int32_t count) {
  if (settings.reduction > SingleQuotient(order, count)) return false;
  if (count > 1) {
    const double fa = SingleQuotient(a, count - 1);
    if (!settings.trimFromEnd && settings.trim > fa) return false;
    if (settings.trimFromEnd && fa > 1.0 - settings.trim) return false;
  }
  return a % std::max(settings.interval, 1) == 0;
}

Leaves BuildLeaves(const BuilderSettings& settings, const LeafSettings& leaf, const BuildStart& start,
                   const LeafAnchors& anchors) {
  Leaves result;
  if (!leaf.leavesOn || !start.buildBranches) return result;
  const host::VectorArray grid =
      LeafTemplate(leaf, settings.derived.leafWidth, settings.derived.leafLength, start.leafOutline);
  const std::int32_t rows = leaf.lengthSegments;
  const std::int32_t cols = leaf.widthSegments;
  // Every list below is sized by the settings alone, so a list of another size is one the host had no
  // memory for.
  const auto outOfMemory = [&result] {
    result.outOfMemory = true;
    return std::move(result);
  };
  if (grid.Empty()) return rows < 1 || cols < 1 ? std::move(result) : outOfMemory();
  result.polygonsPerLeaf = rows * cols;
  const LeafStage stage = StageConstants(settings, leaf, start, anchors);
  const std::int32_t M = stage.anchorCount;
  if (M == 0) return result;
  if (stage.order.Count() != M || stage.growthRamp.Count() != M || anchors.directions.Count() != M ||
      anchors.restDirections.Count() != M || stage.sizeProfile.Count() != stage.averageLeaves) {
    return outOfMemory();
  }

  const double octaves = settings.noise.octaves;
  const double randomScale = std::max(leaf.randomScale, kMinLeafRandomScale);
  const double surfaceScale = randomScale / kLeafNoiseScaleDivisor;
  const std::int64_t gridCount = grid.Count();
  // The surface noise depends only on the row of a grid point, so it is sampled once per row.
  host::VectorArray rowNoise;
  const std::int64_t rowCount = rows + 1;
  // sqrt(row / rows) of every row: the surface noise's position along the leaf and its weight.
  host::FloatArray rowRoot;
  // The three surface samples of every row of a chunk of leaves, taken together: each of the three runs
  // along its own line, at the same coordinate per row (`rowAlong`, per leaf all its rows); the samples of
  // the first line for the whole chunk, then those of the second, then the third.
  const std::int64_t chunkRows = kLeafNoiseChunk * rowCount;
  host::FloatArray rowAlong;
  host::FloatArray rowSamples;
  if (!rowNoise.Resize(rowCount) || !rowRoot.ResizeForOverwrite(rowCount) ||
      !rowAlong.ResizeForOverwrite(chunkRows) || !rowSamples.ResizeForOverwrite(3 * chunkRows)) {
    return outOfMemory();
  }
  for (std::int32_t row = 0; row <= rows; ++row) rowRoot[row] = std::sqrt(static_cast<double>(row) / rows);
  // The gust, random and flutter samples of every kept leaf, taken together.
  host::IntArray kept;
  for (std::int32_t a = 0; a < M; ++a) {
    if (KeepLeaf(leaf, a, stage.order[a], M) && !kept.Append(a)) return outOfMemory();
  }
  const std::int64_t keptCount = kept.Count();
  // Per leaf its coordinate along the wind's lines (gust along y, flutter along x) and the random line (y).
  host::FloatArray windAlong;
  host::FloatArray randomAlong;
  host::FloatArray leafSamples;
  if (!windAlong.ResizeForOverwrite(keptCount) || !randomAlong.ResizeForOverwrite(keptCount) ||
      !leafSamples.ResizeForOverwrite(3 * keptCount)) {
    return outOfMemory();
  }
  result.object = host::PolygonObject::AllocReserved(static_cast<std::int32_t>(keptCount * gridCount),
                                                     static_cast<std::int32_t>(keptCount * result.polygonsPerLeaf));
  if (!result.object) return outOfMemory();
  // Positions along one axis: the other two coordinates, scaled, are the same for every leaf.
  const double windScale = settings.wind.noiseScale;
  const double windZero = WindNoisePosition({}, windScale).x;
  const double randomZero = 0.0 / randomScale;
  for (std::int64_t k = 0; k < keptCount; ++k) {
    const double q = 100.0 * kept[k];
    windAlong[k] = WindNoisePosition({q, 0.0, 0.0}, windScale).x;
    randomAlong[k] = q / randomScale;
  }
  const auto samplesOf = [&](std::int64_t part) {
    return leafSamples.Span().subspan(static_cast<std::size_t>(part * keptCount), static_cast<std::size_t>(keptCount));
  };
  const host::Vector windThrough{windZero, windZero, windZero};
  start.treeNoise.SampleAlongLine(start.windNoiseType, windThrough, 1, windAlong.Span(), stage.gustTime, octaves,
                                  samplesOf(0), stage.repeat);
  start.treeNoise.SampleAlongLine(start.noiseType, {randomZero, 0.0, randomZero}, 1, randomAlong.Span(), 0.0, octaves,
                                  samplesOf(1));
  start.treeNoise.SampleAlongLine(start.windNoiseType, windThrough, 0, windAlong.Span(), stage.flutterTime,
                                  settings.wind.noiseOctaves, samplesOf(2), stage.repeat);
  // The surface samples run along one axis each; their other coordinates, scaled, are the same for all.
  const host::Vector surfaceA = host::Vector{0.0, 1000.0, 5000.0} / surfaceScale;
  const host::Vector surfaceB = host::Vector{500.0, 0.0, 2500.0} / surfaceScale;
  const host::Vector surfaceC = host::Vector{100.0, 700.0, 0.0} / surfaceScale;
  LeafFrameMemory memory;
  const auto frames = std::make_unique_for_overwrite<LeafFrameLanes>();
  LeafPointWriter points(grid.Span(), cols, settings.derived.overallScale, result.object->Points());
  for (std::int64_t chunk = 0; chunk < keptCount; chunk += kLeafNoiseChunk) {
    const std::int64_t chunkCount = std::min(kLeafNoiseChunk, keptCount - chunk);
    for (std::int64_t l = 0; l < chunkCount; ++l) {
      const double q = 100.0 * kept[chunk + l];
      double* along = rowAlong.Data() + l * rowCount;
      for (std::int32_t row = 0; row <= rows; ++row) along[row] = (rowRoot[row] + q) / surfaceScale;
    }
    const auto chunkSamples = static_cast<std::size_t>(chunkCount * rowCount);
    const std::span<const double> chunkAlong = rowAlong.Span().first(chunkSamples);
    const host::Vector* surfaces[3] = {&surfaceA, &surfaceB, &surfaceC};
    for (int axis = 0; axis < 3; ++axis) {
      const std::span<double> axisSamples =
          rowSamples.Span().subspan(static_cast<std::size_t>(axis * chunkRows), chunkSamples);
      start.treeNoise.SampleAlongLine(start.noiseType, *surfaces[axis], axis, chunkAlong, 0.0, octaves, axisSamples);
    }
    const LeafChunk leafChunk{kept.Span().subspan(static_cast<std::size_t>(chunk), static_cast<std::size_t>(chunkCount)),
                              leafSamples.Data() + chunk, leafSamples.Data() + keptCount + chunk,
                              leafSamples.Data() + 2 * keptCount + chunk};
    LeafFrames(settings, leaf, anchors, stage, leafChunk, memory, *frames);
    for (std::int64_t l = 0; l < chunkCount; ++l) {
      const std::int64_t k = chunk + l;
      const std::int32_t a = kept[k];
      const double SN = 2.0 * (leafSamples[keptCount + k] - 0.5);
      const double sizeRandom = shapeworks::Lerp(1.0, 1.0 + SN, leaf.sizeRandom);
      const host::Matrix F = frames->Frame(static_cast<std::int32_t>(l));
      const double size =
          sizeRandom * anchors.levelGrowth[a] * stage.sizeProfile[stage.sizeSamples.Of(a)] * stage.growthRamp[a];
      const double* samples = rowSamples.Data() + l * rowCount;
      for (std::int32_t row = 0; row <= rows; ++row) {
        const double nA = samples[row];
        const double nB = samples[chunkRows + row];
        const double nC = samples[2 * chunkRows + row];
        rowNoise[row] =
            host::Vector{2.0 * (nA - 0.5), 2.0 * (nB - 0.5), 2.0 * (nC - 0.5)} * rowRoot[row] * leaf.noiseAmount;
      }
      points.AppendLeaf(F, size, anchors.points[a], rowNoise.Span());
      ++result.keptLeafCount;
    }
  }
  points.Finish(result.extentsMin, result.extentsMax);
  return result;
}

}  // namespace verdanix
