#include "host/colour.h"

#include <algorithm>
#include <cmath>

namespace host {

Vector RgbToHsv(const Vector& rgb) {
  const double high = std::max({rgb.x, rgb.y, rgb.z});
  const double low = std::min({rgb.x, rgb.y, rgb.z});
  const double chroma = high - low;
  if (chroma <= 0.0 || high <= 0.0) return {0.0, 0.0, high};
  double sixths = 0.0;  // the hue in sixths of a turn
  if (high == rgb.x) {
    sixths = (rgb.y - rgb.z) / chroma;
  } else if (high == rgb.y) {
    sixths = 2.0 + (rgb.z - rgb.x) / chroma;
  } else {
    sixths = 4.0 + (rgb.x - rgb.y) / chroma;
  }
  double hue = sixths / 6.0;
  if (hue < 0.0) hue += 1.0;
  return {hue, chroma / high, high};
}

Vector HsvToRgb(const Vector& hsv) {
  if (!std::isfinite(hsv.x)) return {hsv.z, hsv.z, hsv.z};
  const double sixths = (hsv.x - std::floor(hsv.x)) * 6.0;
  // Each channel falls from v to v(1 - s) and back as the hue moves away from where it is strongest.
  const auto channel = [&](double n) {
    const double k = std::fmod(n + sixths, 6.0);
    return hsv.z - hsv.z * hsv.y * std::clamp(std::min(k, 4.0 - k), 0.0, 1.0);
  };
  return {channel(5.0), channel(3.0), channel(1.0)};
}

}  // namespace host
