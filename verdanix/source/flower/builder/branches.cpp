#include "flower/builder/branches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <span>
#include <vector>

#include "host/allocator.h"

#include "flower/builder/branch_wind.h"
#include "flower/builder/flower_phase.h"
#include "flower/builder/part_pattern.h"
#include "flower/builder/spine_noise_rows.h"
#include "flower/builder/tube_runs.h"
#include "flower/builder/turn_memo.h"
#include "shapeworks_client.h"

namespace verdanix::flower {
namespace {

constexpr double kMaxPlacement = 0.99;
constexpr double kMaxFalloffByStem = 0.999;
constexpr double kBranchPeriodicOffset = 8.52;

double Placement(double value) { return std::clamp(value, 0.0, kMaxPlacement); }
double FalloffByStem(double value) { return std::min(value, kMaxFalloffByStem); }

// The curl of a branch or sub-branch at index fraction t: its turn grows with the point's index.
double CurlOf(const BranchSettings& settings, double t, double detail) {
  return settings.curl * shapeworks::Lerp(1.0, 1.0 - t, settings.curlFalloff) * detail;
}

// The spine a branch or sub-branch starts from, in its own frame: its points g apart along -z, point i
// turned about x by i curl / n (n the spine's points), the turn memo's turn at `firstPlace` + i.
void LayCurledSpine(std::span<host::Vector> r_spine, double curl, double g, TurnMemo& curls, std::size_t firstPlace) {
  const auto n = static_cast<std::int32_t>(r_spine.size());
  for (std::int32_t i = 0; i < n; ++i) {
    const double fi = static_cast<double>(i);
    r_spine[i] = host::TransformDirection(curls.TurnX(fi * curl / n, firstPlace + static_cast<std::size_t>(i)),
                                          {0.0, 0.0, -fi * g});
  }
}

// Roughens a spine by its two displacement noises (column `column` of `rows`), growing with the square of
// the point's place and leaving the base where it is: the first noise moves x, the second the axis
// `second`, y on a branch and z (the spine's own axis) on a sub-branch.
void DisplaceSpine(std::span<host::Vector> r_spine, const SpineNoiseRows& rows, std::size_t column, double detail,
                   double amount, double host::Vector::*second) {
  const auto n = static_cast<std::int32_t>(r_spine.size());
  for (std::int32_t i = 1; i < n; ++i) {
    const double q1 = rows.Sideways(static_cast<std::size_t>(i - 1), column);
    const double q2 = rows.Forward(static_cast<std::size_t>(i - 1), column);
    const double t = SingleFraction(i, n - 1);
    const double a = t * t * 100.0 * detail * amount;
    r_spine[i].x += 2.0 * (q1 - 0.5) * a;
    r_spine[i].*second += 2.0 * (q2 - 0.5) * a;
  }
}

// Turns the spine into place by `frame` at `origin`, then lets it droop in world space by `droop` times
// the cube of the point's place.
void PlaceAndDroop(std::span<host::Vector> r_spine, const host::Matrix& frame, const host::Vector& origin,
                   double droop) {
  const auto n = static_cast<std::int32_t>(r_spine.size());
  for (std::int32_t i = 0; i < n; ++i) {
    const double t = SingleFraction(i, std::max(n - 1, 1));
    r_spine[i] = host::TransformDirection(frame, r_spine[i]) + origin;
    r_spine[i].y -= droop * t * t * t;
  }
}

// The frames the nodes of one parent spine give their children: node frame turned by r x `step` degrees.
struct Expansion {
  std::int32_t perNode = 0;
  double step = 0.0;
};

// Frames of directions asked for one after another, appended to a list in runs: the frames of a run depend
// on nothing made in between, so a run is made in one call, side by side in vector lanes. The list holds
// them all after Flush.
class FrameRuns {
 public:
  explicit FrameRuns(host::MatrixArray& r_frames) : frames_(r_frames) {}

