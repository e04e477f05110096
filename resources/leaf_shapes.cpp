#include "leaf_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tree_species_textures.h"

namespace resources {
namespace {

constexpr double kPi = std::numbers::pi;

// Numbers whose kind is known from the generator's species that use them (the tree pack's species
// decide theirs first): conifers' needles, maples' hands, oaks' lobes. Every other number takes a kind
// by turn.
constexpr std::array<LeafKindRow, 5> kKnownKinds{{
    {32, LeafKind::kNeedleCluster},
    {41, LeafKind::kNeedleCluster},
    {22, LeafKind::kPalmate},
    {37, LeafKind::kLobed},
    {38, LeafKind::kLobed},
}};

constexpr std::array<LeafKind, 5> kKindsByTurn{
    LeafKind::kOvate, LeafKind::kLobed, LeafKind::kPalmate, LeafKind::kNeedleCluster, LeafKind::kFrond,
};

constexpr double kStalkHalfWidth = 0.018;
constexpr double kStalkTop = 0.1;

bool InStalk(double u, double v) { return std::abs(u - 0.5) < kStalkHalfWidth && v >= 0.0 && v < kStalkTop; }

// Distance from p to the segment a-b.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by, double& along) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  along = t;
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// A blade from the leaf base along one axis whose half width follows a sine bulge.
bool InBlade(double u, double v, double halfWidth, double lobeDepth) {
  const double s = (v - 0.06) / 0.9;
  if (s <= 0.0 || s >= 1.0) return false;
  double width = halfWidth * std::pow(std::sin(kPi * s), 0.8) * (1.0 - 0.25 * s);
  if (lobeDepth > 0.0) width *= 1.0 - lobeDepth * (0.5 + 0.5 * std::cos(2.0 * kPi * 3.5 * s));
  return std::abs(u - 0.5) < width;
}

bool InPalmate(double u, double v) {
  const double cx = 0.5;
  const double cy = 0.32;
  const double r = std::hypot(u - cx, v - cy);
  const double angle = std::atan2(u - cx, v - cy);  // 0 points up
  constexpr std::array<double, 5> kLobeAngles{0.0, 0.95, -0.95, 1.85, -1.85};
  constexpr std::array<double, 5> kLobeLengths{0.62, 0.52, 0.52, 0.34, 0.34};
  double reach = 0.14;
  for (std::size_t i = 0; i < kLobeAngles.size(); ++i) {
    const double d = (angle - kLobeAngles[i]) / 0.3;
    reach = std::max(reach, kLobeLengths[i] * std::exp(-d * d));
  }
  return r < reach;
}

// A blade whose lobes spread from one point like the fingers of a hand, joined by the blade up to the
// sinus reach: each lobe's reach falls from its length at its own angle to the sinus over `width` radians,
// straight for `point` 1 (pointed lobes), bulging for less (rounded ones). The stalk runs up to the centre.
struct Hand {
  int lobes;
  std::array<double, 5> angles;   // from straight up, radians
  std::array<double, 5> lengths;
  double sinus;
  double width;
  double point;
  double centreV;
};

constexpr Hand kStarHand{5, {0.0, 1.2, -1.2, 2.3, -2.3}, {0.56, 0.5, 0.5, 0.38, 0.38}, 0.1, 0.5, 1.0, 0.38};
constexpr Hand kPlaneHand{5, {0.0, 1.05, -1.05, 2.0, -2.0}, {0.54, 0.48, 0.48, 0.36, 0.36}, 0.32, 0.6, 1.0, 0.36};
constexpr Hand kThreeLobedHand{3, {0.0, 1.2, -1.2}, {0.46, 0.42, 0.42}, 0.17, 0.62, 0.45, 0.36};
constexpr Hand kFigHand{5, {0.0, 0.95, -0.95, 1.9, -1.9}, {0.6, 0.5, 0.5, 0.3, 0.3}, 0.12, 0.45, 0.4, 0.36};

bool InHand(const Hand& hand, double u, double v) {
  if (std::abs(u - 0.5) < kStalkHalfWidth && v >= 0.0 && v < hand.centreV) return true;
  const double r = std::hypot(u - 0.5, v - hand.centreV);
  const double angle = std::atan2(u - 0.5, v - hand.centreV);  // 0 points up
  double reach = hand.sinus;
  for (int i = 0; i < hand.lobes; ++i) {
    const double d = std::abs(angle - hand.angles[static_cast<std::size_t>(i)]) / hand.width;
    if (d >= 1.0) continue;
    reach = std::max(reach, hand.sinus + (hand.lengths[static_cast<std::size_t>(i)] - hand.sinus) * std::pow(1.0 - d, hand.point));
  }
  return r < reach;
}

bool InNeedles(double u, double v) {
  constexpr int kNeedles = 23;
  constexpr double kBaseX = 0.5;
  constexpr double kBaseY = 0.06;
  for (int i = 0; i < kNeedles; ++i) {
    const double angle = -1.25 + 2.5 * i / (kNeedles - 1);
    const double length = 0.88 - 0.3 * std::abs(angle) / 1.25;
    const double tipX = kBaseX + length * std::sin(angle);
    const double tipY = kBaseY + length * std::cos(angle);
    if (u < std::min(kBaseX, tipX) - 0.03 || u > std::max(kBaseX, tipX) + 0.03 || v > tipY + 0.03) continue;
    double along = 0.0;
    const double d = SegmentDistance(u, v, kBaseX, kBaseY, tipX, tipY, along);
    if (d < 0.022 * (1.0 - 0.7 * along)) return true;
  }
  return false;
}

// A conifer's shoot: a slightly curved twig up the middle, dense needles along both sides leaning towards
// its tip and shortening there, so a card reads as a spray of needles rather than as a fan.
bool InNeedleSpray(double u, double v) {
  constexpr int kNeedlesPerSide = 30;
  constexpr double kLean = 0.95;  // radians between twig and needle
  const auto twigX = [](double t) { return 0.5 + 0.035 * std::sin(kPi * t); };
  if (v > 0.02 && v < 0.95 && std::abs(u - twigX(v)) < 0.011) return true;
  for (int i = 0; i < kNeedlesPerSide; ++i) {
    const double t = 0.06 + 0.86 * i / (kNeedlesPerSide - 1);
    const double length = 0.38 * (1.0 - 0.6 * t);
    const double reachUp = length * std::cos(kLean);
    if (v < t - 0.02 || v > t + reachUp + 0.02) continue;
    const double baseX = twigX(t);
    for (double side : {-1.0, 1.0}) {
      // Neighbouring needles alternate a little in lean, as real ones do.
      const double lean = kLean + (i % 2 == 0 ? 0.08 : -0.08) * side;
      const double tipX = baseX + side * length * std::sin(lean);
      if (side * (u - baseX) < -0.02 || side * (u - tipX) > 0.02) continue;
      double along = 0.0;
      const double d = SegmentDistance(u, v, baseX, t, tipX, t + length * std::cos(lean), along);
      if (d < 0.011 * (1.0 - 0.6 * along) + 0.003) return true;
    }
  }
  return false;
}

bool InFrond(double u, double v) {
  constexpr int kLeafletsPerSide = 13;
  if (std::abs(u - 0.5) < 0.012 && v > 0.02 && v < 0.97) return true;
  for (int i = 0; i < kLeafletsPerSide; ++i) {
    const double t = 0.12 + 0.82 * i / (kLeafletsPerSide - 1);
    const double length = 0.46 * std::sin(kPi * (0.15 + 0.8 * t)) * (1.0 - 0.35 * t);
    if (v < t - 0.03 || v > t + length + 0.03) continue;
    for (double side : {-1.0, 1.0}) {
      double along = 0.0;
      const double d = SegmentDistance(u, v, 0.5, t, 0.5 + side * length * std::sin(0.95), t + length * std::cos(0.95), along);
      if (d < 0.028 * (1.0 - 0.6 * along)) return true;
    }
  }
  return false;
}

// Five to seven obovate leaflets, the middle one longest, each widest past its middle and tapering to
// a short point, spread from the tip of the stalk like the fingers of a hand.
bool InPalmateCompound(double u, double v) {
  constexpr double kHubX = 0.5;
  constexpr double kHubY = 0.3;
  if (std::abs(u - kHubX) < kStalkHalfWidth && v >= 0.0 && v < kHubY) return true;
  constexpr std::array<double, 7> kAngles{0.0, 0.62, -0.62, 1.24, -1.24, 1.86, -1.86};
  constexpr std::array<double, 7> kLengths{0.66, 0.6, 0.6, 0.48, 0.48, 0.32, 0.32};
  const double dx = u - kHubX;
  const double dy = v - kHubY;
  for (std::size_t i = 0; i < kAngles.size(); ++i) {
    const double along = dx * std::sin(kAngles[i]) + dy * std::cos(kAngles[i]);
    const double across = dx * std::cos(kAngles[i]) - dy * std::sin(kAngles[i]);
    const double s = along / kLengths[i];
    if (s <= 0.02 || s >= 1.0) continue;
    // s^1.3 (1 - s)^0.5 peaks at 0.35, 0.72 of the way out: a leaflet a third as wide as long, narrow
    // at its base so the leaflets stand apart.
    const double halfWidth = 0.47 * kLengths[i] * std::pow(s, 1.3) * std::sqrt(1.0 - s);
    if (std::abs(across) < halfWidth) return true;
  }
  return false;
}

// A shoot up the middle with narrow leaves of even width in two flat rows, pairs close along it, held out
// well off the shoot and a little forwards, shortening to its tip: a yew's flat spray of needles, a
// willow's shoot of narrow leaves seen small.
std::optional<double> PlaceOnNarrowSpray(double u, double v) {
  constexpr double kShootTop = 0.9;
  if (std::abs(u - 0.5) < 0.011 && v > 0.0 && v < kShootTop) return 0.0;
  constexpr int kPairs = 17;
  constexpr double kLeafAngle = 1.15;  // off the shoot, in radians
  for (int i = 0; i < kPairs; ++i) {
    const double baseY = 0.05 + 0.82 * i / (kPairs - 1);
    const double length = 0.4 * (1.0 - 0.55 * baseY);
    for (double side : {-1.0, 1.0}) {
      // Neighbouring leaves part a little in angle, as real ones do.
      const double angle = side * (kLeafAngle + (i % 2 == 0 ? 0.06 : -0.06));
      const double dx = u - 0.5;
      const double dy = v - baseY;
      const double along = dx * std::sin(angle) + dy * std::cos(angle);
      const double across = dx * std::cos(angle) - dy * std::sin(angle);
      const double s = along / length;
      if (s <= 0.0 || s >= 1.0) continue;
      // Even width with a short rounded base and a pointed tip.
      const double halfWidth = 0.025 * std::min(1.0, 6.0 * s) * std::min(1.0, 3.0 * (1.0 - s));
      if (std::abs(across) < halfWidth) return across / halfWidth;
    }
  }
  return std::nullopt;
}

bool InNarrowSpray(double u, double v) { return PlaceOnNarrowSpray(u, v).has_value(); }

// A broad heart: rounded lobes either side of a notch at the stalk, widest a quarter of the way up,
// narrowing to a pointed tip.
bool InCordate(double u, double v) {
  const double s = (v - 0.05) / 0.92;
  if (s <= 0.0 || s >= 1.0) return false;
  constexpr double kLobe = 0.22;
  double halfWidth = 0.46 * std::sin(kPi * (0.3 + 0.7 * std::max(s, kLobe)));
  if (s < kLobe) halfWidth *= std::sqrt(1.0 - std::pow((kLobe - s) / kLobe, 2.0));
  const double x = std::abs(u - 0.5);
  const double notch = s < 0.12 ? 0.11 * (1.0 - s / 0.12) : 0.0;
  return x >= notch && x < halfWidth;
}

// Widest a third of the way up, rounded at the base and drawn out to a long point, its edge finely
// saw-toothed with the teeth turned to the tip: a lime's leaf (whose heart-shaped base hardly shows at a
// tree's scale) and an ash's leaflet alike.
bool InPointedToothed(double u, double v) {
  const double s = (v - 0.06) / 0.92;
  if (s <= 0.0 || s >= 1.0) return false;
  constexpr double kTeeth = 13.0;
  constexpr double kToothDepth = 0.12;
  const double tooth = kTeeth * s - std::floor(kTeeth * s);  // rises to each tooth's point
  const double halfWidth = 0.32 * std::sin(kPi * std::pow(s, 0.55)) * (1.0 - kToothDepth * (1.0 - tooth));
  return std::abs(u - 0.5) < halfWidth;
}

}  // namespace

std::optional<LeafKind> FindLeafKind(std::span<const LeafKindRow> rows, int number) {
  for (const LeafKindRow& row : rows) {
    if (row.number == number) return row.kind;
  }
  return std::nullopt;
}

LeafKind LeafKindOf(int number) {
  if (const std::optional<LeafKind> species = TreeSpeciesLeafKind(number)) return *species;
  if (const std::optional<LeafKind> known = FindLeafKind(kKnownKinds, number)) return *known;
  return kKindsByTurn[static_cast<std::size_t>(std::abs(number)) % kKindsByTurn.size()];
}

bool InsideLeaf(LeafKind kind, double u, double v) {
  switch (kind) {
    case LeafKind::kOvate: return InStalk(u, v) || InBlade(u, v, 0.42, 0.0);
    case LeafKind::kLobed: return InStalk(u, v) || InBlade(u, v, 0.48, 0.7);
    case LeafKind::kPalmate: return InStalk(u, v) || InPalmate(u, v);
    case LeafKind::kNeedleCluster: return InNeedles(u, v);
    case LeafKind::kNeedleSpray: return InNeedleSpray(u, v);
    case LeafKind::kFrond: return InFrond(u, v);
    case LeafKind::kPalmateCompound: return InPalmateCompound(u, v);
    case LeafKind::kNarrowSpray: return InNarrowSpray(u, v);
    case LeafKind::kCordate: return InStalk(u, v) || InCordate(u, v);
    case LeafKind::kPointedToothed: return InStalk(u, v) || InPointedToothed(u, v);
    case LeafKind::kStarLobed: return InHand(kStarHand, u, v);
    case LeafKind::kPlaneLobed: return InHand(kPlaneHand, u, v);
    case LeafKind::kThreeLobed: return InHand(kThreeLobedHand, u, v);
    case LeafKind::kFigLobed: return InHand(kFigHand, u, v);
  }
  return false;
}

double LeafCoverage(LeafKind kind, int x, int y, int size) {
  constexpr int kSamples = 3;
  int inside = 0;
  for (int sy = 0; sy < kSamples; ++sy) {
    for (int sx = 0; sx < kSamples; ++sx) {
      const double u = (x + (sx + 0.5) / kSamples) / size;
      const double v = 1.0 - (y + (sy + 0.5) / kSamples) / size;
      if (InsideLeaf(kind, u, v)) ++inside;
    }
  }
  return static_cast<double>(inside) / (kSamples * kSamples);
}

std::optional<double> NarrowSprayPlace(double u, double v) { return PlaceOnNarrowSpray(u, v); }

}  // namespace resources
