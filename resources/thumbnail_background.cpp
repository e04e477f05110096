/*
 * Measures how much of a plant's picture nearly matches its background and picks the background
 * from that. ChooseBackground compares the BlendingShare of two pictures; BlendingShare tallies
 * the colours and asks LabDistance about each, which converts both colours from sRGB to CIELAB,
 * where straight-line distance roughly follows visible difference.
 */
#include "thumbnail_background.h"

#include <cmath>
#include <cstddef>
#include <map>

#include "portable_math/portable_math.h"

namespace resources {
namespace {

struct Lab {
  double l;
  double a;
  double b;
};

double Linear(std::uint8_t value) {
  const double v = value / 255.0;
  return v <= 0.04045 ? v / 12.92 : portable::Pow((v + 0.055) / 1.055, 2.4);
}

// The cube root gives way to a straight line near black; both pieces give 6/29 at the joint, so
// the curve has no jump.
double LabCurve(double t) {
  constexpr double kDelta = 6.0 / 29.0;
  return t > kDelta * kDelta * kDelta ? portable::Cbrt(t) : t / (3.0 * kDelta * kDelta) + 4.0 / 29.0;
}

// sRGB to CIELAB under the D65 white.
Lab ToLab(const Rgb8& colour) {
  const double r = Linear(colour[0]);
  const double g = Linear(colour[1]);
  const double b = Linear(colour[2]);
  // Dividing by the white's X and Z (its Y is 1) brings white to x = y = z, so greys get a and b
  // near 0.
  const double x = LabCurve((0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047);
  const double y = LabCurve(0.2126729 * r + 0.7151522 * g + 0.0721750 * b);
  const double z = LabCurve((0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883);
  return {116.0 * y - 16.0, 500.0 * (x - y), 200.0 * (y - z)};
}

}  // namespace

double LabDistance(const Rgb8& a, const Rgb8& b) {
  const Lab p = ToLab(a);
  const Lab q = ToLab(b);
  return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

double BlendingShare(const image_files::Image& picture, const Rgb8& background) {
  // Each colour is measured once: a plant shows some thousands of colours in its many pixels.
  std::map<Rgb8, std::size_t> counts;
  std::size_t plant = 0;
  for (std::size_t i = 0; i + 2 < picture.pixels.size(); i += static_cast<std::size_t>(picture.channels)) {
    const Rgb8 colour = {picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]};
    if (colour == background) continue;
    ++counts[colour];
    ++plant;
  }
  if (plant == 0) return 0.0;
  std::size_t close = 0;
  for (const auto& [colour, count] : counts) close += LabDistance(colour, background) < kBlendDistance ? count : 0;
  return static_cast<double>(close) / static_cast<double>(plant);
}

Rgb8 ChooseBackground(const image_files::Image& onBlueGrey, const image_files::Image& onCream) {
  const double blueGrey = BlendingShare(onBlueGrey, kBlueGreyBackground);
  // At a share of 0.10 or less the cream picture is never measured; at 0.40 the cream wins only
  // with 0.30 or less.
  if (blueGrey <= kSinkingShare) return kBlueGreyBackground;
  return BlendingShare(onCream, kCreamBackground) <= kCreamGain * blueGrey ? kCreamBackground : kBlueGreyBackground;
}

}  // namespace resources
