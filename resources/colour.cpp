/*
 * Converts hue, saturation and value to RGB, with one formula for each sixth of the hue circle.
 */
#include "colour.h"

#include <cmath>

namespace resources {

Rgb FromHsv(double h, double s, double v) {
  const double hh = (h - std::floor(h)) * 6.0;
  // A tiny negative hue can wrap to exactly 1.0, giving 6; the remainder brings it back to 0.
  const int sector = static_cast<int>(hh) % 6;
  const double f = hh - std::floor(hh);
  const double p = v * (1.0 - s);
  const double q = v * (1.0 - s * f);
  const double t = v * (1.0 - s * (1.0 - f));
  switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

}  // namespace resources