  void Add(const host::Vector& direction, const host::Vector& up) {
    directions_[count_] = direction;
    ups_[count_] = up;
    if (++count_ == kRun) Flush();
  }
  void Flush() {
    const std::span<host::Matrix> made = std::span(made_).first(count_);
    shapeworks::MatricesFromDirections(std::span(directions_).first(count_), std::span(ups_).first(count_), made);
    for (const host::Matrix& frame : made) frames_.Append(frame);
    count_ = 0;
  }

 private:
  static constexpr std::size_t kRun = 32;
  host::MatrixArray& frames_;
  std::array<host::Vector, kRun> directions_;
  std::array<host::Vector, kRun> ups_;
  std::array<host::Matrix, kRun> made_;
  std::size_t count_ = 0;
};

// Appends the tip of a spine, and its flower frame where the flowers take it (to `r_frames`, which appends
// it to the tips' frames).
void RecordTip(std::span<const host::Vector> p, double upAlign, const host::Vector& up, double gust, PlaceList& r_tips,
               FrameRuns* r_frames) {
  const std::size_t n = p.size();
  r_tips.positions.Append(p[n - 1]);
  if (r_frames != nullptr) {
    const host::Vector last = n >= 2 ? p[n - 1] - p[n - 2] : host::Vector{};
    r_frames->Add(shapeworks::LerpVector(last, {0.0, 1.0, 0.0}, upAlign), up);
  }
  r_tips.gusts.Append(gust);
}

class BranchBuilder : private FlowerPhase {
 public:
  BranchBuilder(const FlowerSettings& settings, const FlowerStart& start, const StemField& stems,
                const BuildNoise& noise, const WindClock& clock, BranchField& r_field, host::PointList& r_points)
      : FlowerPhase(settings, start, noise, clock),
        branch_(settings.branch),
        sub_(settings.subBranch),
        stems_(stems),
        field_(r_field),
        Db_(start.detail[Index(Part::kBranch)]),
        Dsb_(start.detail[Index(Part::kSubBranch)]),
        P_(start.grids[Index(Part::kBranch)].spinePoints),
        Qs_(start.grids[Index(Part::kSubBranch)].spinePoints),
        subsOn_(settings[Part::kSubBranch].enabled),
        leafFramesOn_(settings[Part::kBranchLeaf].enabled),
        siteFramesOn_(settings[Part::kBranchStigma].enabled || settings[Part::kBranchFilament].enabled ||
                      settings[Part::kBranchPetal].enabled),
        rise_(settings.branchPetal.ringRise * start.detail[Index(Part::kBranchPetal)]),
        R_(std::max(kMinSize, start.branchRadius * start.sizeScale)),
        Rs_(std::max(kMinSize, start.subBranchRadius * start.sizeScale)),
        branchTubes_({R_, branch_.taper, 1.0, branch_.ringUpBlend, 0.0}, r_points, r_field.branches),
        subTubes_({Rs_, sub_.taper, 1.0, sub_.ringUpBlend, 0.0}, subPoints_, r_field.subBranches) {
    spine_.Resize(P_);
    subSpine_.Resize(Qs_);
    const LeafSettings& leaf = settings.branchLeaf;
    leafNodeIndices_ = NodeIndices(leaf.count, P_ * Placement(leaf.placementEnd),
                                   (P_ - 1) - P_ * Placement(leaf.placementStart), P_);
  }

