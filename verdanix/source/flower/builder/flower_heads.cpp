#include "portable_math/portable_math.h"
#include "flower/builder/flower_heads.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "flower/builder/flutter.h"
#include "flower/builder/part_pattern.h"
#include "flower/builder/spine_noise_rows.h"
#include "flower/builder/strip_noise.h"
#include "flower/builder/strip_sweeps.h"
#include "flower/builder/turn_memo.h"
#include "shapeworks_client.h"

namespace verdanix::flower {
namespace {

// Stigmas and filaments are strips folded into half circles along their whole length.
constexpr double kHalfCircleFold = 180.0;
constexpr double kHalfCircleFadeStart = 0.99;
constexpr double kHalfCircleFadeEnd = 1.0;
constexpr double kHalfCircleTip = -1.0;

PartBlock EmptyBlock(const HeadPart& part, const host::PointList& points) {
  return {GridKind::kStrip, 0, part.grid->spinePoints, part.grid->columns, PointCount(points), 0};
}

StripSweep HalfCircleSweep(const HeadPart& part) {
  return {part.profile, kHalfCircleFold, kHalfCircleFadeStart, kHalfCircleFadeEnd, kHalfCircleTip, 0.0, 1.0, false};
}

// The signed noises of the rings of strips at flower sites: strip k of site s samples
// ((k + 1) step, 500 + 100 s + k, 0) over a hundredth of the noise scale. The strips of a chunk of sites
// are sampled in one call.
class RingNoise {
 public:
  RingNoise(const BuildNoise& noise, const RingStripSettings& strip, std::int32_t strips, std::int64_t sites)
      : noise_(noise),
        strip_(strip),
        strips_(strips),
        sites_(sites),
        sitesPerChunk_(std::max<std::int64_t>(1, kSamplesPerChunk / std::max(strips, 1))) {}

  // The signed noise of strip k at site s; the sites are asked for in order.
  double At(std::int64_t s, std::int32_t k) {
    if (s < first_ || s >= end_) Sample(s);
    return values_[static_cast<std::size_t>((s - first_) * strips_ + k)];
  }

 private:
  static constexpr std::int64_t kSamplesPerChunk = 1 << 14;

  void Sample(std::int64_t first) {
    first_ = first;
    end_ = std::min(sites_, first + sitesPerChunk_);
    const std::int64_t end = end_;
    places_.resize(static_cast<std::size_t>((end - first) * strips_));
    values_.resize(places_.size());
    for (std::int64_t s = first; s < end; ++s) {
      for (std::int32_t k = 0; k < strips_; ++k) {
        const double kf = static_cast<double>(k);
        places_[static_cast<std::size_t>((s - first) * strips_ + k)] =
            Scaled({(kf + 1.0) * strip_.noiseStep, 500.0 + 100.0 * static_cast<double>(s) + kf, 0.0},
                   strip_.noiseScale * 0.01);
      }
    }
    SamplePartNoise(noise_, places_, values_);
    for (double& value : values_) value = 2.0 * (value - 0.5);
  }

  const BuildNoise& noise_;
  const RingStripSettings& strip_;
  std::int32_t strips_;
  std::int64_t sites_;
  std::int64_t sitesPerChunk_;
  // The sites sampled: [first_, end_).
  std::int64_t first_ = 0;
  std::int64_t end_ = 0;
  std::vector<host::Vector> places_;
  std::vector<double> values_;
};

StripSweep RingSweep(const HeadPart& part, const RingStripSettings& strip) {
  return {part.profile, strip.foldAngle, strip.foldFadeStart, strip.foldFadeEnd, strip.foldTip, 0.0, strip.profileAmount,
          false};
}

// The ring strips of one flower site shaped one after the other, their segments then clamped side by side
// (so that the steps of different strips overlap), then swept together.
class RingStrips {
 public:
  explicit RingStrips(std::int32_t spinePoints) : S_(static_cast<std::size_t>(std::max(spinePoints, 0))) {}

