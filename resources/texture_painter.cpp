/*
 * Turns a texture recipe into a square image, pixel by pixel. PaintTexture sends each pixel's (u,
 * v) through ColourAt to the painter of the recipe's family, which first asks the pack or species
 * tables for a colour and otherwise derives one from the number. The bump layer is the brightness
 * of that same colour, so its relief lines up with the colour layer; the alpha layer is a leaf
 * outline. Outlines are the only state shared between calls: each kind is painted once and then
 * reused by all threads.
 */
#include "texture_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>

#include "colour.h"
#include "leaf_shapes.h"
#include "noise.h"
#include "shrub_leaves.h"
#include "shrub_petals.h"
#include "tree_pack_barks.h"
#include "tree_species_textures.h"

namespace resources {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kGoldenTurn = 0.6180339887;

enum class BarkKind { kRidged, kPlated, kSmooth, kPalm };

// Mixes in the family so that bark 5 and leaf 5 get different noise. The layer is left out on
// purpose of alignment: colour and bump images of one recipe must see the same pattern. Unsigned
// arithmetic lets large numbers wrap harmlessly.
std::uint32_t Seed(const TextureRecipe& recipe) {
  return static_cast<std::uint32_t>(recipe.number) * 7919U + static_cast<std::uint32_t>(recipe.family) * 104729U;
}

// A number's own spread in [0, 1), the same for every run.
double Spread(int number, std::uint32_t salt) { return LatticeValue(number, 17, salt); }

BarkKind BarkKindOf(const TextureRecipe& recipe) {
  if (recipe.family == TextureFamily::kPalmBark) return BarkKind::kPalm;
  constexpr std::array<BarkKind, 3> kByTurn{BarkKind::kRidged, BarkKind::kPlated, BarkKind::kSmooth};
  return kByTurn[static_cast<std::size_t>(recipe.number) % kByTurn.size()];
}

Rgb BarkColour(const TextureRecipe& recipe, double u, double v) {
  if (recipe.family == TextureFamily::kBark && recipe.owner == TextureOwner::kTreePack) {
    if (const std::optional<Rgb> pack = TreePackBarkColour(recipe.number, u, v)) return *pack;
  }
  if (recipe.family == TextureFamily::kBark) {
    if (const std::optional<Rgb> species = TreeSpeciesBarkColour(recipe.number, u, v)) return *species;
  }
  const std::uint32_t seed = Seed(recipe);
  const double tone = Spread(recipe.number, 1);
  const Rgb brown = FromHsv(0.06 + 0.04 * tone, 0.45 + 0.2 * Spread(recipe.number, 2), 0.28 + 0.2 * tone);
  const double grain = TiledFractal(u, v, 4, 4, seed);
  switch (BarkKindOf(recipe)) {
    case BarkKind::kRidged: {
      // Furrows run along the trunk (v); noise bends them.
      const double bend = TiledFractal(u, v, 2, 3, seed + 7) * 2.0;
      // Furrows lie where the sine is zero, eight across the image. A whole count makes the
      // pattern meet itself at u = 0 and u = 1.
      const double ridge = std::abs(std::sin(kPi * (8.0 * u + bend)));
      return Scale(brown, 0.45 + 0.75 * std::pow(ridge, 0.6) * (0.7 + 0.5 * grain));
    }
    case BarkKind::kPlated: {
      // Plates: cells of a stretched lattice with dark cracks between them.
      const double x = u * 6.0 + 0.4 * TiledFractal(u, v, 3, 2, seed + 3);
      const double y = v * 3.0 + 0.4 * TiledFractal(u, v, 3, 2, seed + 5);
      const double fx = x - std::floor(x);
      const double fy = y - std::floor(y);
      // Distance to the nearest side of the plate. Plates are 1/6 wide and 1/3 long, so the
      // lengthwise distance weighs double; the 0.12 limit then gives cracks 0.01 of the image deep
      // on every side of a plate.
      const double edge = std::min(std::min(fx, 1.0 - fx) * 2.0, std::min(fy, 1.0 - fy) * 4.0);
      const double plate = 0.75 + 0.35 * LatticeValue(static_cast<std::int64_t>(std::floor(x)),
                                                       static_cast<std::int64_t>(std::floor(y)), seed);
      return Scale(brown, (edge < 0.12 ? 0.35 : plate) * (0.8 + 0.4 * grain));
    }
    case BarkKind::kSmooth: {
      // Pale smooth bark with dark bands across the trunk.
      const Rgb pale = Mix(Rgb{0.78, 0.76, 0.72}, brown, 0.35 * tone);
      const double band = TiledNoise(u * 8.0, v * 64.0, 8, seed + 11);
      return Scale(band > 0.82 ? Scale(pale, 0.35) : pale, 0.85 + 0.25 * grain);
    }
    case BarkKind::kPalm: {
      // Rings of leaf scars, each ring a row of diamonds.
      const double ring = v * 10.0;
      const double fr = ring - std::floor(ring);
      // Distance from the scar's centre, summed over both axes, which makes the outline a diamond.
      // Every other ring shifts by half a scar, so the rows interlock; beyond 0.48 lies the dark
      // gap between scars.
      const double diamond = std::abs(std::fmod(u * 6.0 + 0.5 * std::floor(ring), 1.0) - 0.5) + std::abs(fr - 0.5);
      return Scale(brown, (diamond > 0.48 ? 0.4 : 0.85 + 0.3 * fr) * (0.8 + 0.4 * grain));
    }
  }
  return brown;
}

bool ForShrubPack(const TextureRecipe& recipe) { return recipe.owner == TextureOwner::kShrubPack; }

// The outline of a leaf image: the shrub pack's own for its plants, else the number's.
LeafKind OutlineKind(const TextureRecipe& recipe) {
  // Both the alpha layer and the leaf's colour layer take their outline from here, so the cut-out
  // and the painted edge agree.
  if (ForShrubPack(recipe)) {
    if (const std::optional<LeafKind> shrub = ShrubLeafKind(recipe.number)) return *shrub;
  }
  return LeafKindOf(recipe.number);
}

Rgb LeafBase(const TextureRecipe& recipe) {
  if (ForShrubPack(recipe)) {
    if (const std::optional<Rgb> shrub = ShrubLeafColour(recipe.number)) return *shrub;
  }
  const double shade = Spread(recipe.number, 3) + 0.37 * recipe.pass;
  const double jitter = shade - std::floor(shade);
  switch (recipe.season) {
    case Season::kSpring: return FromHsv(0.22 + 0.04 * jitter, 0.65, 0.7 + 0.1 * jitter);
    case Season::kFall: {
      constexpr std::array<double, 3> kFallHues{0.02, 0.07, 0.12};
      // Passes step through the three hues: number 4 takes 0.07 in pass 0 and 0.12 in pass 1.
      const auto pick = static_cast<std::size_t>(recipe.number + recipe.pass) % kFallHues.size();
      return FromHsv(kFallHues[pick] + 0.02 * jitter, 0.8, 0.75);
    }
    case Season::kSummer:
    case Season::kNone: break;
  }
  if (recipe.owner == TextureOwner::kTreePack) {
    if (const std::optional<Rgb> green = TreePackSummerGreen(recipe.number, jitter)) return *green;
  }
  // The order decides: a number that is both dark and a needle takes the dark green.
  if (IsDarkLeaf(recipe.number)) return FromHsv(0.32 + 0.03 * jitter, 0.68, 0.24 + 0.06 * jitter);
  if (IsNeedleLeaf(recipe.number)) return FromHsv(0.36 + 0.04 * jitter, 0.6, 0.32 + 0.1 * jitter);
  return FromHsv(0.26 + 0.06 * jitter, 0.7, 0.38 + 0.15 * jitter);
}

// The coverage of every pixel of a leaf outline: the same for all images of a kind, so painted once.
const image_files::Image& LeafOutline(LeafKind kind) {
  // One flag per kind, so threads painting different kinds do not wait for each other, while those
  // wanting the same kind wait until it is finished. The images last as long as the program, which
  // keeps the returned references valid.
  static std::array<std::once_flag, kLeafKindCount> painted;
  static std::array<image_files::Image, kLeafKindCount> outlines;
  const auto k = static_cast<std::size_t>(kind);
  std::call_once(painted[k], [&] {
    image_files::Image outline(kTextureSize, kTextureSize, 1);
    for (int y = 0; y < kTextureSize; ++y) {
      for (int x = 0; x < kTextureSize; ++x) *outline.At(x, y) = ToByte(LeafCoverage(kind, x, y, kTextureSize));
    }
    outlines[k] = std::move(outline);
  });
  return outlines[k];
}

// The grey-green of a leaf's underside.
const Rgb kUnderside{0.62, 0.7, 0.6};

Rgb LeafColour(const TextureRecipe& recipe, double u, double v) {
  const Rgb base = LeafBase(recipe);
  const double mottle = TiledFractal(u, v, 4, 3, Seed(recipe));
  const double midrib = std::abs(u - 0.5) < 0.01 ? 1.0 : 0.0;
  // Side veins leave the midrib every 0.1 of the length and climb 0.3 on the way out: the one
  // starting at v = 0.2 reaches either side of the image at v = 0.5.
  const double lateral = std::abs(std::sin(kPi * (10.0 * v - 6.0 * std::abs(u - 0.5)))) < 0.06 ? 1.0 : 0.0;
  if (LeafFillsImage(recipe.number)) return FoliageColour(recipe.number, base, u, v);
  const Rgb vein = Mix(base, Rgb{0.85, 0.9, 0.6}, 0.35);
  Rgb colour = Scale(base, 0.8 + 0.35 * mottle);
  colour = Mix(colour, vein, std::max(midrib, 0.6 * lateral));
  if (recipe.owner == TextureOwner::kTreePack) {
    colour = Mix(colour, Mix(base, kUnderside, 0.4), PaleUnderside(recipe.number, u, v));
  }
  // Outside the outline the image keeps the leaf's shadowed colour, so edges do not fringe when filtered.
  const image_files::Image& outline = LeafOutline(OutlineKind(recipe));
  // Undoes PaintTexture's mapping from pixel to (u, v): pixel 3 arrives as 3.5 / size and
  // truncates back to 3. Rows count from the top while v runs upwards, hence 1 - v. The clamp
  // keeps u = 1 or v = 0 inside the image.
  const int x = std::clamp(static_cast<int>(u * kTextureSize), 0, kTextureSize - 1);
  const int y = std::clamp(static_cast<int>((1.0 - v) * kTextureSize), 0, kTextureSize - 1);
  return Mix(Scale(base, 0.55), colour, *outline.At(x, y) / 255.0);
}

Rgb GrassBase(const TextureRecipe& recipe) {
  if (ForShrubPack(recipe)) {
    if (const std::optional<Rgb> shrub = ShrubBladeColour(recipe.number)) return *shrub;
  }
  const double dry = Spread(recipe.number, 4);
  const Rgb green = FromHsv(0.25 + 0.05 * Spread(recipe.number, 5), 0.7, 0.5);
  const Rgb straw = FromHsv(0.13, 0.5, 0.75);
  // Numbers with a dry value above 0.8 turn to 70 percent straw; the others stay green with at
  // most 12 percent.
  return Mix(green, straw, dry > 0.8 ? 0.7 : 0.15 * dry);
}

// A blade's texture spans its width (u) and length (v): its edges are the image's left and right sides.
// Teeth stand along both, a row of small triangles pointing inward, pale against the blade.
constexpr double kToothDepth = 0.06;
constexpr double kTeethAlong = 18.0;
const Rgb kToothColour{0.86, 0.8, 0.66};

// The depth rises from 0 at a tooth's ends to 0.06 at its middle. At v = 0.25 the position is 4.5,
// the middle of a tooth, so u = 0.05 lies on it and u = 0.07 does not.
bool OnEdgeTooth(double u, double v) {
  const double along = kTeethAlong * v - std::floor(kTeethAlong * v);
  const double depth = kToothDepth * (1.0 - std::abs(2.0 * along - 1.0));
  return std::min(u, 1.0 - u) < depth;
}

Rgb GrassColour(const TextureRecipe& recipe, double u, double v) {
  const BladeForm form = ForShrubPack(recipe) ? ShrubBladeForm(recipe.number) : BladeForm::kGrass;
  // Returns ahead of the shading, so teeth stay one flat pale colour from root to tip.
  if (form == BladeForm::kToothedSucculent && OnEdgeTooth(u, v)) return kToothColour;
  const Rgb base = GrassBase(recipe);
  const double streak = TiledNoise(u * 48.0, v * 2.0, 48, Seed(recipe));
  if (form == BladeForm::kPlume) return Scale(base, 0.85 + 0.3 * streak);
  // Darker at the root (v = 0), lighter at the tip.
  return Scale(base, (0.55 + 0.55 * v) * (0.75 + 0.45 * streak));
}

Rgb PetalColour(const TextureRecipe& recipe, double u, double v) {
  // The shrub table goes by number, whichever pack owns the recipe; the rest of the function
  // paints numbers it lacks.
  if (const std::optional<Rgb> shrub = PaintShrubPetal(recipe.number, u, v)) return *shrub;
  const Rgb colour = FromHsv(recipe.number * kGoldenTurn, 0.55 + 0.35 * Spread(recipe.number, 6), 0.9);
  const Rgb throat = Mix(colour, Rgb{1.0, 0.95, 0.5}, 0.6);
  const double x = u - 0.5;
  // The tip's shape by number: round, pointed or notched.
  const int shape = recipe.number % 3;
  double width = 0.45 * std::sin(kPi * std::clamp(v, 0.0, 1.0));
  if (shape == 1) width *= 1.0 - 0.5 * v * v;
  // The notch opens from nothing at v = 0.85 to 0.12 either side of the middle at the tip; at v =
  // 0.925 it is 0.06.
  if (shape == 2 && v > 0.85 && std::abs(x) < 0.12 * (v - 0.85) / 0.15) width = 0.0;
  const double streak = 0.85 + 0.15 * std::cos(2.0 * kPi * 14.0 * u);
  const Rgb inside = Scale(Mix(throat, colour, std::min(1.0, v * 2.5)), streak);
  return std::abs(x) < width ? inside : Scale(colour, 0.7);
}

Rgb RockColour(const TextureRecipe& recipe, double u, double v) {
  const Rgb stone = FromHsv(0.08 + 0.05 * Spread(recipe.number, 7), 0.1 + 0.2 * Spread(recipe.number, 8),
                            0.45 + 0.25 * Spread(recipe.number, 9));
  const double body = TiledFractal(u, v, 4, 5, Seed(recipe));
  // Cracks follow the line where a second noise passes through 0.5, which draws thin winding
  // curves. Its shifted seed keeps them independent of the stone's mottling.
  const double crack = std::abs(TiledFractal(u, v, 3, 3, Seed(recipe) + 13) - 0.5);
  return Scale(stone, (0.6 + 0.7 * body) * (crack < 0.02 ? 0.45 : 1.0));
}

Rgb ColourAt(const TextureRecipe& recipe, double u, double v) {
  switch (recipe.family) {
    case TextureFamily::kBark:
    case TextureFamily::kPalmBark: return BarkColour(recipe, u, v);
    case TextureFamily::kLeaf: return LeafColour(recipe, u, v);
    case TextureFamily::kGrass: return GrassColour(recipe, u, v);
    case TextureFamily::kPetal: return PetalColour(recipe, u, v);
    case TextureFamily::kRock: return RockColour(recipe, u, v);
  }
  return {};
}

double Luminance(const Rgb& c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

}  // namespace

image_files::Image PaintTexture(const TextureRecipe& recipe) {
  const int size = kTextureSize;
  if (recipe.layer == TextureLayer::kAlpha) return LeafOutline(OutlineKind(recipe));
  image_files::Image image(size, size, recipe.layer == TextureLayer::kBump ? 1 : 3);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Samples pixel centres, and turns v over so that the image's top row is the tip of a leaf,
      // blade or petal.
      const double u = (x + 0.5) / size;
      const double v = 1.0 - (y + 0.5) / size;
      const Rgb c = ColourAt(recipe, u, v);
      std::uint8_t* p = image.At(x, y);
      if (recipe.layer == TextureLayer::kBump) {
        // Bright parts stand high and dark cracks or furrows low. The gain of 1.6 spreads mid
        // tones over the range: a luminance of 0.5 becomes 0.8, and from 0.625 up the height stays
        // at its maximum.
        p[0] = ToByte(std::min(1.0, 1.6 * Luminance(c)));
      } else {
        p[0] = ToByte(c.r);
        p[1] = ToByte(c.g);
        p[2] = ToByte(c.b);
      }
    }
  }
  return image;
}

}  // namespace resources