  // The branch nodes of every built stem, expanded into the branch list.
  void PlaceBranches() {
    const std::int32_t Q = stems_.spinePoints;
    const double a = Q * Placement(branch_.placementEnd);
    const double b = (Q - 1) - Q * Placement(branch_.placementStart);
    const host::IntArray nodes = NodeIndices(branch_.count, a, b, Q);
    nodesPerStem_ = nodes.Count();
    const std::int32_t step = branch_.perNode >= 1 ? 360 / branch_.perNode : 0;
    // The node noise of every node of every stem in one call.
    instanceAt_.resize(static_cast<std::size_t>(stems_.built * nodes.Count()));
    branchNoise_.resize(instanceAt_.size());
    for (std::int64_t s = 0; s < stems_.built; ++s) {
      const double k = static_cast<double>(stems_.plants[s]);
      for (std::int64_t j = 0; j < nodes.Count(); ++j) {
        instanceAt_[static_cast<std::size_t>(s * nodes.Count() + j)] =
            Scaled({(k + 1.0 + static_cast<double>(j)) * branch_.noiseStep, 555.0, 0.0}, branch_.noiseScale);
      }
    }
    SamplePartNoise(noise_, instanceAt_, branchNoise_);
    // The frames of the stem directions at every node in one call.
    nodeDirections_.resize(instanceAt_.size());
    nodeUps_.assign(instanceAt_.size(), start_.axis);
    nodeStemFrames_.resize(instanceAt_.size());
    for (std::int64_t s = 0; s < stems_.built; ++s) {
      for (std::int64_t j = 0; j < nodes.Count(); ++j) {
        nodeDirections_[static_cast<std::size_t>(s * nodes.Count() + j)] = stems_.directions[s * Q + nodes[j]];
      }
    }
    shapeworks::MatricesFromDirections(nodeDirections_, nodeUps_, nodeStemFrames_);
    for (std::int64_t s = 0; s < stems_.built; ++s) {
      for (std::int64_t j = 0; j < nodes.Count(); ++j) {
        const std::int64_t at = s * Q + nodes[j];
        const auto e = static_cast<std::size_t>(s * nodes.Count() + j);
        const double n = branchNoise_[e];
        const double turn = branch_.rotation + 90.0 + 10.0 * branch_.rotationVariation * n;
        const host::Matrix frame = nodeStemFrames_[e] * RotationYDegrees(turn);
        nodeFrames_.Append(frame);
        for (std::int32_t r = 0; r < branch_.perNode; ++r) {
          positions_.Append(stems_.spines[at]);
          frames_.Append(frame * RotationYDegrees(static_cast<double>(r * step)));
        }
      }
    }
  }

  void BuildAll() {
    const std::int64_t N = stems_.built;
    const std::int64_t nb = field_.perStem;
    SampleSubBranchNoiseOfEveryStem();
    // The noises of the branches of a chunk of stems are sampled together, a chunk's samples within a bound.
    const auto chunk = std::max<std::int64_t>(1, static_cast<std::int64_t>(InstancesPerNoiseChunk(P_)) /
                                                     std::max<std::int64_t>(nb * (1 + field_.perBranch), 1));
    for (std::int64_t first = 0; first < N; first += chunk) {
      SampleBranchNoise(first, std::min(chunk, N - first));
      for (std::int64_t s = first; s < std::min(N, first + chunk); ++s) {
        const double qs = SingleFraction(s, std::max<std::int64_t>(N - 1, 1));
        for (std::int64_t b = 0; b < nb; ++b) {
          if (field_.branches.overflowed || field_.subBranches.overflowed) return;
          BuildBranch(s, b, qs);
        }
      }
    }
  }

  host::PointList& SubPoints() { return subPoints_; }

  // Makes the frames of the leaf nodes and flower sites, and the tubes, still waiting in their runs.
  void FinishRuns() {
    leafFrames_.Flush();
    tipFrames_.Flush();
    branchTubes_.Flush();
    subTubes_.Flush();
  }

 private:
  // Lays the spine of a branch or sub-branch `length` long at the build's size (at least kMinSize) in
  // segments of that over `points` (see LayCurledSpine): the segment length.
  double LaySpine(std::span<host::Vector> r_spine, double length, std::int32_t points, double curl, TurnMemo& curls,
                  std::size_t firstPlace) const {
    const double g = std::max(kMinSize, length * start_.sizeScale) / static_cast<double>(points);
    LayCurledSpine(r_spine, curl, g, curls, firstPlace);
    return g;
  }

