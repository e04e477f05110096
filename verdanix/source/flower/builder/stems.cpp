/*
 * Grows one stem per kept plant: a straight spine is curled, roughened, turned into its frame,
 * spread, bent, drooped and blown by the wind, then swept into a tube. BuildStems gathers kept
 * plants into chunks, has the spine noises of a chunk sampled together and then builds its stems
 * in the same order, since each stem takes the next noise of the chunk. Each finished spine is
 * recorded in the StemField, with its directions, top, gust and blade places, before its top is
 * lengthened for the tube. BladeIndices picks the spine points that carry blades, one list shared
 * by all stems.
 */
#include "portable_math/portable_math.h"
#include "flower/builder/stems.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "flower/builder/flower_phase.h"
#include "flower/builder/part_pattern.h"
#include "flower/builder/spine_noise_rows.h"
#include "shapeworks_client.h"

namespace verdanix::flower {
namespace {

// Below 1, so that trunc(S * fraction) stays at most S - 1 and leaves at least one spine point to
// place a blade on.
constexpr double kMaxPlacement = 0.99;
// A placement exponent at or below 0 would raise 0 to a power of no meaning; it counts as this.
constexpr double kMinPlacementExponent = 0.001;
constexpr double kStemNoiseOctaves = 3.0;
constexpr WindConstants kStemWind{75.0, 10.0};
constexpr double kRadiansToDegrees = 57.29577951308232;

// Not a number counts as 0, as a value below the range does (a clamp would hand it on, and a node index
// made of it would be no whole number at all).
double PlacementFraction(double value) { return value > 0.0 ? std::min(value, kMaxPlacement) : 0.0; }

// The angle between two vectors in degrees, 90 when one is zero.
double AngleBetween(const host::Vector& a, const host::Vector& b) {
  const double la = host::Length(a), lb = host::Length(b);
  if (la == 0.0 || lb == 0.0) return 90.0;
  // Rounding can push the quotient of parallel vectors just past 1, where the arc cosine is not a
  // number; hence the clamp.
  return portable::Acos(std::clamp(host::Dot(a, b) / (la * lb), -1.0, 1.0)) * kRadiansToDegrees;
}

// Holds what all stems share and the scratch arrays reused from stem to stem. Call
// SampleSpineNoise for a run of plants, then Build once for each of them in that order.
class StemBuilder : private FlowerPhase {
 public:
  StemBuilder(const FlowerSettings& settings, const FlowerStart& start, const BuildNoise& noise, const WindClock& clock,
              std::int64_t plantCount)
      : FlowerPhase(settings, start, noise, clock),
        stem_(settings.stem),
        detail_(start.detail[Index(Part::kStem)]),
        S_(start.grids[Index(Part::kStem)].spinePoints),
        N_(plantCount) {
    spine_.Resize(S_);
  }

  // Samples the spine noises of the stems of `plants` in one call: the next stems built take them in order.
  void SampleSpineNoise(std::span<const std::int64_t> plants) {
    chunkPlace_ = 0;
    if (!SpineNoiseOn()) return;
    heights_.resize(static_cast<std::size_t>(std::max(S_ - 1, 0)));
    // Row j - 1 belongs to point j; point 0 has no row because the base is not displaced. With S_
    // = 10 and detail 1 the rows lie at 10, 20, up to 90.
    for (std::int32_t j = 1; j < S_; ++j) heights_[static_cast<std::size_t>(j - 1)] = 100.0 * j * detail_ / S_;
    noiseAt_.clear();
    for (const std::int64_t k : plants) noiseAt_.push_back((static_cast<double>(k) + 1.0) * stem_.noiseStep);
    spineNoise_.Sample(noise_, noiseAt_, heights_, {555.0, 1555.0}, stem_.noiseScale);
  }

