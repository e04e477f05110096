#include "tree_species_textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "noise.h"

namespace resources {
namespace {

constexpr double kPi = std::numbers::pi;

// Leaf numbers of the tree pack's table and what their species' leaves are. Where species share a
// number, the kind serves most of them (leaf-4: willow and yew have narrow leaves in two rows, and the
// meadow oak's crown reads as the same foliage from afar).
constexpr std::array<LeafKindRow, 25> kSpeciesLeaves{{
    {2, LeafKind::kOvate},     // beech
    {3, LeafKind::kPalmate},   // field maple
    {4, LeafKind::kNarrowSpray},  // willow, yew, meadow oak: narrow leaves along a shoot
    {5, LeafKind::kOvate},     // black alder, field maple
    {6, LeafKind::kPalmate},   // Norway maple, sycamore
    {7, LeafKind::kNeedleCluster},  // umbrella pine
    {8, LeafKind::kPalmateCompound},   // horse chestnut, cut by leaf-29's outline
    {29, LeafKind::kPalmateCompound},  // the outline leaf-8 shares
    {9, LeafKind::kCordate},   // catalpa
    {10, LeafKind::kPointedToothed},  // lime, ash: pointed and toothed, as a lime's leaf and an ash's leaflet
    {11, LeafKind::kOvate},    // hornbeam, Lombardy poplar
    {12, LeafKind::kPalmateCompound},  // buckeyes, tree of heaven (its long shoots carry them in rows)
    {13, LeafKind::kPalmateCompound},  // common horse chestnut, savanna tree
    {14, LeafKind::kOvate},    // medlar
    {15, LeafKind::kFigLobed},  // fig
    {16, LeafKind::kOvate},    // birches
    {17, LeafKind::kPalmate},  // Norway maple
    {18, LeafKind::kThreeLobed},  // Montpellier maple
    {20, LeafKind::kPlaneLobed},  // planes
    {21, LeafKind::kLobed},    // oaks
    {25, LeafKind::kStarLobed},  // sweetgum
    {28, LeafKind::kNeedleSpray},  // firs, pines, larch
    {24, LeafKind::kFrond},    // cabbage tree: long straps
    {26, LeafKind::kNeedleCluster},  // Norfolk pine, cypress, rock pine
    {27, LeafKind::kFrond},    // fan palm
}};

constexpr std::array<int, 3> kFillingLeaves{24, 26, 27};
constexpr std::array<int, 1> kDarkLeaves{4};

enum class SpeciesBark { kBirch, kBeech, kScotsPine, kPlane, kPalm, kGreyFissured };

struct BarkRow {
  int number;
  SpeciesBark bark;
};

constexpr std::array<BarkRow, 8> kSpeciesBarks{{
    {2, SpeciesBark::kBirch},      // silver birch
    {3, SpeciesBark::kBirch},      // Himalayan birch
    {25, SpeciesBark::kBeech},     // beech
    {16, SpeciesBark::kScotsPine}, // Scots pine (and the fir, yew and rock pine that share it)
    {31, SpeciesBark::kPlane},     // London plane
    {24, SpeciesBark::kPalm},      // fan palm (and the alder that shares it: ringed, rough)
    {20, SpeciesBark::kPalm},      // cabbage tree
    {5, SpeciesBark::kGreyFissured},  // noble fir, tree of heaven, Montpellier maple: grey, not a birch's
}};

std::uint32_t Seed(int number) { return static_cast<std::uint32_t>(number) * 15485863U + 977U; }

// White with dark lenticel dashes across the stem and dark rough patches.
Rgb Birch(int number, double u, double v) {
  const std::uint32_t seed = Seed(number);
  const Rgb white = number == 3 ? Rgb{0.93, 0.89, 0.84} : Rgb{0.9, 0.9, 0.88};
  const double grain = TiledFractal(u, v, 4, 3, seed);
  const double dash = TiledNoise(u * 6.0, v * 48.0, 6, seed + 1);
  const double patch = TiledFractal(u, v, 3, 4, seed + 2);
  Rgb colour = Scale(white, 0.88 + 0.14 * grain);
  if (dash > 0.78) colour = Rgb{0.12, 0.11, 0.1};
  if (patch > 0.72) colour = Mix(colour, Rgb{0.16, 0.14, 0.13}, 0.85);
  return colour;
}

// Smooth grey with faint mottling.
Rgb Beech(int number, double u, double v) {
  const double mottle = TiledFractal(u, v, 4, 4, Seed(number));
  const double fine = TiledNoise(u * 32.0, v * 32.0, 32, Seed(number) + 3);
  return Scale(Rgb{0.56, 0.56, 0.53}, 0.85 + 0.22 * mottle + 0.05 * fine);
}

// Reddish-brown plates split by dark furrows, the thin outer bark flaking off them in orange-red patches:
// the Scots pine's stem, and a yew's or a fir's reddish bark where the flakes are fewer.
Rgb ScotsPine(int number, double u, double v) {
  const std::uint32_t seed = Seed(number);
  const double x = u * 5.0 + 0.5 * TiledFractal(u, v, 3, 2, seed + 3);
  const double y = v * 2.5 + 0.5 * TiledFractal(u, v, 3, 2, seed + 5);
  const double fx = x - std::floor(x);
  const double fy = y - std::floor(y);
  const double edge = std::min(std::min(fx, 1.0 - fx) * 2.0, std::min(fy, 1.0 - fy) * 4.0);
  const double plate = LatticeValue(static_cast<std::int64_t>(std::floor(x)), static_cast<std::int64_t>(std::floor(y)), seed);
  const double flake = TiledFractal(u, v, 6, 3, seed + 9);
  const Rgb orange{0.76, 0.4, 0.22};
  const Rgb brown{0.34, 0.19, 0.13};
  const double grain = TiledFractal(u, v, 4, 4, seed + 7);
  if (edge < 0.1) return Scale(Rgb{0.13, 0.08, 0.06}, 0.8 + 0.4 * grain);
  const Rgb plateColour = Scale(brown, 0.85 + 0.3 * plate);
  const double flaking = std::clamp((flake - 0.5) * 5.0, 0.0, 1.0);
  return Scale(Mix(plateColour, orange, 0.8 * flaking), 0.8 + 0.35 * grain);
}

// Patches of cream, olive and grey where the old bark flakes off.
Rgb Plane(int number, double u, double v) {
  const std::uint32_t seed = Seed(number);
  const double patch = TiledFractal(u, v, 3, 3, seed);
  const double grain = TiledFractal(u, v, 8, 2, seed + 1);
  const Rgb cream{0.82, 0.78, 0.6};
  const Rgb olive{0.5, 0.5, 0.33};
  const Rgb grey{0.58, 0.56, 0.52};
  const Rgb colour = patch < 0.4 ? cream : patch < 0.6 ? olive : grey;
  return Scale(colour, 0.88 + 0.2 * grain);
}

// Smooth grey bark with faint mottling, fine pale streaks and short dark fissures along the stem, dotted
// with small blisters: a fir's, and the grey bark of the tree of heaven and the Montpellier maple.
Rgb GreyFissured(int number, double u, double v) {
  const std::uint32_t seed = Seed(number);
  const double mottle = TiledFractal(u, v, 3, 4, seed);
  const double streak = TiledNoise(u * 24.0, v * 3.0, 24, seed + 1);
  const double fissure = TiledNoise(u * 64.0, v * 8.0, 64, seed + 2);
  const double blister = TiledNoise(u * 48.0, v * 48.0, 48, seed + 3);
  Rgb colour = Scale(Rgb{0.45, 0.43, 0.4}, 0.82 + 0.3 * mottle + 0.08 * streak);
  if (fissure > 0.84) colour = Scale(colour, 0.55);
  if (blister > 0.88) colour = Mix(colour, Rgb{0.62, 0.6, 0.55}, 0.6);
  return colour;
}

// Rings of old leaf bases round a fibrous stem.
Rgb Palm(int number, double u, double v) {
  const std::uint32_t seed = Seed(number);
  const double ring = v * 12.0 + 0.15 * TiledFractal(u, v, 2, 2, seed);
  const double fr = ring - std::floor(ring);
  const double fibre = TiledNoise(u * 48.0, v * 4.0, 48, seed + 1);
  const Rgb base = number == 20 ? Rgb{0.5, 0.43, 0.34} : Rgb{0.38, 0.31, 0.24};
  const double shade = fr < 0.15 ? 0.4 : 0.75 + 0.3 * std::sin(kPi * fr);
  return Scale(base, shade * (0.8 + 0.3 * fibre));
}

// One strap-shaped leaf filling the card, u across it and v along it: fine parallel veins, a paler
// midrib, edges in shade. The fan palm's segments are folded along the midrib, one half lit and the
// other turned away; the cabbage tree's leaves are flat and lighter at the middle.
constexpr int kFanPalmSegment = 27;
constexpr int kCabbageTreeLeaf = 24;

Rgb StrapColour(int number, const Rgb& base, double u, double v) {
  const std::uint32_t seed = Seed(number);
  const double across = std::abs(u - 0.5) * 2.0;  // 0 on the midrib, 1 at the edges
  const double waver = 0.02 * TiledFractal(u, v, 2, 2, seed);
  const double veinCount = number == kFanPalmSegment ? 9.0 : 13.0;
  const double veins = std::pow(std::abs(std::sin(kPi * veinCount * (u + waver))), 10.0);
  const double grain = TiledFractal(u, v, 6, 3, seed + 1);
  double shade = 0.0;
  if (number == kFanPalmSegment) {
    shade = u < 0.5 ? 0.8 + 0.35 * (1.0 - across) : 0.5 + 0.25 * (1.0 - across);
  } else {
    shade = 1.0 - 0.35 * across * across;
  }
  Rgb colour = Scale(base, shade * (0.88 + 0.18 * grain));
  colour = Mix(colour, Scale(base, 0.62), 0.3 * veins);
  const Rgb midrib = Mix(base, Rgb{0.82, 0.86, 0.52}, 0.45);
  if (across < 0.05) colour = Mix(colour, midrib, 1.0 - across / 0.05);
  return colour;
}

}  // namespace

std::optional<LeafKind> TreeSpeciesLeafKind(int number) { return FindLeafKind(kSpeciesLeaves, number); }

bool IsNeedleLeaf(int number) {
  const std::optional<LeafKind> kind = TreeSpeciesLeafKind(number);
  return kind == LeafKind::kNeedleCluster || kind == LeafKind::kNeedleSpray;
}

bool IsDarkLeaf(int number) { return std::find(kDarkLeaves.begin(), kDarkLeaves.end(), number) != kDarkLeaves.end(); }

std::optional<Rgb> TreePackSummerGreen(int number, double jitter) {
  constexpr int kNarrowSpray = 4;
  constexpr int kNeedleSpray = 28;
  constexpr int kNeedleFoliage = 26;
  if (number == kNarrowSpray) return FromHsv(0.32 + 0.03 * jitter, 0.66, 0.25 + 0.05 * jitter);
  if (number == kNeedleSpray) return FromHsv(0.35 + 0.03 * jitter, 0.5, 0.4 + 0.08 * jitter);
  if (number == kNeedleFoliage) return FromHsv(0.31 + 0.03 * jitter, 0.62, 0.27 + 0.07 * jitter);
  return std::nullopt;
}

double PaleUnderside(int number, double u, double v) {
  if (TreeSpeciesLeafKind(number) != LeafKind::kNarrowSpray) return 0.0;
  const std::optional<double> place = NarrowSprayPlace(u, v);
  // The lit half fades in from the midrib, so each leaf reads folded, not striped.
  return place ? std::clamp(2.0 * *place, 0.0, 1.0) : 0.0;
}

bool LeafFillsImage(int number) {
  return std::find(kFillingLeaves.begin(), kFillingLeaves.end(), number) != kFillingLeaves.end();
}

Rgb FoliageColour(int number, const Rgb& base, double u, double v) {
  if (number == kFanPalmSegment || number == kCabbageTreeLeaf) return StrapColour(number, base, u, v);
  const std::uint32_t seed = Seed(number);
  // The other filling leaf is needle foliage (leaf-26): short needles crossing at many angles, gathered
  // in lit clumps with shade between them, so that a card reads as a mass of foliage, not as a weave.
  const double bend = 1.6 * TiledFractal(u, v, 3, 3, seed);
  constexpr double strands = 40.0;
  const double a = std::abs(std::sin(kPi * (strands * u + bend + 4.0 * v)));
  const double b = std::abs(std::sin(kPi * (strands * u - bend - 4.0 * v)));
  const double strand = std::max(std::pow(a, 10.0), std::pow(b, 10.0));
  const double clump = TiledFractal(u, v, 6, 3, seed + 2);
  const double light = TiledFractal(u, v, 4, 3, seed + 1);
  return Scale(base, 0.3 + 0.45 * strand + 0.7 * clump * clump + 0.2 * light);
}

std::optional<Rgb> TreeSpeciesBarkColour(int number, double u, double v) {
  for (const BarkRow& row : kSpeciesBarks) {
    if (row.number != number) continue;
    switch (row.bark) {
      case SpeciesBark::kBirch: return Birch(number, u, v);
      case SpeciesBark::kBeech: return Beech(number, u, v);
      case SpeciesBark::kScotsPine: return ScotsPine(number, u, v);
      case SpeciesBark::kPlane: return Plane(number, u, v);
      case SpeciesBark::kPalm: return Palm(number, u, v);
      case SpeciesBark::kGreyFissured: return GreyFissured(number, u, v);
    }
  }
  return std::nullopt;
}

}  // namespace resources