  void BuildBranch(std::int64_t s, std::int64_t b, double qs) {
    const std::int64_t nb = field_.perStem;
    const double sf = static_cast<double>(s), bf = static_cast<double>(b);
    const double tb = IndexFraction(b, nb);
    const std::size_t e0 = static_cast<std::size_t>((s - chunkFirst_) * nb + b);  // in the chunk
    const double xb = 2.0 * (branchNoise_[e0] - 0.5);
    const double L = branch_.length * shapeworks::Lerp(1.0, 1.0 - tb * tb * tb, branch_.lengthFalloff) *
                         shapeworks::Lerp(1.0, 1.0 - qs * qs, FalloffByStem(branch_.lengthFalloffByStem)) +
                     xb * branch_.lengthVariation;
    std::span<host::Vector> p = spine_.Span();
    const double g = LaySpine(p, L, P_, CurlOf(branch_, tb, Db_), branchCurl_, static_cast<std::size_t>(b * P_));
    if (BranchSpineNoiseOn()) DisplaceSpine(p, spineNoise_, e0, Db_, branch_.noiseAmount, &host::Vector::y);
    const std::int64_t e = s * nb + b;
    const double tilt = shapeworks::Lerp(branch_.tilt, (1.0 - tb) * branch_.tilt, branch_.tiltFalloff);
    const auto turnPlace = static_cast<std::size_t>(b);
    const host::Matrix F = frames_[e] * branchTurns_.TurnY(bf * branch_.angleStep, turnPlace) *
                           branchTilts_.TurnX(tilt, turnPlace) * downward_;
    PlaceAndDroop(p, F, positions_[e], 10.0 * branch_.droop);
    const double gust = stems_.gusts[s];
    if (settings_.wind.animate && branch_.wind.enabled) {
      BranchWindInstance wind;
      wind.detail = Db_;
      wind.gust = gust;
      wind.direction = xb * branch_.windDirectionVariation + settings_.wind.direction;
      wind.h = 100.0 * (100.0 * sf + bf + 1.0);
      wind.branchNumber = bf;
      wind.periodicOffset = kBranchPeriodicOffset;
      wind.frame = &F;
      ApplyBranchWind(p, settings_.wind, branch_.wind, wind, clock_, noise_);
    }
    ClampSegments(p, g * Db_);

    const host::VectorArray directions = shapeworks::PolylineDirections(spine_);
    RecordLeafNodes(p, directions);
    const host::Matrix& nodeFrame = nodeFrames_[s * nodesPerStem_ + b / std::max(branch_.perNode, 1)];
    if (!subsOn_) {
      RecordTip(p, settings_.branchFlowerUpAlign, host::TransformDirection(nodeFrame, start_.axis), gust,
                field_.flowerSites, SiteFrames());
      if (rise_ > 0.0 && directions.Count() == P_) p[P_ - 1] += directions[P_ - 1] * rise_;
    }
    branchTubes_.Add(p);
    if (subsOn_) BuildSubBranches(s, b, tb, qs, gust, directions);
  }

  void RecordLeafNodes(std::span<const host::Vector> p, const host::VectorArray& directions) {
    const LeafSettings& leaf = settings_.branchLeaf;
    for (std::int32_t i : leafNodeIndices_) {
      const host::Vector d = i < directions.Count() ? directions[i] : host::Vector{};
      field_.leafNodes.positions.Append(p[i]);
      if (leafFramesOn_) leafFrames_.Add(shapeworks::LerpVector({0.0, 1.0, 0.0}, d, leaf.followStem), start_.axis);
    }
  }