  // Builds the stem on plant k into the field.
  void Build(std::int64_t k, const host::Vector& pk, const host::Matrix& Fk, StemField& r_field,
             host::PointList& r_points) {
    const double kf = static_cast<double>(k);
    // One signed value per plant drives the variations of length, curl, rotation, tilt and wind
    // direction, so these vary together on a stem. It depends on plant number k, not on the order
    // of building.
    const double SN =
        2.0 *
        (noise_.Sample(kPartNoiseType, {(kf + 1.0) * stem_.noiseStep, kf + 500.0, 0.0}, 0.0, kStemNoiseOctaves) - 0.5);
    const double u = IndexFraction(k, N_);
    // Falloff and variation multiply. With u = 0.5, falloff 0.4, SN = 0.5 and variation 0.2 the
    // factors are 0.8 and 1.1, so the stem gets 0.88 of its length.
    double L = stem_.length * shapeworks::Lerp(1.0, 1.0 - u, stem_.lengthFalloff) *
               (1.0 + shapeworks::Lerp(0.0, SN, stem_.lengthVariation));
    double r = start_.stemRadius;
    if (settings_.distribution.useObject) {
      L *= settings_.global.scale;
      r *= settings_.global.scale;
    }
    L = std::max(kMinSize, L);
    r = std::max(kMinSize, r);
    // The length is divided by the number of points, not of gaps: L = 10 with 5 points and detail
    // 1 puts them at 0, 2, 4, 6 and 8. `seglen` leaves the detail out, so the real spacing is
    // seglen * detail_, which ClampSegments gets below.
    const double seglen = L / static_cast<double>(S_);
    std::span<host::Vector> P = spine_.Span();
    for (std::int32_t i = 0; i < S_; ++i) P[i] = {0.0, i * seglen * detail_, 0.0};

    const double curl = SN * stem_.curlVariation - stem_.curl * shapeworks::Lerp(1.0, u, stem_.curlRamp);
    CurlSpine(P, seglen, curlWeights_, {curl, stem_.curlStart, stem_.curlEnd, CurlAxis::kZ, detail_});
    // Done before the spine is turned by M, so the displacements in x and z follow the stem's own
    // frame.
    AddNoise(P);

    const host::Vector e = host::Normalize(pk);
    const double tilt = -stem_.tilt * shapeworks::Lerp(1.0, u, stem_.tiltRamp) - SN * stem_.tiltVariation;
    // The factors do not commute: changing their order changes the pose of the stem and of all
    // that is recorded from M.
    const host::Matrix M = Fk * RotationYDegrees(SN * stem_.rotationVariation) *
                           shapeworks::MatrixFromDirection(
                               shapeworks::LerpVector({1.0, 0.0, 0.0}, e, stem_.leanOutward), {0.0, 1.0, 0.0}) *
                           RotationDegrees(CurlAxis::kX, tilt) * RotationYDegrees(90.0) *
                           RotationDegrees(CurlAxis::kZ, -90.0);
    const double startAngle = AngleBetween({1.0, 0.0, 0.0}, host::TransformDirection(M, {1.0, 0.0, 0.0}));

    const double distance = host::Length(pk);
    const double kf1 = kf + 1.0, kf10 = kf + 10.0;
    const double nA = noise_.Sample(kPartNoiseType, Scaled({kf1 * stem_.noiseStep, 555.0, 0.0}, stem_.noiseScale), 0.0,
                                    kPartNoiseOctaves);
    const double nB =
        noise_.Sample(kPartNoiseType, Scaled({kf10 * stem_.noiseStep + 2222.0, 2222.0, 2222.0}, stem_.noiseScale), 0.0,
                      kPartNoiseOctaves);
    // With bendDirectionRandom at 1, nB = 0.75 gives 360 * 2 * 0.25 = 180 degrees on top of
    // bendDirection.
    const host::Matrix bendTurn = RotationYDegrees(
        shapeworks::Lerp(1.0, 360.0 * 2.0 * (nB - 0.5), stem_.bendDirectionRandom) + stem_.bendDirection);
    const double bendAmount = stem_.bend * shapeworks::Lerp(1.0, nA, stem_.bendVariation);
    const double droop = -10.0 * stem_.droop * shapeworks::Lerp(1.0, u, stem_.droopRamp);
    for (std::int32_t i = 0; i < S_; ++i) {
      const double t = S_ > 1 ? SingleFraction(i, S_ - 1) : 0.0;
      // Both terms are held at 1 or more, so they cancel at the base and wherever both products
      // are small. With distance 10, spread 0.4, gather 0.2 and detail 1, the tip moves out by 4 -
      // 2 = 2, while at t = 0.25 it is 1 - 1 = 0.
      const double spread = std::max(distance * stem_.spread * detail_ * t, 1.0) -
                            std::max(distance * stem_.gather * detail_ * portable::Pow(t, 1.5), 1.0);
      P[i] = host::TransformDirection(M, P[i]) + pk + e * spread;
      // Bend and droop are added after M, so they act along the field's axes, not the stem's.
      // Their powers of t keep the base in place: halfway up, a quarter of the bend and an eighth
      // of the droop apply.
      P[i] += host::TransformDirection(bendTurn, {bendAmount * t * t, 0.0, 0.0});
      P[i].y += droop * t * t * t;
    }

    // Taken even when the stem's own wind is off, because it is recorded and the blades' wind
    // reads it.
    const double g = GustAt(settings_.wind, noise_, pk);
    if (settings_.wind.animate && stem_.wind.enabled) {
      WindInstance instance;
      instance.phaseIndex = settings_.wind.altMode ? kf : kf + 1.0;
      instance.direction = SN * stem_.windDirectionVariation + settings_.wind.direction;
      instance.gust = g;
      instance.ordinaryFirst = {kf + 1.0, 1.0, 0.0};
      instance.ordinarySecond = {0.0, 1.0, kf + 1.0};
      instance.periodicFirst = {1.0, kf + 1.0, 123.0};
      instance.periodicSecond = {123.0, kf + 1.0, 1.0};
      ApplyPartWind(P, settings_.wind, stem_.wind, kStemWind, detail_, instance, clock_, noise_);
    }
    // Comes after every displacement and before the directions are taken, so that the recorded
    // directions match the final points.
    ClampSegments(P, seglen * detail_);
    const host::VectorArray D = shapeworks::PolylineDirections(spine_);
    Record(P, D, M, g, r_field);
    r_field.plants.Append(static_cast<std::int32_t>(k));

    const host::Vector& lastDirection = r_field.directions[r_field.directions.Count() - 1];
    // `P` views `spine_`, so the sweep below gets the longer top, while the recorded spine and top
    // keep the old one. A missing last direction was recorded as zero and leaves the top where it
    // is.
    P[S_ - 1] += lastDirection * (settings_.petal.ringRise * start_.detail[Index(Part::kPetal)]);
    AppendGrid(shapeworks::RingSweepB(spine_, r_field.block.columns, r, stem_.taper, stem_.taperExponent,
                                      stem_.ringUpBlend, startAngle),
               r_points, r_field.block);
  }

