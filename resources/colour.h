// Colours as the painters mix them: RGB in [0, 1].
#pragma once

#include <algorithm>
#include <cstdint>

namespace resources {

struct Rgb {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

inline Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb Scale(const Rgb& c, double s) { return {c.r * s, c.g * s, c.b * s}; }
inline std::uint8_t ToByte(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }
// A colour of hue h (turns), saturation s and value v.
Rgb FromHsv(double h, double s, double v);

}  // namespace resources