  void BuildSubBranches(std::int64_t s, std::int64_t b, double tb, double qs, double gust,
                        const host::VectorArray& directions) {
    const std::int64_t nsb = field_.perBranch;
    // Without a sub-branch per node the nodes would be laid out for nothing.
    if (nsb < 1) return;
    std::span<const host::Vector> p = spine_.Span();
    const host::IntArray& nodes = subNodeIndices_;
    subNodes_.Clear();
    for (std::int64_t j = 0; j < nodes.Count(); ++j) {
      const std::int32_t i = nodes[j];
      const double n = subNodeNoise_[static_cast<std::size_t>(b * nodes.Count() + j)];
      const host::Vector d = i < directions.Count() ? directions[i] : host::Vector{};
      subNodes_.Append(shapeworks::MatrixFromDirection(d, start_.axis) *
                       RotationYDegrees(sub_.rotation + 90.0 + 10.0 * sub_.rotationVariation * n));
    }
    const double step = 360.0 / sub_.perNode;
    for (std::int64_t j = 0; j < nsb && !field_.subBranches.overflowed; ++j) {
      const std::int64_t node = j / sub_.perNode;
      const host::Matrix frame =
          subNodes_[node] * subTurns_.TurnY(static_cast<double>(j % sub_.perNode) * step, static_cast<std::size_t>(j));
      BuildSubBranch(s, b, j, tb, qs, gust, p[nodes[node]], frame);
    }
  }

  void BuildSubBranch(std::int64_t s, std::int64_t b, std::int64_t j, double tb, double qs, double gust,
                      const host::Vector& position, const host::Matrix& frame) {
    const std::int64_t nsb = field_.perBranch;
    const double sf = static_cast<double>(s), bf = static_cast<double>(b), jf = static_cast<double>(j);
    const double tj = nsb >= 2 ? SingleFraction(j, nsb - 1) : 0.0;
    const double xj =
        2.0 * (subNoise_[static_cast<std::size_t>(((s - chunkFirst_) * field_.perStem + b) * nsb + j)] - 0.5);
    const double L = sub_.length * shapeworks::Lerp(1.0, 1.0 - tj, sub_.lengthFalloff) *
                         shapeworks::Lerp(1.0, 1.0 - tb, sub_.lengthFalloffByBranch) *
                         shapeworks::Lerp(1.0, 1.0 - qs * qs, FalloffByStem(sub_.lengthFalloffByStem)) +
                     xj * sub_.lengthVariation;
    std::span<host::Vector> p = subSpine_.Span();
    const double g = LaySpine(p, L, Qs_, CurlOf(sub_, tj, Dsb_), subCurl_, static_cast<std::size_t>(j * Qs_));
    // The spine noise of a sub-branch depends on b + j alone.
    if (SubBranchSpineNoiseOn()) {
      DisplaceSpine(p, subSpineNoise_, static_cast<std::size_t>(b + j), Dsb_, sub_.noiseAmount, &host::Vector::z);
    }
    const double tilt = shapeworks::Lerp(sub_.tilt, (1.0 - tj) * sub_.tilt, sub_.tiltFalloff);
    const double turn = (static_cast<double>(j / sub_.perNode) + bf) * sub_.angleStep;
    const host::Matrix F =
        frame * subTurns_.TurnY(turn, static_cast<std::size_t>(field_.perBranch + b * field_.perBranch + j)) *
        subTilts_.TurnX(tilt, static_cast<std::size_t>(j)) * downward_;
    PlaceAndDroop(p, F, position, 10.0 * sub_.droop);
    if (settings_.wind.animate && sub_.wind.enabled) {
      BranchWindInstance wind;
      wind.detail = Dsb_;
      wind.gust = gust;
      wind.direction = xj * sub_.windDirectionVariation + settings_.wind.direction;
      wind.h = 100.0 * (100.0 * sf + 10.0 * jf + bf + 1.0);
      wind.branchNumber = bf;
      wind.subBranch = true;
      wind.frame = &F;
      ApplyBranchWind(p, settings_.wind, sub_.wind, wind, clock_, noise_);
    }
    ClampSegments(p, g * Dsb_);
    RecordTip(p, settings_.branchFlowerUpAlign, host::TransformDirection(F, {1.0, 0.0, 0.0}), gust, field_.flowerSites,
              SiteFrames());
    if (rise_ > 0.0) {
      const host::VectorArray directions = shapeworks::PolylineDirections(subSpine_);
      if (directions.Count() == Qs_) p[Qs_ - 1] += directions[Qs_ - 1] * rise_;
    }
    subTubes_.Add(p);
  }

