// Colour conversion between red, green, blue and hue, saturation, value. The hue is a fraction of a full
// turn: 0 red, 1/3 green, 2/3 blue.
#pragma once

#include "host/math.h"

namespace host {

// (hue in [0, 1), saturation, value) of an RGB colour; a grey has hue and saturation 0. Components are
// not clamped: value is the largest component.
Vector RgbToHsv(const Vector& rgb);
// The RGB colour of (hue, saturation, value). The hue wraps: any real hue is taken modulo one turn, so
// hues pushed below 0 or past 1 continue round the circle.
Vector HsvToRgb(const Vector& hsv);

}  // namespace host
