/*
 * Picks the child each candidate receives and shades the display colour that goes with it. The
 * constructor measures the range the linear and radial modes map from; Choose samples two noises
 * and hands them to ChooseWithNoise, which mixes them with the mode's base value and quantises the
 * result to an index. The last index is kept and can feed the next choice, so the order of calls
 * matters. Colour is const but fills a table of shades as it goes.
 */
#include "scatter/scatter_child_choice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/colour.h"
#include "portable_math/portable_math.h"
#include "scatter/scatter_params.h"
#include "shapeworks_client.h"

namespace verdanix {
namespace {

using host::Vector;

// Keeps the divisor of the radial mode above 0, so its repeat count stays finite.
constexpr double kMinRadialPeriod = 0.0001;
constexpr std::int32_t kQuantisationSteps = 100;

// The noise mapped from 0.3..0.7 onto -1..1.
double Centred(double raw) { return (shapeworks::MapRangeClamped(raw, 0.3, 0.7, 0.0, 1.0) - 0.5) * 2.0; }

}  // namespace

// Cuts 0..1 into equal steps of whole hundredths, the last child taking the remainder. With 3
// children the step is 33: 0.5 gives 50 / 33 = 1, and 0.99 gives 3, capped to 2. The step is held
// at 1 or more because it is a divisor. Without children the result is -1.
std::int32_t QuantiseScatterChild(double v, std::int32_t children) {
  const std::int32_t step = std::max(1, kQuantisationSteps / std::max(children, 1));
  const auto k = static_cast<std::int32_t>(std::floor(100.0 * v)) / step;
  return std::min(children - 1, std::max(0, k));
}

Vector ShadeScatterColour(const Vector& display, double factor, double hueTurn) {
  Vector hsv = host::RgbToHsv(display * factor);
  hsv.x += hueTurn;
  return host::HsvToRgb(hsv);
}

// The shade table has two slots per child, plus a pair for the index -1 of a build without
// children.
ScatterChildChooser::ScatterChildChooser(const ScatterInputs& inputs)
    : inputs_(inputs), shades_(2 * (static_cast<std::size_t>(std::max(inputs.childCount, 0)) + 1)) {
  const std::int32_t mode = inputs.settings->childMode;
  if (inputs.referencePoints.empty() || (mode != SCATTER_CHILD_LINEAR && mode != SCATTER_CHILD_RADIAL)) return;
  Vector low = inputs.referencePoints.front();
  Vector high = low;
  for (const Vector& p : inputs.referencePoints) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  // Only the centre goes through the matrix; the half width stays as measured in point space.
  // Points from x = -50 to 150 under a matrix that just moves x by 10 give -40 to 160.
  const double centre = (inputs.referenceMatrix * ((low + high) * 0.5)).x;
  const double half = (high.x - low.x) * 0.5;
  lo_ = centre - half;
  hi_ = centre + half;
}

ScatterChildChooser::NoiseAt ScatterChildChooser::NoisePositions(const Vector& reference) const {
  const ScatterSettings& s = *inputs_.settings;
  const double t1 = std::max(s.childNoiseScale, kMinNoiseScale);
  const double c = s.childNoiseOffset;
  const Vector shifted = reference + Vector{c, c, c};
  // A larger detail setting makes a finer second noise: at scale 100, detail 4 and offset 0, x =
  // 50 is sampled at 0.5 for the pattern and at 2 for the detail. Detail 0 would divide by zero,
  // so it samples the origin.
  const double t2 = t1 / s.childNoiseDetail;
  return {shifted / t1, s.childNoiseDetail == 0.0 ? Vector{} : shifted * (1.0 / t2)};
}

// Must mirror how ChooseWithNoise weights the pattern: when this is false, any finite raw value
// leads to the same choice. ReadsDetail does the same for the other noise.
bool ScatterChildChooser::ReadsPattern() const {
  const ScatterSettings& s = *inputs_.settings;
  return inputs_.childCount > 1 && (s.childMode == SCATTER_CHILD_NOISE || s.childNoiseAmount != 0.0);
}

bool ScatterChildChooser::ReadsDetail() const {
  const ScatterSettings& s = *inputs_.settings;
  return inputs_.childCount > 1 && (s.childMode == SCATTER_CHILD_NOISE || s.childDetailAmount != 0.0);
}

std::int32_t ScatterChildChooser::Choose(const Vector& reference, const Vector& w) {
  const NoiseAt at = NoisePositions(reference);
  const double octaves = inputs_.settings->noiseOctaves;
  return ChooseWithNoise(reference, w, ScatterNoise(inputs_.noise, at.pattern, octaves),
                         ScatterNoise(inputs_.noise, at.detail, octaves));
}

std::int32_t ScatterChildChooser::ChooseWithNoise(const Vector& reference, const Vector& w, double rawPattern,
                                                  double rawDetail) {
  // One child or none is chosen whatever the value.
  if (inputs_.childCount <= 1) {
    previous_ = QuantiseScatterChild(0.0, inputs_.childCount);
    return previous_;
  }
  const ScatterSettings& s = *inputs_.settings;
  const double a = Centred(rawPattern);
  const double b = Centred(rawDetail);

  // Stays the base when the mode sets none: an unlisted mode, or distance without a reference
  // object.
  double base = previous_;
  double weight = s.childNoiseAmount;
  switch (s.childMode) {
    case SCATTER_CHILD_BY_DISTANCE:
      if (inputs_.referenceObject != nullptr) {
        // The far end lies at least 1 beyond the near one, so the range is never empty or
        // reversed.
        base =
            shapeworks::MapRangeClamped(host::Length(w - inputs_.referenceObject->GetMg().offset), s.childDistanceMin,
                                        std::max(s.childDistanceMax, s.childDistanceMin + 1.0), 0.0, 1.0);
      }
      break;
    case SCATTER_CHILD_LINEAR: {
      const double theta = s.childLinearAngle * kDegrees;
      const double x = portable::Cos(theta) * reference.x - portable::Sin(theta) * reference.z;
      // The repeat count is the upper end, and the wrap below folds it: with 3 repeats, halfway
      // gives 1.5, then 0.5.
      base = shapeworks::MapRangeClamped(x, lo_, hi_, 0.0, s.childLinearRepeat);
      break;
    }
    case SCATTER_CHILD_RADIAL: {
      const double period = s.childRadialPeriod > kMinRadialPeriod ? s.childRadialPeriod : kMinRadialPeriod;
      base = shapeworks::MapRangeClamped(host::Length(reference), lo_, hi_, 0.0, 100.0 / period);
      break;
    }
    case SCATTER_CHILD_NOISE:
      base = rawDetail;
      weight = 1.0;
      break;
    default: break;
  }
  // Distance skips the wrap that follows, since 1.0 would become 0 and send the farthest clones to
  // the first child. For negative values fmod keeps the sign, so without blending -0.25 is clamped
  // to 0.
  double v = base + b * s.childDetailAmount + a * weight;
  // fmod(v, 1) is v itself in [0, 1), where most values lie.
  if (s.childMode != SCATTER_CHILD_BY_DISTANCE && !(v >= 0.0 && v < 1.0)) v = std::fmod(v, 1.0);
  // Blend 0 keeps the value and 1 replaces it with the target.
  v = (s.childBlendTarget - v) * s.childBlend + v;
  // A value that is no number (an infinite setting) counts as 0.
  v = std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
  previous_ = QuantiseScatterChild(v, inputs_.childCount);
  return previous_;
}

Vector ScatterChildChooser::Colour(std::int32_t child, double hueJitter) const {
  const ScatterSettings& s = *inputs_.settings;
  const std::int32_t n = inputs_.childCount;
  // Child 1 of 4 with a shade setting of 0.5 gets 1 * 0.5 / 4 + 1 = 1.125.
  const double factor = n >= 1 ? child * s.displayChildShade / n + 1.0 : 1.0;
  const double hueTurn = s.displayHueVariation * hueJitter;
  // Without hue variation the turn is 0 of the jitter's sign, and a turn of -0 is not one of +0 to the
  // hue's sum: each child keeps a colour for either sign.
  const std::size_t slot = 2 * (static_cast<std::size_t>(child) + 1) + (std::signbit(hueTurn) ? 1 : 0);
  if (slot >= shades_.size()) return ShadeScatterColour(s.displayColor, factor, hueTurn);
  ShadeOfChild& shade = shades_[slot];
  // Each slot remembers just its latest turn. Comparing bytes lets a turn that is no number match
  // itself, which == would not.
  if (!shade.known || std::memcmp(&shade.hueTurn, &hueTurn, sizeof hueTurn) != 0) {
    shade = {true, hueTurn, ShadeScatterColour(s.displayColor, factor, hueTurn)};
  }
  return shade.colour;
}

}  // namespace verdanix