  FrameRuns* SiteFrames() { return siteFramesOn_ ? &tipFrames_ : nullptr; }

  // Without an amount every displacement is 0: the samples are not taken.
  bool BranchSpineNoiseOn() const { return branch_.noiseAmount * Db_ != 0.0 && P_ > 1; }
  bool SubBranchSpineNoiseOn() const { return sub_.noiseAmount * Dsb_ != 0.0 && Qs_ > 1; }

  // Both noises of the spines of n points at the noise coordinates `us` in one call: row i (from 1) at
  // height 100 i detail / n, displaced at (u, h + 555, 0) and (0, h + 1555, u) over the noise scale.
  void SampleSpineNoise(std::span<const double> us, double detail, std::int32_t n, double scale,
                        SpineNoiseRows& r_rows) {
    heights_.resize(static_cast<std::size_t>(n - 1));
    for (std::int32_t i = 1; i < n; ++i) heights_[static_cast<std::size_t>(i - 1)] = 100.0 * i * detail / n;
    r_rows.Sample(noise_, us, heights_, {555.0, 1555.0}, scale);
  }

  // The noises of the branches of stems [first, first + count), and of their sub-branches, each kind in
  // one call: the instance noises and the spine noises of the branches, the instance noises of the
  // sub-branches.
  void SampleBranchNoise(std::int64_t first, std::int64_t count) {
    const std::int64_t nb = field_.perStem;
    const std::int64_t nsb = subsOn_ ? field_.perBranch : 0;
    chunkFirst_ = first;
    const auto branches = static_cast<std::size_t>(count * nb);
    instanceAt_.resize(branches);
    branchNoise_.resize(branches);
    spineAt_.resize(branches);
    for (std::int64_t s = first; s < first + count; ++s) {
      for (std::int64_t b = 0; b < nb; ++b) {
        const double sf = static_cast<double>(s), bf = static_cast<double>(b);
        const auto e = static_cast<std::size_t>((s - first) * nb + b);
        instanceAt_[e] =
            Scaled({(bf + 1.0) * branch_.noiseStep, bf + 100.0 * (sf + 5.0), 0.0}, branch_.noiseScale * 0.01);
        spineAt_[e] = 30.0 * (100.0 * sf + bf + 1.0) * branch_.noiseStep;
      }
    }
    SamplePartNoise(noise_, instanceAt_, branchNoise_);
    if (BranchSpineNoiseOn()) SampleSpineNoise(spineAt_, Db_, P_, branch_.noiseScale, spineNoise_);
    if (nsb < 1) return;
    instanceAt_.resize(branches * static_cast<std::size_t>(nsb));
    subNoise_.resize(instanceAt_.size());
    for (std::int64_t s = first; s < first + count; ++s) {
      const double sf = static_cast<double>(s);
      for (std::int64_t b = 0; b < nb; ++b) {
        const double bf = static_cast<double>(b);
        for (std::int64_t j = 0; j < nsb; ++j) {
          const double jf = static_cast<double>(j);
          instanceAt_[static_cast<std::size_t>(((s - first) * nb + b) * nsb + j)] =
              Scaled({(bf + 1.0) * sub_.noiseStep, 100.0 * (sf + 5.0) + bf + 100.0 * jf, 0.0}, sub_.noiseScale * 0.01);
        }
      }
    }
    SamplePartNoise(noise_, instanceAt_, subNoise_);
  }

