// The petal images of the shrub pack's plants: for each petal number the pack's table names, the colour
// and the form of the flowers that use it. A petal card has no alpha image, so the card's own strip is the
// petal's outline and the image paints it edge to edge: its colour, its throat, and the pattern of its
// form.
#pragma once

#include <optional>
#include <string_view>

#include "colour.h"

namespace resources {

enum class PetalForm {
  kRound,     // a broad petal with fine veins
  kStar,      // a pointed petal with a dark midline
  kTrumpet,   // a funnel: the throat runs far up, the lip flares bright
  kBell,      // a bell: speckled inside, a darker rim
  kRuffled,   // the layered, wavy petals of a double bloom
  kFloret,    // a card of many small four-lobed florets: spikes, mop heads, panicles
  kPlume,     // a feathery grass plume
  kStamen,    // a stamen or flower centre: streaked, its tip brighter
};

// Where on its image a paint lies. An image that serves plants whose flowers differ in colour is painted
// in quadrants, one for each plant, whose petal texture coordinates take that quadrant: in the lower ones
// the petal's base lies on the image's lower edge, in the upper ones on its upper edge, its tip at the
// middle.
enum class PetalRegion { kWhole, kLowerLeft, kLowerRight, kUpperLeft, kUpperRight };

struct PetalPaint {
  int number;
  PetalRegion region;
  Rgb colour;
  Rgb throat;  // at the petal's base
  PetalForm form;
  std::string_view plants;  // the plants whose flowers it paints
};

// Whether the shrub pack names petal number `number`.
bool IsShrubPetal(int number);
// The colour at (u, v) of petal image `number` (u across the image, v up it, each 0 to 1), or nothing for
// a number the shrub pack does not name.
std::optional<Rgb> PaintShrubPetal(int number, double u, double v);

}  // namespace resources
