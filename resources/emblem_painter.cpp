/*
 * Paints icons and title bands from an emblem by testing points against simple shapes. For each
 * pixel, PaintIcon and PaintTitle ask FigureCoverage how much of it the figure fills, mix the
 * figure's colour over a shaded ground by that share, and store the result with Put. Figures are
 * defined in a unit square with y up while image rows run down, so both painters flip y before
 * sampling.
 */
#include "emblem_painter.h"

#include <algorithm>
#include <cmath>

#include "colour.h"

namespace resources {
namespace {

struct EmblemStyle {
  Rgb ground;
  Rgb figure;
};

Rgb ToRgb(const sdk::EmblemColour& colour) { return {colour.r, colour.g, colour.b}; }

EmblemStyle StyleOf(const sdk::Emblem& emblem) { return {ToRgb(emblem.ground), ToRgb(emblem.figureColour)}; }

bool InCircle(double x, double y, double cx, double cy, double r) { return std::hypot(x - cx, y - cy) < r; }

// `scale` changes the widths and the crown's radius, not the heights. The crown must reach below
// the trunk's top at 0.45: at scale 0.6 it ends at 0.55 - 0.18 = 0.37, but at a third or less the
// two would part.
bool InTree(double x, double y, double cx, double scale) {
  const bool trunk = std::abs(x - cx) < 0.05 * scale && y < 0.45 && y > 0.1;
  return trunk || InCircle(x, y, cx, 0.55, 0.3 * scale);
}

// The emblem's figure in the unit square (x right, y up).
bool InFigure(sdk::EmblemFigure figure, double x, double y) {
  switch (figure) {
    case sdk::EmblemFigure::kTree: return InTree(x, y, 0.5, 1.0);
    case sdk::EmblemFigure::kFlower: {
      const double r = std::hypot(x - 0.5, y - 0.55);
      // Five petals: the outline's radius swings between 0.1 and 0.3. Straight down it is 0.2, so
      // the flower ends at y 0.35 and the stem, which rises to 0.4, joins it.
      const double petals = 0.2 + 0.1 * std::cos(5.0 * std::atan2(y - 0.55, x - 0.5));
      const bool stem = std::abs(x - 0.5) < 0.03 && y < 0.4 && y > 0.08;
      return stem || r < petals;
    }
    case sdk::EmblemFigure::kStones:
      return InCircle(x, y, 0.3, 0.3, 0.1) || InCircle(x, y, 0.65, 0.35, 0.08) || InCircle(x, y, 0.45, 0.65, 0.09) ||
             InCircle(x, y, 0.75, 0.7, 0.07) || InCircle(x, y, 0.22, 0.7, 0.06);
    case sdk::EmblemFigure::kRock: {
      const double a = std::atan2(y - 0.45, x - 0.5);
      // A circle of radius 0.28, widened by 1.2 and made uneven by two waves. Their whole-number
      // frequencies let the outline close without a step where the angle jumps from pi to -pi.
      return std::hypot((x - 0.5) / 1.2, y - 0.45) < 0.28 + 0.04 * std::sin(3.0 * a) + 0.03 * std::cos(7.0 * a);
    }
    case sdk::EmblemFigure::kTreeStand:
      return InTree(x, y, 0.25, 0.6) || InTree(x, y, 0.5, 0.8) || InTree(x, y, 0.75, 0.6);
    case sdk::EmblemFigure::kBush:
      return InCircle(x, y, 0.35, 0.4, 0.2) || InCircle(x, y, 0.62, 0.42, 0.22) || InCircle(x, y, 0.5, 0.6, 0.2);
  }
  return false;
}

// Coverage of the figure over a pixel, 4 x 4 samples; the pixel square is [x0, x0 + w] x [y0, y0 + h].
double FigureCoverage(sdk::EmblemFigure figure, double x0, double y0, double w, double h) {
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel, so edges get one of 17 levels of
      // coverage.
      if (InFigure(figure, x0 + (sx + 0.5) / 4 * w, y0 + (sy + 0.5) / 4 * h)) ++inside;
    }
  }
  return inside / 16.0;
}

void Put(image_files::Image& image, int x, int y, const Rgb& c, double alpha) {
  std::uint8_t* p = image.At(x, y);
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  // A three-channel pixel has no fourth byte; writing one would run into the next pixel.
  if (image.channels == 4) p[3] = ToByte(alpha);
}

}  // namespace

image_files::Image PaintIcon(const sdk::Emblem& emblem) {
  const EmblemStyle style = StyleOf(emblem);
  image_files::Image icon(kIconSize, kIconSize, 4);
  const double pixel = 1.0 / kIconSize;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      const double u = (x + 0.5) * pixel;
      const double v = 1.0 - (y + 0.5) * pixel;
      // A rounded square: corners of radius 0.18.
      const double dx = std::max(std::abs(u - 0.5) - 0.32, 0.0);
      const double dy = std::max(std::abs(v - 0.5) - 0.32, 0.0);
      // Signed distance to the edge, negative inside. The edge lies 0.32 + 0.16 = 0.48 from the
      // centre, leaving a margin of 0.02, a little over one pixel.
      const double outside = std::hypot(dx, dy) - 0.16;
      // Alpha falls from 1 to 0 across one pixel, and is 0.5 right on the edge.
      const double alpha = std::clamp(0.5 - outside / pixel, 0.0, 1.0);
      // The sample square starts at the pixel's lower edge, hence y + 1 after the flip.
      const double cover = FigureCoverage(emblem.figure, x * pixel, 1.0 - (y + 1) * pixel, pixel, pixel);
      // The ground runs from 0.8 of its colour at the bottom to 1.2 at the top; ToByte clamps what
      // exceeds 1.
      Put(icon, x, y, Mix(Scale(style.ground, 0.8 + 0.4 * v), style.figure, cover), alpha);
    }
  }
  return icon;
}

image_files::Image PaintTitle(const sdk::Emblem& emblem, int channels) {
  const EmblemStyle style = StyleOf(emblem);
  image_files::Image title(kTitleWidth, kTitleHeight, channels);
  const double cell = static_cast<double>(kTitleHeight);
  for (int y = 0; y < kTitleHeight; ++y) {
    for (int x = 0; x < kTitleWidth; ++x) {
      // The emblem repeats along the band, one square cell each, fading towards the right.
      const double cx = std::fmod(x, cell) / cell;
      const double fade = 1.0 - 0.7 * x / kTitleWidth;
      const double cover = FigureCoverage(emblem.figure, cx, 1.0 - (y + 1) / cell, 1.0 / cell, 1.0 / cell);
      // Unlike the icon, the band is darkest at the top, at 0.7 of the ground colour.
      const Rgb ground = Mix(Scale(style.ground, 0.7), style.ground, static_cast<double>(y) / kTitleHeight);
      Put(title, x, y, Mix(ground, style.figure, cover * fade), 1.0);
    }
  }
  return title;
}

}  // namespace resources