  // The sub-branch noises that are the same on every stem, each kind in one call: the node noise of node j
  // of branch b, and the spine noise of sub-branch j of branch b, which depends on b + j alone.
  void SampleSubBranchNoiseOfEveryStem() {
    const std::int64_t nb = field_.perStem;
    const std::int64_t nsb = field_.perBranch;
    if (!subsOn_ || nsb < 1) return;
    subNodeIndices_ = NodeIndices(sub_.count, P_ * Placement(sub_.placementEnd), P_ - 1, P_);
    const std::int64_t nodes = subNodeIndices_.Count();
    instanceAt_.resize(static_cast<std::size_t>(nb * nodes));
    subNodeNoise_.resize(instanceAt_.size());
    for (std::int64_t b = 0; b < nb; ++b) {
      const double bf = static_cast<double>(b);
      for (std::int64_t j = 0; j < nodes; ++j) {
        const double jf = static_cast<double>(j);
        const double v = 100.0 * jf * Dsb_ / Qs_;
        instanceAt_[static_cast<std::size_t>(b * nodes + j)] =
            Scaled({(30.0 * (bf + 1.0) + 30.0 * jf) * sub_.noiseStep, v + 555.0, 0.0}, sub_.noiseScale);
      }
    }
    SamplePartNoise(noise_, instanceAt_, subNodeNoise_);
    if (!SubBranchSpineNoiseOn()) return;
    spineAt_.resize(static_cast<std::size_t>(nb + nsb - 1));
    for (std::size_t m = 0; m < spineAt_.size(); ++m) {
      // As (b + 2 + j) step of any b and j with b + j = m: the sums of whole numbers are exact.
      spineAt_[m] = (static_cast<double>(m) + 2.0) * sub_.noiseStep;
    }
    SampleSpineNoise(spineAt_, Dsb_, Qs_, sub_.noiseScale, subSpineNoise_);
  }

