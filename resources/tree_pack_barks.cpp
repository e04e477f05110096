#include "tree_pack_barks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "noise.h"

namespace resources {
namespace {

constexpr double kPi = std::numbers::pi;

// How a bark breaks up: what a gardener names it by.
enum class BarkForm {
  kRidgedNet,       // narrow pale ridges that split and join round dark furrows, a net of long diamonds
  kFissuredBlocks,  // broad rugged ridges broken into long blocks by deep narrow fissures
  kScalyPlates,     // plates and scales split by fine cracks, some flaking off to a paler or redder layer
  kSmooth,          // smooth, mottled, fluted, with faint streaks or wrinkles
  kFibrous,         // long stringy strips
};

struct BarkRow {
  int number;
  BarkForm form;
  Rgb surface;   // the bark's own colour: its ridges, blocks, plates or skin
  Rgb cleft;     // its furrows, fissures and cracks, or a smooth bark's wrinkles
  Rgb flake;     // where plates flake off, or a smooth bark's streaks
  int around;    // cells across the image (round the stem)
  int along;     // cells down the image (along the stem)
  double cleftWidth;  // how wide the ridges (of a net) or the fissures and cracks are, in cell units
  double flaking;     // share of a scaly bark's plates that show the flake colour; a smooth bark's wrinkles
  double rugged = 0.0;  // how far a net's ridges wander from a regular net and break across, 0 to 1
};

// The pack's barks by image number and the species that share each.
constexpr std::array<BarkRow, 12> kBarks{{
    // grey-brown ridges round deep furrows: crack willow, Lombardy poplar, catalpa, noble fir
    {1, BarkForm::kRidgedNet, {0.44, 0.41, 0.37}, {0.16, 0.14, 0.12}, {}, 9, 2, 0.3, 0.0, 1.0},
    // small plates flaking to a paler pinkish layer: sycamore, field maple, medlar, the hybrid plane
    {7, BarkForm::kScalyPlates, {0.47, 0.44, 0.4}, {0.3, 0.27, 0.24}, {0.6, 0.53, 0.45}, 12, 8, 0.035, 0.3},
    // smooth pale grey, faintly wrinkled across: fig
    {8, BarkForm::kSmooth, {0.58, 0.57, 0.53}, {0.42, 0.41, 0.38}, {0.5, 0.49, 0.46}, 0, 0, 0.0, 1.0},
    // rugged dark grey-brown blocks: sweetgum, savanna thorn tree
    {10, BarkForm::kFissuredBlocks, {0.34, 0.3, 0.27}, {0.08, 0.07, 0.06}, {}, 9, 3, 0.3, 0.0},
    // a grey net of ridges round long diamond furrows: ash, and the slash pine's grey plated stem
    {11, BarkForm::kRidgedNet, {0.46, 0.45, 0.42}, {0.2, 0.19, 0.18}, {}, 12, 3, 0.24, 0.0},
    // fine shallow ridges, grey-brown: Norway maple, umbrella pine
    {13, BarkForm::kRidgedNet, {0.44, 0.4, 0.36}, {0.2, 0.18, 0.16}, {}, 12, 3, 0.3, 0.0, 0.8},
    // smooth grey, fluted, with faint pale streaks: hornbeam, field maple
    {14, BarkForm::kSmooth, {0.5, 0.5, 0.47}, {0.34, 0.34, 0.32}, {0.62, 0.62, 0.58}, 0, 0, 0.0, 0.0},
    // red-brown scales flaking orange: Scots pine, yew, grand fir, rock pine
    {16, BarkForm::kScalyPlates, {0.4, 0.22, 0.15}, {0.16, 0.08, 0.06}, {0.66, 0.36, 0.21}, 9, 5, 0.05, 0.35},
    // rugged dark grey-brown blocks between deep fissures: sessile oak, meadow oak
    {17, BarkForm::kFissuredBlocks, {0.37, 0.34, 0.31}, {0.08, 0.07, 0.06}, {}, 8, 2, 0.34, 0.0},
    // dark grey-brown scales, flaking reddish: horse chestnuts, buckeye, larch, Norway maple, monkey puzzle
    {22, BarkForm::kScalyPlates, {0.4, 0.36, 0.32}, {0.15, 0.13, 0.11}, {0.5, 0.38, 0.31}, 7, 4, 0.045, 0.3},
    // stringy red-brown strips: Italian cypress
    {23, BarkForm::kFibrous, {0.46, 0.33, 0.25}, {0.16, 0.11, 0.08}, {}, 24, 1, 0.0, 0.0},
    // weathered grey scales: old storm-worn spruce
    {28, BarkForm::kScalyPlates, {0.48, 0.46, 0.43}, {0.2, 0.19, 0.18}, {0.58, 0.54, 0.5}, 7, 5, 0.045, 0.2},
}};

std::uint32_t Seed(int number) { return static_cast<std::uint32_t>(number) * 2654435761U + 4099U; }

std::int64_t Wrap(std::int64_t i, int period) {
  const std::int64_t m = i % period;
  return m < 0 ? m + period : m;
}

double SmoothStep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// The nearest and second-nearest jittered cell points of a grid of `around` x `along` cells over the unit
// square, which repeats, so the pattern tiles; and a value of the nearest cell's own.
struct Cells {
  double nearest = 1e9;
  double second = 1e9;
  double own = 0.0;
  double above = 0.0;  // how far the point lies up the stem from the nearest cell's point, in cell units
  double beside = 0.0;  // 1 where the second-nearest cell lies beside the nearest (their split runs down the stem), 0 above it
};

Cells NearestCells(double u, double v, int around, int along, std::uint32_t seed) {
  // Warped a little, so cells are not a lattice's rows.
  const double x = u * around + 0.6 * (TiledFractal(u, v, 3, 2, seed + 11) - 0.5);
  const double y = v * along + 0.6 * (TiledFractal(u, v, 3, 2, seed + 13) - 0.5);
  const auto ix = static_cast<std::int64_t>(std::floor(x));
  const auto iy = static_cast<std::int64_t>(std::floor(y));
  Cells cells;
  double nearestX = 0.0;
  double nearestY = 0.0;
  double secondX = 0.0;
  double secondY = 0.0;
  for (std::int64_t dy = -1; dy <= 1; ++dy) {
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      const std::int64_t cx = Wrap(ix + dx, around);
      const std::int64_t cy = Wrap(iy + dy, along);
      const double px = static_cast<double>(ix + dx) + 0.1 + 0.8 * LatticeValue(cx, cy, seed);
      const double py = static_cast<double>(iy + dy) + 0.1 + 0.8 * LatticeValue(cx, cy, seed + 1);
      const double d = std::hypot(x - px, y - py);
      if (d < cells.nearest) {
        cells.second = cells.nearest;
        secondX = nearestX;
        secondY = nearestY;
        cells.nearest = d;
        nearestX = px;
        nearestY = py;
        cells.own = LatticeValue(cx, cy, seed + 2);
        cells.above = y - py;
      } else if (d < cells.second) {
        cells.second = d;
        secondX = px;
        secondY = py;
      }
    }
  }
  const double apart = std::hypot(secondX - nearestX, secondY - nearestY);
  if (apart > 0.0) cells.beside = std::abs(secondX - nearestX) / apart;
  return cells;
}

// How near x (in cell units) lies to the middle of its cell, 1 there and 0 at the cell's edges.
double Middle(double x) { return 1.0 - 2.0 * std::abs(x - std::floor(x) - 0.5); }

// Ridges running down the stem at a slant, some to the left and some to the right, so that they cross
// and part round long diamond furrows; rounded and lit on their crests, crossed by fine grain.
Rgb RidgedNet(const BarkRow& row, double u, double v) {
  const std::uint32_t seed = Seed(row.number);
  // A rugged net's ridges wander further, at two scales, so that no two diamonds match.
  const double wander = row.rugged * 1.6 * (TiledFractal(u, v, 2, 3, seed + 21) - 0.5);
  const double bendA = 1.2 * (TiledFractal(u, v, 3, 3, seed) - 0.5) + wander;
  const double bendB = 1.2 * (TiledFractal(u, v, 3, 3, seed + 1) - 0.5) - wander;
  const double left = Middle(row.around * u + row.along * v + bendA);
  const double right = Middle(row.around * u - row.along * v + bendB);
  double crest = std::max(left, right);  // 1 on a ridge's crest
  double width = row.cleftWidth * (0.7 + 0.6 * TiledFractal(u, v, 4, 2, seed + 2));
  if (row.rugged > 0.0) {
    // Ridges of uneven breadth, broken across here and there by short dark checks.
    width *= 1.0 + row.rugged * (TiledFractal(u, v, 8, 2, seed + 23) - 0.5);
    const double check = TiledNoise(u * 48.0, v * 24.0, 24, seed + 25);
    crest *= 1.0 - row.rugged * 0.5 * SmoothStep(0.72, 0.82, check);
  }
  const double grain = TiledFractal(u, v, 16, 3, seed + 3);
  const double streak = TiledNoise(u * 64.0, v * 4.0, 4, seed + 5);
  const double ridge = SmoothStep(1.0 - 2.0 * width, 1.0 - 0.5 * width, crest);
  const Rgb lit = Scale(row.surface, 0.8 + 0.25 * ridge + 0.16 * (grain - 0.5) + 0.1 * (streak - 0.5));
  const Rgb furrow = Scale(row.cleft, 0.8 + 0.4 * grain);
  return Mix(furrow, lit, SmoothStep(1.0 - 2.6 * width, 1.0 - 1.8 * width, crest));
}

// Broad rugged ridges down the stem between deep narrow fissures that run at a slant, some to the left
// and some to the right, so that they meet and part round long blocks; each block of its own tone, lit
// on its crest.
Rgb FissuredBlocks(const BarkRow& row, double u, double v) {
  const std::uint32_t seed = Seed(row.number);
  const double bendA = 1.4 * (TiledFractal(u, v, 3, 3, seed) - 0.5);
  const double bendB = 1.4 * (TiledFractal(u, v, 3, 3, seed + 1) - 0.5);
  const double a = row.around * u + row.along * v + bendA;
  const double b = row.around * u - row.along * v + bendB;
  const double fissure = std::max(Middle(a + 0.5), Middle(b + 0.5));  // 1 in a fissure
  const double own = LatticeValue(Wrap(static_cast<std::int64_t>(std::floor(a)), row.around + row.along),
                                  Wrap(static_cast<std::int64_t>(std::floor(b)), row.around + row.along), seed + 3);
  const double width = row.cleftWidth * (0.6 + 0.8 * TiledFractal(u, v, 4, 2, seed + 2));
  const double grain = TiledFractal(u, v, 16, 3, seed + 4);
  const double streak = TiledNoise(u * 64.0, v * 4.0, 4, seed + 5);
  const Rgb surface = Scale(row.surface, 0.72 + 0.28 * own + 0.3 * (1.0 - fissure) + 0.2 * (grain - 0.5) +
                                             0.14 * (streak - 0.5));
  return Mix(surface, row.cleft, SmoothStep(1.0 - width, 1.0 - 0.35 * width, fissure));
}

// Plates of their own tone split by cracks of uneven width with ragged edges, each a scale lifting from
// the stem: lit where its upper edge curls out and shaded under its lower edge, its surface streaked with
// fibres down the stem and pitted, so that it reads as bark rather than paving; some plates flake off to
// a paler or redder layer, a darker rim left round the flake.
Rgb ScalyPlates(const BarkRow& row, double u, double v) {
  const std::uint32_t seed = Seed(row.number);
  const Cells cells = NearestCells(u, v, row.around, row.along, seed);
  const double ragged = 0.12 * (TiledFractal(u, v, 32, 3, seed + 15) - 0.5);
  const double border = cells.second - cells.nearest + ragged;
  const double grain = TiledFractal(u, v, 16, 3, seed + 3);
  const double patch = TiledFractal(u, v, 8, 3, seed + 7);
  const double fibre = TiledNoise(u * 96.0, v * 8.0, 8, seed + 9);
  const double pit = TiledNoise(u * 64.0, v * 64.0, 64, seed + 17);
  // Cracks down the stem open wide and deep; those across it, where the stem grew in girth less, stay fine.
  const double crack = row.cleftWidth * (0.15 + 1.8 * cells.beside * cells.beside) *
                       (0.5 + 1.0 * TiledFractal(u, v, 6, 2, seed + 19));
  const double relief = 0.8 + 0.2 * SmoothStep(0.0, 0.25, border);
  const double curl = std::clamp(0.5 + 0.6 * cells.above, 0.0, 1.0);  // 0 under the plate's lower edge, 1 at its upper
  Rgb plate = Scale(row.surface, relief * (0.72 + 0.3 * curl + 0.26 * cells.own + 0.14 * (grain - 0.5) +
                                           0.3 * (fibre - 0.5) - 0.12 * SmoothStep(0.75, 0.95, pit)));
  if (cells.own < row.flaking) {
    const double flaked = patch + 0.4 * (row.flaking - cells.own);
    const double rim = SmoothStep(0.3, 0.35, flaked) * (1.0 - SmoothStep(0.38, 0.45, flaked));
    plate = Mix(plate, Scale(row.flake, 0.9 + 0.2 * (fibre - 0.5)), SmoothStep(0.38, 0.45, flaked));
    plate = Mix(plate, row.cleft, 0.6 * rim);
  }
  const Rgb cleft = Scale(row.cleft, 0.7 + 0.6 * grain);
  return Mix(cleft, plate, SmoothStep(0.0, 1.6 * crack, border));
}

// Smooth bark: broad soft mottling, flutes down the stem (light and shade in turn round it), fine pale
// streaks, and (for a fig) faint wrinkles across it.
Rgb Smooth(const BarkRow& row, double u, double v) {
  const std::uint32_t seed = Seed(row.number);
  const double mottle = TiledFractal(u, v, 4, 4, seed);
  const double fine = TiledFractal(u, v, 32, 2, seed + 1);
  const double flute = 0.5 + 0.5 * std::sin(2.0 * kPi * (4.0 * u + 0.4 * TiledFractal(u, v, 2, 2, seed + 2)));
  const double wrinkle = std::pow(std::abs(std::sin(kPi * (40.0 * v + 2.0 * TiledFractal(u, v, 4, 2, seed + 4)))), 12.0);
  const double streak = TiledNoise(u * 48.0, v * 3.0, 3, seed + 5);
  Rgb colour = Scale(row.surface, 0.84 + 0.26 * mottle + 0.06 * (fine - 0.5) + 0.12 * (flute - 0.5));
  colour = Mix(colour, row.cleft, row.flaking * 0.4 * wrinkle * (0.5 + mottle));
  if (streak > 0.72) colour = Mix(colour, row.flake, 0.5 * SmoothStep(0.72, 0.9, streak));
  return colour;
}

// Long strips that part and rejoin down the stem, each with its own tone, dark where they part.
Rgb Fibrous(const BarkRow& row, double u, double v) {
  const std::uint32_t seed = Seed(row.number);
  const double bend = 0.8 * (TiledFractal(u, v, 2, 3, seed) - 0.5);
  const double x = row.around * u + bend;
  const double strip = x - std::floor(x);
  const double own = LatticeValue(Wrap(static_cast<std::int64_t>(std::floor(x)), row.around), 0, seed + 1);
  const double gap = std::pow(std::abs(std::sin(kPi * strip)), 0.5);
  const double fibre = TiledNoise(u * 96.0, v * 6.0, 6, seed + 2);
  const Rgb surface = Scale(row.surface, 0.78 + 0.3 * own + 0.16 * (fibre - 0.5));
  return Mix(row.cleft, surface, SmoothStep(0.2, 0.75, gap));
}

}  // namespace

std::optional<Rgb> TreePackBarkColour(int number, double u, double v) {
  for (const BarkRow& row : kBarks) {
    if (row.number != number) continue;
    switch (row.form) {
      case BarkForm::kRidgedNet: return RidgedNet(row, u, v);
      case BarkForm::kFissuredBlocks: return FissuredBlocks(row, u, v);
      case BarkForm::kScalyPlates: return ScalyPlates(row, u, v);
      case BarkForm::kSmooth: return Smooth(row, u, v);
      case BarkForm::kFibrous: return Fibrous(row, u, v);
    }
  }
  return std::nullopt;
}

}  // namespace resources
