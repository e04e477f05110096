/*
 * Colours any point of a petal image by finding its number in a constant table and drawing a
 * pattern in that row's two colours. A row covers the whole image or one quadrant; InRegion tells
 * whether the point is the row's and turns it into coordinates on that petal. PaintPetal works
 * only in those, so a form is drawn alike in a quadrant and on a whole image. Nothing is kept
 * between calls and the noise seeds are constants, so a number and point give the same colour each
 * time.
 */
#include "shrub_petals.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "noise.h"

namespace resources {
namespace {

constexpr double kPi = std::numbers::pi;

using enum PetalForm;
using enum PetalRegion;

// One row per petal number of the shrub pack's table, or per quadrant of an image that plants whose
// flowers differ share. Where an image serves plants whose flowers differ in colour and whose petal
// coordinates take the whole image (the stamens of many plants), the row paints the colour of the plant
// named first.
constexpr PetalPaint kPetals[] = {
    {1, kLowerLeft, {0.98, 0.55, 0.05}, {0.85, 0.33, 0.02}, kRuffled, "Tagetes: orange; many plants' stamens"},
    {1, kLowerRight, {0.95, 0.6, 0.8}, {0.98, 0.9, 0.95}, kStar, "spider bush: pink and white"},
    {1, kUpperLeft, {0.35, 0.45, 0.95}, {0.25, 0.3, 0.8}, kRound, "Delphinium: blue"},
    {1, kUpperRight, {0.98, 0.55, 0.05}, {0.85, 0.33, 0.02}, kRuffled, "Tagetes' again"},
    {2, kWhole, {0.96, 0.93, 0.78}, {0.95, 0.8, 0.3}, kStamen, "Brunfelsia's centre, Lilium's stamens"},
    {7, kWhole, {0.96, 0.6, 0.76}, {0.8, 0.3, 0.52}, kRound, "Bauhinia, oleander, phlox, sakura: a light pink"},
    {8, kWhole, {0.99, 0.99, 0.97}, {0.9, 0.93, 0.8}, kStar, "Ornithogalum: white stars"},
    {9, kWhole, {0.95, 0.4, 0.08}, {1.0, 0.75, 0.2}, kTrumpet, "Montbretia: orange"},
    {11, kWhole, {0.86, 0.2, 0.36}, {0.6, 0.08, 0.2}, kRuffled, "shrub rose: red-pink"},
    {17, kWhole, {0.78, 0.35, 0.7}, {0.55, 0.15, 0.45}, kTrumpet, "Rhododendron: pink-purple trusses"},
    {18, kLowerLeft, {0.5, 0.58, 0.95}, {0.38, 0.42, 0.85}, kBell, "harebell: blue bells"},
    {18, kLowerRight, {1.0, 0.85, 0.12}, {0.95, 0.7, 0.05}, kRound, "cassie: the yellow of its puffballs"},
    {18, kUpperLeft, {0.5, 0.58, 0.95}, {0.38, 0.42, 0.85}, kBell, "the harebell's again"},
    {18, kUpperRight, {0.5, 0.58, 0.95}, {0.38, 0.42, 0.85}, kBell, "the harebell's again"},
    {21, kLowerLeft, {0.99, 0.7, 0.8}, {0.94, 0.52, 0.66}, kRuffled, "peonies: pink"},
    {21, kLowerRight, {0.93, 0.3, 0.4}, {0.98, 0.85, 0.4}, kRound, "tulip: smooth deep pink cups, a yellow base"},
    {21, kUpperLeft, {0.99, 0.7, 0.8}, {0.94, 0.52, 0.66}, kRuffled, "the peonies' again"},
    {21, kUpperRight, {0.99, 0.7, 0.8}, {0.94, 0.52, 0.66}, kRuffled, "the peonies' again"},
    {25, kWhole, {1.0, 0.82, 0.15}, {0.85, 0.6, 0.05}, kStamen, "yellow stamens and daisy centres"},
    {26, kWhole, {0.88, 0.42, 0.62}, {0.6, 0.25, 0.35}, kRound, "Echinacea: pink rays; Achillea"},
    {27, kLowerLeft, {1.0, 0.85, 0.15}, {0.9, 0.55, 0.05}, kTrumpet, "Allamanda: yellow trumpets; the shrub rose's stamens"},
    {27, kLowerRight, {0.93, 0.42, 0.6}, {0.98, 0.78, 0.84}, kTrumpet, "Weigela: pink funnels, a pale throat"},
    {27, kUpperLeft, {0.96, 0.32, 0.08}, {0.8, 0.16, 0.04}, kTrumpet, "aloe: orange-red tubes"},
    {27, kUpperRight, {1.0, 0.85, 0.15}, {0.9, 0.55, 0.05}, kTrumpet, "Allamanda's again"},
    {28, kWhole, {0.78, 0.6, 0.9}, {0.95, 0.92, 0.98}, kRound, "the fine-leaved shrub: lilac"},
    {29, kWhole, {0.45, 0.3, 0.8}, {0.3, 0.15, 0.6}, kFloret, "Salvia: violet spikes"},
    {30, kWhole, {0.98, 0.78, 0.2}, {0.85, 0.55, 0.1}, kStamen, "yellow centres and stamens"},
    {32, kLowerLeft, {0.58, 0.54, 0.97}, {0.68, 0.5, 0.9}, kFloret, "Hydrangea: violet-blue mop heads"},
    {32, kLowerRight, {0.58, 0.54, 0.97}, {0.68, 0.5, 0.9}, kFloret, "alpine shrublet: violet-blue"},
    {32, kUpperLeft, {0.64, 0.32, 0.86}, {0.5, 0.22, 0.68}, kFloret, "Buddleia: purple panicles"},
    {32, kUpperRight, {0.58, 0.54, 0.97}, {0.68, 0.5, 0.9}, kFloret, "Hydrangea's again"},
    {33, kWhole, {0.97, 0.95, 0.86}, {0.9, 0.88, 0.6}, kFloret, "Baccharis, lacecap Hydrangea: cream-white"},
    {34, kWhole, {0.5, 0.45, 0.88}, {0.35, 0.3, 0.7}, kBell, "bellflower: violet-blue bells"},
    {35, kWhole, {0.96, 0.96, 0.98}, {0.9, 0.9, 0.8}, kStamen, "Campanula's stamens: white"},
    {36, kWhole, {0.95, 0.5, 0.65}, {0.85, 0.3, 0.5}, kRuffled, "small rose shrub: pink"},
    {37, kWhole, {0.98, 0.98, 0.96}, {0.95, 0.9, 0.6}, kRound, "chamomile, Gardenia: white"},
    {38, kWhole, {0.9, 0.45, 0.7}, {0.75, 0.3, 0.55}, kPlume, "pink muhly: a pink haze"},
    {39, kLowerLeft, {0.78, 0.05, 0.12}, {0.5, 0.02, 0.08}, kRuffled, "roses: red"},
    {39, kLowerRight, {0.55, 0.35, 0.85}, {0.95, 0.95, 0.98}, kRound, "Brunfelsia: violet, a white eye"},
    {39, kUpperLeft, {0.78, 0.05, 0.12}, {0.5, 0.02, 0.08}, kRuffled, "the roses' again"},
    {39, kUpperRight, {0.78, 0.05, 0.12}, {0.5, 0.02, 0.08}, kRuffled, "the roses' again"},
    {77, kWhole, {0.98, 0.5, 0.12}, {0.95, 0.78, 0.3}, kTrumpet, "lily: orange trumpets"},
    {155, kWhole, {0.6, 0.35, 0.85}, {0.45, 0.2, 0.7}, kFloret, "Allium: purple globes"},
    {156, kWhole, {0.45, 0.5, 0.9}, {0.3, 0.35, 0.75}, kBell, "Campanula: blue bells"},
    {157, kLowerLeft, {0.93, 0.88, 0.74}, {0.8, 0.74, 0.58}, kPlume, "pampas grass: cream plumes"},
    {157, kLowerRight, {0.82, 0.07, 0.1}, {0.55, 0.03, 0.06}, kStar, "Schotia: red"},
    {157, kUpperLeft, {0.97, 0.5, 0.42}, {0.98, 0.8, 0.3}, kFloret, "the neat rounded shrub: bright coral heads"},
    {157, kUpperRight, {0.93, 0.88, 0.74}, {0.8, 0.74, 0.58}, kPlume, "pampas grass's again"},
    {158, kWhole, {0.97, 0.97, 0.95}, {0.95, 0.8, 0.3}, kStar, "Dietes: white, iris-like"},
    {159, kWhole, {0.45, 0.35, 0.85}, {0.95, 0.95, 0.98}, kFloret, "lupin: purple-blue spikes"},
    {162, kWhole, {0.98, 0.92, 0.9}, {0.85, 0.45, 0.5}, kTrumpet, "Lilium: white trumpets, pink throat"},
    {163, kWhole, {0.62, 0.35, 0.8}, {0.45, 0.2, 0.6}, kTrumpet, "Leucophyllum: violet"},
    {164, kWhole, {0.72, 0.35, 0.7}, {0.95, 0.9, 0.92}, kBell, "foxglove: purple bells"},
    {165, kWhole, {0.55, 0.4, 0.85}, {0.4, 0.25, 0.7}, kFloret, "cenizo, lavender: violet"},
    {167, kWhole, {0.85, 0.3, 0.65}, {0.6, 0.15, 0.45}, kStar, "the low cushion: magenta"},
    {168, kWhole, {0.5, 0.35, 0.78}, {0.35, 0.22, 0.6}, kFloret, "Lavandula: purple spikes"},
    {169, kWhole, {0.98, 0.98, 0.98}, {0.9, 0.9, 0.75}, kFloret, "Alyssum: white"},
};

// Eases from 0 at edge0 to 1 at edge1, flat at both ends, so blends show no line where they start
// or stop. The edges must differ, since their difference is the divisor. With edges 0.3 and 0.5, x
// = 0.35 gives t = 0.25 and a result of 0.15625.
double Smooth(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// The petal's colour from throat to tip, over `throatLength` of its length.
Rgb Body(const PetalPaint& paint, double v, double throatLength) {
  return Mix(paint.throat, paint.colour, Smooth(0.0, throatLength, v));
}

// A four-lobed floret in each cell of a grid, shaded gaps between them.
Rgb Florets(const PetalPaint& paint, double u, double v) {
  constexpr double kCells = 4.0;
  const double cu = u * kCells;
  const double cv = v * kCells;
  // Offset from the cell's centre, so that the radius and angle below are the floret's own.
  const double fx = cu - std::floor(cu) - 0.5;
  const double fy = cv - std::floor(cv) - 0.5;
  const double r = std::sqrt(fx * fx + fy * fy);
  // The outline's radius swings between 0.32 on the cell's diagonals and 0.52 along its axes. The
  // four lobes therefore point at the neighbouring cells and just meet theirs at the cell's edge,
  // 0.5 away, while the shaded gaps collect at the corners.
  const double lobes = 0.42 + 0.1 * std::cos(4.0 * std::atan2(fy, fx));
  const double tone = 0.9 + 0.2 * LatticeValue(static_cast<std::int64_t>(cu), static_cast<std::int64_t>(cv), 71);
  if (r < 0.07) return Mix(paint.throat, Rgb{1.0, 0.95, 0.6}, 0.5);
  if (r < lobes) return Scale(Mix(paint.colour, paint.throat, 0.3 * r / lobes), tone);
  return Scale(Mix(paint.throat, paint.colour, 0.5), 0.8);
}


// Whether (u, v) of the image lies in the region, and where it lies on the region's petal: across it, and
// from its base (0) to its tip (1).
bool InRegion(PetalRegion region, double u, double v, double& r_across, double& r_along) {
  // A point exactly on a middle line counts as right or upper, so the four quadrants leave neither
  // a gap nor an overlap between the rows that share an image.
  const bool left = u < 0.5;
  const bool lower = v < 0.5;
  switch (region) {
    case kWhole:
      r_across = u;
      r_along = v;
      return true;
    case kLowerLeft:
    case kUpperLeft:
      if (!left) return false;
      r_across = 2.0 * u;
      break;
    case kLowerRight:
    case kUpperRight:
      if (left) return false;
      // Mirrored, so that across runs from the image's outer side to its middle here as in the
      // left quadrants: u = 0.75 gives 0.5 and u = 1 gives 0.
      r_across = 2.0 * (1.0 - u);
      break;
  }
  // The switch has settled left or right; here the row's lower or upper half must agree with the
  // point's. When this fails r_across is already written, so a caller must go by the result.
  if ((region == kLowerLeft || region == kLowerRight) != lower) return false;
  // Both halves measure from the nearer horizontal edge to the middle: v = 0.1 and v = 0.9 are
  // both 0.2 along their petals.
  r_along = lower ? 2.0 * v : 2.0 * (1.0 - v);
  return true;
}

// The colour at (u, v) of the paint: u across the petal, v from its base (0) to its tip (1).
Rgb PaintPetal(const PetalPaint& paint, double u, double v) {
  const double x = u - 0.5;
  // Cards are lit brighter at their middle than at their edges, as a curved petal is.
  const double edge = 1.0 - 0.25 * Smooth(0.3, 0.5, std::abs(x));
  switch (paint.form) {
    case kRound: {
      // The veins fan out from the base: the divisor grows with v, so they lie 0.033 apart at v =
      // 0 and 0.144 apart at the tip. Its 0.3 also keeps the base from dividing by zero.
      const double vein = 0.9 + 0.1 * std::cos(2.0 * kPi * 9.0 * x / (0.3 + v));
      return Scale(Body(paint, v, 0.3), vein * edge);
    }
    case kStar: {
      const double midline = std::abs(x) < 0.03 ? 0.75 : 1.0;
      return Scale(Body(paint, v, 0.18), midline * edge);
    }
    case kTrumpet: {
      const Rgb body = Body(paint, v, 0.55);
      const double vein = std::abs(x) < 0.02 || std::abs(std::abs(x) - 0.2) < 0.015 ? 0.82 : 1.0;
      const Rgb lip = Mix(body, Rgb{1.0, 1.0, 1.0}, 0.15 * Smooth(0.75, 1.0, v));
      return Scale(lip, vein * edge);
    }
    case kBell: {
      const Rgb body = Body(paint, v, 0.2);
      // Specks at half brightness where the noise peaks, only in the 45 percent of the petal
      // nearest its base.
      const double speck = v < 0.45 && TiledNoise(u * 24.0, v * 24.0, 24, 97) > 0.78 ? 0.5 : 1.0;
      const double rim = 1.0 - 0.3 * Smooth(0.85, 1.0, v);
      return Scale(body, speck * rim * edge);
    }
    case kRuffled: {
      // Seven light and dark bands follow each other from base to tip; the inner sine shifts them
      // by up to 0.6 of a band, in three waves across the width, which makes them ripple.
      const double wave = std::sin(2.0 * kPi * (7.0 * v + 0.6 * std::sin(2.0 * kPi * 3.0 * u)));
      const Rgb body = Body(paint, v, 0.4);
      return Scale(body, (0.82 + 0.18 * wave) * edge);
    }
    case kFloret: return Scale(Florets(paint, u, v), edge);
    case kPlume: {
      // Doubling u alone makes the noise finer across than along, so that it reads as fibres
      // running to the tip.
      const double feather = TiledFractal(u * 2.0, v, 8, 4, 151);
      return Scale(Body(paint, v, 0.5), (0.75 + 0.4 * feather) * edge);
    }
    case kStamen: {
      // Ten streaks across, from 0.7 to full brightness; alone among the forms, this one leaves
      // out the edge shading.
      const double streak = 0.85 + 0.15 * std::cos(2.0 * kPi * 10.0 * u);
      const Rgb anther = Mix(Body(paint, v, 0.5), Rgb{1.0, 0.95, 0.6}, 0.4 * Smooth(0.8, 1.0, v));
      return Scale(anther, streak);
    }
  }
  return paint.colour;
}

}  // namespace

bool IsShrubPetal(int number) {
  return std::any_of(std::begin(kPetals), std::end(kPetals), [&](const PetalPaint& paint) { return paint.number == number; });
}

// The first row whose number and region both match paints the point; a row for another quadrant is
// passed over. A number split into quadrants needs rows for all four, as the split numbers in the
// table have, or points in the uncovered one come back empty. A whole-image row must be its
// number's only one, since it would hide rows after it.
std::optional<Rgb> PaintShrubPetal(int number, double u, double v) {
  for (const PetalPaint& paint : kPetals) {
    double across = 0.0;
    double along = 0.0;
    if (paint.number == number && InRegion(paint.region, u, v, across, along)) return PaintPetal(paint, across, along);
  }
  return std::nullopt;
}

}  // namespace resources