  const BranchSettings& branch_;
  const BranchSettings& sub_;
  const StemField& stems_;
  BranchField& field_;
  // The detail factors of the branches and of the sub-branches.
  double Db_;
  double Dsb_;
  // The points of every branch spine, and of every sub-branch spine.
  std::int32_t P_;
  std::int32_t Qs_;
  bool subsOn_;
  // Whether a part takes the frames of the leaf nodes, and of the flower sites.
  bool leafFramesOn_;
  bool siteFramesOn_;
  // How far a flower site's last spine point is lifted for the branch flower's petal ring.
  double rise_;
  // The radii of the branch tubes and of the sub-branch tubes, at least kMinSize.
  double R_;
  double Rs_;
  // Declared before the tubes, which append to it.
  host::PointList subPoints_;
  TubeRuns branchTubes_;
  TubeRuns subTubes_;
  std::int64_t nodesPerStem_ = 0;
  std::vector<host::Vector> nodeDirections_;
  std::vector<host::Vector> nodeUps_;
  std::vector<host::Matrix> nodeStemFrames_;
  host::MatrixArray nodeFrames_;
  host::VectorArray positions_;
  host::MatrixArray frames_;
  host::MatrixArray subNodes_;
  // The turns that repeat from stem to stem, by place: the curl of branch b at spine point i (b P + i)
  // and of sub-branch j at point i (j Qs + i); the turn of branch b about y and its tilt (at b); the
  // node turn of sub-branch j (at j) and its turn on branch b (at nsb + b nsb + j) about y, and its tilt
  // (at j). The last turn of every frame, down by 90 degrees, is the same for all.
  TurnMemo branchCurl_{static_cast<std::size_t>(field_.perStem * P_)};
  TurnMemo subCurl_{static_cast<std::size_t>(field_.perBranch * Qs_)};
  TurnMemo branchTurns_{static_cast<std::size_t>(field_.perStem)};
  TurnMemo branchTilts_{static_cast<std::size_t>(field_.perStem)};
  TurnMemo subTurns_{static_cast<std::size_t>(field_.perBranch * (1 + field_.perStem))};
  TurnMemo subTilts_{static_cast<std::size_t>(field_.perBranch)};
  host::Matrix downward_ = RotationDegrees(CurlAxis::kX, -90.0);
  // The frames of the leaf nodes and of the flower sites, made in runs.
  FrameRuns leafFrames_{field_.leafNodes.frames};
  FrameRuns tipFrames_{field_.flowerSites.frames};
  host::VectorArray spine_;
  host::VectorArray subSpine_;
  // The noises of the branches of the chunk of stems from `chunkFirst_` on (instance, branch by branch;
  // sub-branch instance, branch by branch and sub-branch by sub-branch; spine noise) and where they are
  // sampled; the node noises and the spine noises of the sub-branches, the same on every stem.
  std::int64_t chunkFirst_ = 0;
  std::vector<host::Vector> instanceAt_;
  std::vector<double> spineAt_;
  std::vector<double> branchNoise_;
  std::vector<double> subNoise_;
  host::IntArray subNodeIndices_;
  // The leaf nodes on every branch spine, the same for all branches.
  host::IntArray leafNodeIndices_;
  std::vector<double> subNodeNoise_;
  std::vector<double> heights_;
  SpineNoiseRows spineNoise_;
  SpineNoiseRows subSpineNoise_;
};

}  // namespace

host::IntArray NodeIndices(std::int32_t count, double from, double to, std::int32_t n) {
  host::IntArray indices;
  if (count < 1 || n < 1) return indices;
  const auto onSpine = [&](double value) { return std::clamp(static_cast<std::int32_t>(std::trunc(value)), 0, n - 1); };
  if (count == 1) {
    indices.Append(onSpine(from));
    return indices;
  }
  for (double value : shapeworks::LinspaceFloat(from, to, count)) indices.Append(onSpine(value));
  return indices;
}

BranchField BuildBranches(const FlowerSettings& settings, const FlowerStart& start, const StemField& stems,
                          const BuildNoise& noise, const WindClock& clock, host::PointList& r_points) {
  BranchField field;
  const PartGrid& branchGrid = start.grids[Index(Part::kBranch)];
  const PartGrid& subGrid = start.grids[Index(Part::kSubBranch)];
  field.branches = {GridKind::kTube, 0, branchGrid.spinePoints + 1, branchGrid.columns, PointCount(r_points), 0};
  field.subBranches = {GridKind::kTube, 0, subGrid.spinePoints + 1, branchGrid.columns, 0, 0};
  const BranchSettings& branch = settings.branch;
  const BranchSettings& sub = settings.subBranch;
  const std::int64_t nodes = branch.count >= 1 ? branch.count : 0;
  field.perStem = nodes * std::max(branch.perNode, 0);
  field.perBranch = settings[Part::kSubBranch].enabled
                        ? static_cast<std::int64_t>(std::max(sub.count, 0)) * std::max(sub.perNode, 0)
                        : 0;
  // Formed also with the branches off, where the output budget does not bound them.
  field.branchesBuilt = SaturatedProduct(stems.built, field.perStem);
  field.subBranchesBuilt = SaturatedProduct(field.branchesBuilt, field.perBranch);
  if (!settings[Part::kBranch].enabled || !stems.Present() || field.perStem < 1) return field;

  BranchBuilder builder(settings, start, stems, noise, clock, field, r_points);
  builder.PlaceBranches();
  builder.BuildAll();
  builder.FinishRuns();
  // The sub-branch tubes follow all branch tubes.
  const host::PointList& subPoints = builder.SubPoints();
  field.subBranches.firstPoint = PointCount(r_points);
  if (subPoints.empty()) return field;
  try {
    r_points.insert(r_points.end(), subPoints.begin(), subPoints.end());
  } catch (const std::bad_alloc&) {
    host::ReportAllocationFailure();
    field.subBranches.instances = 0;
    field.subBranches.pointCount = 0;
  }
  return field;
}

}  // namespace verdanix::flower