 private:
  // Without an amount every displacement is 0: the samples are not taken.
  bool SpineNoiseOn() const { return stem_.noiseAmount * detail_ != 0.0; }

  void AddNoise(std::span<host::Vector> P) {
    if (!SpineNoiseOn()) return;
    // Moves on once per stem, which ties the order of Build calls to the order of the sampled
    // plants.
    const std::size_t c = chunkPlace_++;
    for (std::int32_t j = 1; j < S_; ++j) {
      const double sx = spineNoise_.Sideways(static_cast<std::size_t>(j - 1), c);
      const double sz = spineNoise_.Forward(static_cast<std::size_t>(j - 1), c);
      // The weight grows linearly with the height. With S_ = 5, detail 1 and amount 0.1, point 2
      // has a = 0.5 * 10 = 5, and a sample of 0.6 moves it by 2 * 0.1 * 5 = 1.
      const double a = SingleFraction(j, S_ - 1) * 100.0 * detail_ * stem_.noiseAmount;
      P[j].x += 2.0 * (sx - 0.5) * a;
      P[j].z += 2.0 * (sz - 0.5) * a;
    }
  }

  // Records the finished stem, its top and the places of its blades.
  void Record(std::span<const host::Vector> P, const host::VectorArray& D, const host::Matrix& M, double gust,
              StemField& r_field) {
    for (std::int32_t i = 0; i < S_; ++i) {
      r_field.spines.Append(P[i]);
      // Missing directions are filled with zero, so each stem adds exactly S_ entries and point i
      // of stem s is found at s * S_ + i.
      r_field.directions.Append(i < D.Count() ? D[i] : host::Vector{});
    }
    const host::Vector last = D.Count() == S_ ? D[S_ - 1] : host::Vector{};
    r_field.frames.Append(M);
    r_field.tops.Append(P[S_ - 1]);
    r_field.topFrames.Append(shapeworks::MatrixFromDirection(last, {1.0, 0.0, 0.0}));
    r_field.gusts.Append(gust);
    ++r_field.built;
    const host::Vector up = host::TransformDirection(M, start_.axis);
    bladeDirections_.clear();
    for (std::int32_t idx : bladeIndices_) {
      const host::Vector d = idx < D.Count() ? D[idx] : host::Vector{};
      // followStem 0 points the blade straight up, 1 along the stem at its point.
      bladeDirections_.push_back(shapeworks::LerpVector({0.0, 1.0, 0.0}, d, settings_.blade.followStem));
    }
    bladeUps_.assign(bladeDirections_.size(), up);
    bladeFrames_.resize(bladeDirections_.size());
    shapeworks::MatricesFromDirections(bladeDirections_, bladeUps_, bladeFrames_);
    for (std::size_t b = 0; b < bladeFrames_.size(); ++b) {
      // Frame and base are appended in pairs, stem after stem. The blade builder finds a blade's
      // stem as b / perStem, so each stem must add perStem entries.
      r_field.bladeFrames.Append(bladeFrames_[b]);
      r_field.bladeBases.Append(P[bladeIndices_[static_cast<std::int64_t>(b)]]);
    }
  }