  // Room for `count` strips, numbered from 0.
  void Start(std::size_t count) {
    spines_.resize(count * S_);
    maxSegments_.resize(count);
    widths_.resize(count);
    frames_.resize(count);
    count_ = count;
  }
  std::span<host::Vector> Spine(std::size_t c) { return {spines_.data() + c * S_, S_}; }
  // Moves strip c's shaped spine into its frame at `origin`, and records its width, frame and longest
  // segment.
  void Place(std::size_t c, const host::Matrix& frame, const host::Vector& origin, double width, double maxSegment) {
    for (host::Vector& point : Spine(c)) point = host::TransformDirection(frame, point) + origin;
    widths_[c] = width;
    frames_[c] = frame;
    maxSegments_[c] = maxSegment;
  }
  // Clamps the segments of every strip, then appends their swept grids.
  void AppendAll(const HeadPart& part, const RingStripSettings& strip, host::PointList& r_points, PartBlock& r_block) {
    ClampSpines(std::span(spines_).first(count_ * S_), S_, std::span<const double>(maxSegments_).first(count_));
    AppendStrips(RingSweep(part, strip), std::span(spines_).first(count_ * S_), std::span(widths_).first(count_),
                 std::span(frames_).first(count_), r_points, r_block);
  }

 private:
  std::size_t S_;
  std::size_t count_ = 0;
  std::vector<host::Vector> spines_;
  std::vector<double> maxSegments_;
  std::vector<double> widths_;
  std::vector<host::Matrix> frames_;
};

}  // namespace

host::FloatArray LengthFractions(const host::VectorArray& grid, std::int32_t rows, std::int32_t columns) {
  host::FloatArray fractions;
  if (rows < 1 || !fractions.Resize(rows)) return fractions;
  const bool swept = grid.Count() == static_cast<std::int64_t>(rows) * columns;
  fractions[0] = 0.0;
  for (std::int32_t i = 1; i < rows; ++i) {
    fractions[i] = swept ? fractions[i - 1] + host::Length(grid[static_cast<std::int64_t>(i) * columns] -
                                                           grid[static_cast<std::int64_t>(i - 1) * columns])
                         : static_cast<double>(i);
  }
  const double whole = std::max(fractions[rows - 1], 0.001);
  for (double& f : fractions) f /= whole;
  return fractions;
}

// The length fractions of the first stigma's grid, from `firstPoint` on in the points when it was appended.
host::FloatArray FirstLengthFractions(const host::PointList& points, std::int64_t firstPoint, bool appended,
                                      std::int32_t S, const HeadPart& part) {
  host::VectorArray grid;
  const std::int64_t n = static_cast<std::int64_t>(S) * part.grid->columns;
  if (appended && grid.Resize(n)) std::copy_n(points.begin() + firstPoint, n, grid.Span().begin());
  return LengthFractions(grid, S, part.grid->columns);
}

PartBlock BuildStigmas(const FlowerSites& sites, double length, double width, double offset, const HeadPart& part,
                       host::FloatArray& r_fractions, host::PointList& r_points) {
  PartBlock block = EmptyBlock(part, r_points);
  const std::int32_t S = part.grid->spinePoints;
  const double L = std::max(kMinSize, length);
  const double W = std::max(kMinSize, width);
  const double seglen = L / static_cast<double>(S);
  const std::int64_t count = sites.Count();
  if (S < 0 || count == 0) return block;
  // The stigmas of a chunk of sites swept together.
  const auto chunk = static_cast<std::int64_t>(kSpinesSideBySide);
  const auto points = static_cast<std::size_t>(S);
  std::vector<host::Vector> spines(static_cast<std::size_t>(std::min(count, chunk)) * points);
  const std::vector<double> widths(static_cast<std::size_t>(std::min(count, chunk)), W);
  for (std::int64_t first = 0; first < count && !block.overflowed; first += chunk) {
    const std::int64_t end = std::min(count, first + chunk);
    for (std::int64_t s = first; s < end; ++s) {
      const host::Matrix& T = sites.frames[s];
      const host::Vector base = sites.positions[s] + host::TransformDirection(T, {0.0, offset, 0.0});
      host::Vector* spine = spines.data() + static_cast<std::size_t>(s - first) * points;
      for (std::int32_t i = 0; i < S; ++i) spine[i] = host::TransformDirection(T, {0.0, i * seglen, 0.0}) + base;
    }
    const auto n = static_cast<std::size_t>(end - first);
    const std::int64_t firstPoint = PointCount(r_points);
    const std::int64_t appended = block.instances;
    AppendStrips(HalfCircleSweep(part), std::span(spines).first(n * points), std::span(widths).first(n),
                 sites.frames.subspan(static_cast<std::size_t>(first), n), r_points, block);
    if (first == 0) r_fractions = FirstLengthFractions(r_points, firstPoint, block.instances > appended, S, part);
  }
  return block;
}

PartBlock BuildFilaments(const FlowerSites& sites, const FilamentSettings& filament, const HeadPart& part,
                         host::PointList& r_points) {
  PartBlock block = EmptyBlock(part, r_points);
  const std::int32_t N = filament.count;
  if (N < 1 || sites.Count() == 0) return block;
  const host::VectorArray disc = shapeworks::GoldenAngleDisc(N, std::max(filament.spread, 0.01) / 10.0, 10.0);
  if (disc.Count() < N) return block;
  const std::int32_t S = part.grid->spinePoints;
  if (S < 0) return block;
  const double lift = filament.offset * part.detail;
  // What depends on a filament's number alone is the same at every site: its width, segment length, curl
  // and turn towards its place on the disc; its curl's turns repeat from flower to flower too.
  const auto count = static_cast<std::size_t>(N);
  std::vector<double> widths(count);
  std::vector<double> seglens(count);
  std::vector<double> curls(count);
  std::vector<host::Matrix> towards(count);
  for (std::int32_t k = 0; k < N; ++k) {
    const double u = IndexFraction(k, N);
    const double size =
        filament.size *
        shapeworks::Lerp(1.0, shapeworks::Lerp(1.0 - u, u, filament.sizeFalloffDirection), filament.sizeFalloff) *
        part.detail * part.sizeScale;
    const double L =
        std::max(kMinSize, filament.length * shapeworks::Lerp(1.0, 1.0 - u, filament.lengthFalloff) * size);
    const auto at = static_cast<std::size_t>(k);
    widths[at] = std::max(kMinSize, filament.width * size);
    seglens[at] = L / static_cast<double>(S);
    curls[at] = filament.curl * shapeworks::Lerp(1.0, u, filament.curlRamp) * part.detail;
  }
  shapeworks::MatricesFromDirections(disc.Span().first(count), std::vector<host::Vector>(count, {0.0, 1.0, 0.0}),
                                     towards);
  const host::Matrix upright = RotationDegrees(CurlAxis::kX, 90.0);
  // A filament's curl turns spine point i by the same angle at every site: worked out once, together.
  const auto points = static_cast<std::size_t>(S);
  TurnMemo turns(count * S);
  turns.StartAsking();
  for (std::size_t at = 0; at < count; ++at) {
    for (std::int32_t i = 0; i < S; ++i) turns.AskAhead(-static_cast<double>(i) * curls[at] / S, at * points + i);
  }
  turns.FinishAsking();
  // The filaments of a site are swept together.
  std::vector<host::Vector> spines(count * points);
  std::vector<host::Matrix> frames(count);
  for (std::int64_t s = 0; s < sites.Count(); ++s) {
    const host::Matrix& T = sites.frames[s];
    for (std::int32_t k = 0; k < N; ++k) {
      const auto at = static_cast<std::size_t>(k);
      const double seglen = seglens[at];
      const host::Matrix R = T * towards[at] * upright;
      const host::Vector base =
          sites.positions[s] + host::TransformDirection(T, disc[k] + host::Vector{0.0, lift, 0.0});
      host::Vector* spine = spines.data() + at * points;
      for (std::int32_t i = 0; i < S; ++i) {
        const double fi = static_cast<double>(i);
        const host::Vector curled =
            host::TransformDirection(turns.AskedTurnX(at * points + i), {0.0, fi * seglen, 0.0});
        spine[i] = host::TransformDirection(R, curled) + base;
      }
      frames[at] = T;
    }
    AppendStrips(HalfCircleSweep(part), spines, widths, frames, r_points, block);
    if (block.overflowed) return block;
  }
  return block;
}

PartBlock BuildSepals(const FlowerSites& sites, const RingStripSettings& sepal, const HeadPart& part,
                      const BuildNoise& noise, host::PointList& r_points) {
  PartBlock block = EmptyBlock(part, r_points);
  const std::int32_t count = sepal.count;
  if (count < 1) return block;
  const std::int32_t S = part.grid->spinePoints;
  const double size = sepal.size * part.sizeScale * part.sizeScale;
  const double DF = part.detail;
  // The surface noise depends on the sepal's number alone: one range of sepals serves every site.
  StripNoise stripNoise(noise, {sepal.noiseStep, sepal.noiseScale, sepal.noiseAmount, DF}, S);
  TurnMemo turns(static_cast<std::size_t>(count) * S);
  const auto chunk = static_cast<std::int32_t>(InstancesPerNoiseChunk(S));
  RingNoise ringNoise(noise, sepal, count, sites.Count());
  // A sepal's turn about the stem depends on its number alone, its tilt too unless it varies with its noise.
  TurnMemo aroundTurns(static_cast<std::size_t>(count));
  TurnMemo tiltTurns(static_cast<std::size_t>(count));
  RingStrips strips(S);
  for (std::int64_t s = 0; s < sites.Count(); ++s) {
    const host::Matrix& T = sites.frames[s];
    for (std::int32_t first = 0; first < count; first += chunk) {
      const std::int32_t end = std::min(count, first + chunk);
      stripNoise.SampleRange(first, end - first);
      strips.Start(static_cast<std::size_t>(end - first));
      for (std::int32_t k = first; k < end; ++k) {
        const double SN = ringNoise.At(s, k);
        const double L =
            std::max(kMinSize, sepal.length * (1.0 + shapeworks::Lerp(0.0, SN, sepal.lengthVariation)) * size);
        const double W = std::max(kMinSize, sepal.width * size * DF);
        const double seglen = L / static_cast<double>(S);
        const double curl = sepal.curl + SN * sepal.curlVariation;
        const double tilt = sepal.tilt + SN * sepal.tiltVariation;
        const auto c = static_cast<std::size_t>(k - first);
        const std::span<host::Vector> P = strips.Spine(c);
        turns.StartAsking();
        for (std::int32_t j = 0; j < S; ++j) {
          turns.AskAhead(-static_cast<double>(j) * curl * DF / S, static_cast<std::size_t>(k) * S + j);
        }
        turns.FinishAsking();
        for (std::int32_t j = 0; j < S; ++j) {
          const double jf = static_cast<double>(j);
          P[j] = host::TransformDirection(turns.AskedTurnX(static_cast<std::size_t>(j)), {0.0, 0.0, -jf * seglen});
        }
        stripNoise.Apply(P, k);
        const auto place = static_cast<std::size_t>(k);
        const host::Matrix F = T * aroundTurns.TurnY(k * 360.0 / count, place) * tiltTurns.TurnX(tilt, place);
        // The alternating shift goes to the odd sepals, along minus their frame's y axis.
        const double odd = -static_cast<double>(k % 2);
        const host::Vector o = host::TransformDirection(F, host::Vector{0.0, odd * sepal.alternateOffset, 0.0} -
                                                               host::Vector{0.0, sepal.offset, 0.0}) +
                               sites.positions[s];
        strips.Place(c, F, o, W, seglen * DF);
      }
      strips.AppendAll(part, sepal, r_points, block);
      if (block.overflowed) return block;
    }
  }
  return block;
}

double PetalAngleStep(const PetalSettings& petal) {
  return shapeworks::Lerp(petal.angleStep, 360.0 / static_cast<double>(petal.strip.count), petal.evenSpacing);
}

double TipCurlPower(std::int32_t j, std::int32_t S) { return portable::Pow(SingleFraction(j, S), 5.0); }

double TipCurlDegrees(std::int32_t j, std::int32_t S, double tipCurl, double detail) {
  return -TipCurlPower(j, S) * tipCurl * detail;
}

PartBlock BuildPetals(const FlowerSites& sites, const PetalSettings& petal, const PetalForm& form, const HeadPart& part,
                      const WindSettings& wind, const WindClock& clock, const BuildNoise& noise,
                      host::PointList& r_points) {
  PartBlock block = EmptyBlock(part, r_points);
  const RingStripSettings& strip = petal.strip;
  const std::int32_t n = strip.count;
  if (n < 1) return block;
  const std::int32_t S = part.grid->spinePoints;
  const double DF = part.detail;
  const double angleStep = PetalAngleStep(petal);
  // The surface noise of a petal depends on its noise index alone: the petal's number on the stem
  // flowers, where one range of petals serves every site, and its number over all sites on the branches.
  StripNoise stripNoise(noise, {strip.noiseStep, strip.noiseScale, strip.noiseAmount, DF}, S);
  const auto chunk = static_cast<std::int32_t>(InstancesPerNoiseChunk(S));
  // A petal's curls depend on its number alone unless they vary with its noise: its turns mostly repeat
  // from flower to flower. The tip curl's power of each spine point is the same for every petal.
  TurnMemo turns(2 * static_cast<std::size_t>(n) * S);
  std::vector<double> tipPowers(static_cast<std::size_t>(S));
  for (std::int32_t j = 0; j < S; ++j) tipPowers[static_cast<std::size_t>(j)] = TipCurlPower(j, S);
  RingNoise ringNoise(noise, strip, n, sites.Count());
  // A petal's place in its ring depends on its number alone, and so does its turn about the stem on the stem
  // flowers (the branch flowers' rings turn from site to site), its tilt too unless it varies with its
  // noise.
  std::vector<double> ringPlaces(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) {
    const float ringPlace = static_cast<float>(form.branch ? SingleFraction(k, n) : IndexFraction(k, n));
    ringPlaces[static_cast<std::size_t>(k)] =
        static_cast<double>(portable::Pow(ringPlace, static_cast<float>(petal.ringExponent)));
  }
  TurnMemo aroundTurns(static_cast<std::size_t>(n));
  TurnMemo tiltTurns(static_cast<std::size_t>(n));
  RingStrips strips(S);
  for (std::int64_t s = 0; s < sites.Count(); ++s) {
    const host::Matrix& T = sites.frames[s];
    const double siteSize =
        form.branch ? shapeworks::Lerp(1.0, 1.0 - SingleFraction(s, sites.Count()), form.siteSizeFalloff) : 1.0;
    for (std::int32_t first = 0; first < n; first += chunk) {
      const std::int32_t end = std::min(n, first + chunk);
      stripNoise.SampleRange(form.branch ? s * n + first : first, end - first);
      strips.Start(static_cast<std::size_t>(end - first));
      for (std::int32_t k = first; k < end; ++k) {
        const std::int64_t G = s * n + k;
        const double u = IndexFraction(k, n);
        const double e = ringPlaces[static_cast<std::size_t>(k)];
        const auto c = static_cast<std::size_t>(k - first);
        const double SN = ringNoise.At(s, k);
        const double size =
            siteSize * shapeworks::Lerp(1.0, u, petal.sizeRamp) * strip.size * form.sizeDetail * part.sizeScale;
        const double L = std::max(kMinSize, strip.length * (1.0 + shapeworks::Lerp(0.0, SN, strip.lengthVariation)) *
                                                shapeworks::Lerp(1.0, u, petal.lengthRamp) * size);
        const double W = std::max(kMinSize, strip.width * size * shapeworks::Lerp(1.0, u, petal.widthRamp));
        const double seglen = L / static_cast<double>(S);
        const double v = SN * strip.curlVariation * DF;
        const double curl = shapeworks::Lerp(1.0, u, petal.curlRamp) * strip.curl + v;
        const double tipCurl = shapeworks::Lerp(1.0, u, petal.tipCurlRamp) * petal.tipCurl + v;
        const double curlDetail = form.branch ? 1.0 : DF;
        const std::span<host::Vector> P = strips.Spine(c);
        // The curl and the tip curl of each spine point, asked for in that order.
        turns.StartAsking();
        for (std::int32_t j = 0; j < S; ++j) {
          const std::size_t place = 2 * (static_cast<std::size_t>(k) * S + j);
          turns.AskAhead(-static_cast<double>(j) * curl * curlDetail / S, place);
          turns.AskAhead(-tipPowers[static_cast<std::size_t>(j)] * tipCurl * DF, place + 1);
        }
        turns.FinishAsking();
        for (std::int32_t j = 0; j < S; ++j) {
          const auto at = static_cast<std::size_t>(j);
          const host::Vector curled =
              host::TransformDirection(turns.AskedTurnX(2 * at), {0.0, 0.0, -static_cast<double>(j) * seglen});
          P[j] = host::TransformDirection(turns.AskedTurnX(2 * at + 1), curled);
        }
        const std::int64_t noiseNumber = form.branch ? G : k;
        const auto noiseIndex = static_cast<double>(noiseNumber);
        stripNoise.Apply(P, noiseNumber);
        if (wind.animate && petal.wind) {
          const double kf = static_cast<double>(k);
          FlutterInstance flutter;
          flutter.amount = petal.flutter;
          flutter.speed = petal.flutterSpeed;
          flutter.gust = sites.gusts[s];
          flutter.ordinaryX = {1.0, noiseIndex, 0.0};
          flutter.ordinaryY = {10.0, noiseIndex + 10.0, 10.0};
          flutter.periodicX = {1.0, kf, 741.0};
          flutter.periodicY = {741.0, 0.1 * kf + 10.0, 10.0};
          ApplyFlutter(P, flutter, wind, clock, noise);
        }
        const double odd = static_cast<double>(k % 2);
        const double tilt = shapeworks::Lerp(strip.tilt, petal.tiltEnd, e) + (form.branch ? -90.0 : 0.0) +
                            SN * strip.tiltVariation - odd * petal.alternateTilt;
        const double turn = k * angleStep + static_cast<double>(s) * form.ringRotationStep;
        const auto place = static_cast<std::size_t>(k);
        const host::Matrix F = T * aroundTurns.TurnY(turn, place) * tiltTurns.TurnX(tilt, place);
        const host::Vector o = host::TransformDirection(T, {0.0, odd * strip.alternateOffset, 0.0}) +
                               sites.positions[s] +
                               host::TransformDirection(F, {0.0, strip.offset, -petal.radialOffset}) +
                               host::TransformDirection(T, {0.0, e * petal.ringRise * DF, 0.0});
        strips.Place(c, F, o, W, seglen * DF);
      }
      strips.AppendAll(part, strip, r_points, block);
      if (block.overflowed) return block;
    }
  }
  return block;
}

}  // namespace verdanix::flower