  const StemSettings& stem_;
  double detail_;
  std::int32_t S_;
  std::int64_t N_;
  host::VectorArray spine_;
  // This initializer and the one of `bladeIndices_` read `stem_`, `detail_` and `S_`, which must
  // therefore stay declared above them.
  std::vector<double> curlWeights_ = CurlWeights(S_, detail_, stem_.curlStart, stem_.curlEnd);
  // The blades' spine points, the same on every stem.
  host::IntArray bladeIndices_ = BladeIndices(settings_.blade, S_);
  // The blade frames of the stem being built: their directions and up vectors, made in one call.
  std::vector<host::Vector> bladeDirections_;
  std::vector<host::Vector> bladeUps_;
  std::vector<host::Matrix> bladeFrames_;
  // The spine noises of a chunk of stems, where they are sampled and the heights of their rows, and the
  // place in the chunk of the stem being built.
  std::vector<double> noiseAt_;
  std::vector<double> heights_;
  SpineNoiseRows spineNoise_;
  std::size_t chunkPlace_ = 0;
};

}  // namespace

// By its use here, placementEnd is the fraction left free at the base and placementStart the one
// left free at the tip. Gives an empty list without blades or points.
host::IntArray BladeIndices(const BladeSettings& blade, std::int32_t S) {
  host::IntArray indices;
  const std::int32_t nb = blade.perStem;
  if (nb < 1 || S < 1) return indices;
  const double A = PlacementFraction(blade.placementEnd);
  const double Bm = PlacementFraction(blade.placementStart);
  const std::int32_t last = S - 1;
  if (nb == 1) {
    // A single blade sits at the lower limit; the limit at the tip is not applied to it.
    indices.Append(std::clamp(static_cast<std::int32_t>(std::trunc(S * A)), 0, last));
    return indices;
  }
  const double e = std::max(blade.placementExponent, kMinPlacementExponent);
  const host::FloatArray v = shapeworks::LinspaceFloat(0.0, 1.0, nb);
  const auto cap = static_cast<std::int32_t>(S - static_cast<std::int32_t>(std::trunc(S * Bm)) - 1);
  for (std::int32_t j = 0; j < nb && j < v.Count(); ++j) {
    const auto idx = static_cast<std::int32_t>(std::trunc(portable::Pow(v[j], e) * (1.0 - A) * S + A * S));
    // With S = 20, both fractions 0.25, exponent 1 and 5 blades, the raw indices are 5, 8, 12, 16
    // and 20; the cap of 20 - 5 - 1 = 14 makes them 5, 8, 12, 14 and 14. Blades may thus share a
    // point. An exponent above 1 crowds them towards the base.
    indices.Append(std::clamp(std::min(idx, cap), 0, last));
  }
  return indices;
}

StemField BuildStems(const FlowerSettings& settings, const FlowerStart& start, const PlantSet& plants,
                     const BuildNoise& noise, const WindClock& clock, host::PointList& r_points) {
  StemField field;
  const PartGrid grid = start.grids[Index(Part::kStem)];
  field.spinePoints = grid.spinePoints;
  field.block = {GridKind::kTube, 0, grid.spinePoints + 1, grid.columns, PointCount(r_points), 0};
  if (!settings[Part::kStem].enabled) return field;
  StemBuilder builder(settings, start, noise, clock, start.counts.stemPlants);
  // The spine noises of a chunk of kept plants' stems are sampled together, a chunk's samples within a bound.
  const std::size_t chunk = InstancesPerNoiseChunk(grid.spinePoints);
  std::vector<std::int64_t> kept;
  for (std::int64_t first = 0; first < plants.Count();) {
    kept.clear();
    // `first` runs on from chunk to chunk, past dropped plants too. The chunk size must be at
    // least 1, or the outer loop would not advance.
    for (; first < plants.Count() && kept.size() < chunk; ++first) {
      if (plants.keep[first] != 0) kept.push_back(first);
    }
    builder.SampleSpineNoise(kept);
    for (const std::int64_t k : kept) {
      builder.Build(k, plants.positions[k], plants.frames[k], field, r_points);
      // The stem that overflowed is already in the field's lists at this point; no further one is
      // begun.
      if (field.block.overflowed) return field;
    }
  }
  return field;
}

}  // namespace verdanix::flower
