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

struct PetalPaint {
  int number;
  Rgb colour;
  Rgb throat;  // at the petal's base
  PetalForm form;
  std::string_view plants;  // the plants whose flowers it paints
};

// The paint of petal number `number`, or nothing for a number the shrub pack does not name.
std::optional<PetalPaint> ShrubPetalPaint(int number);
// The colour at (u, v) of the paint: u across the petal, v from its base (0) to its tip (1).
Rgb PaintShrubPetal(const PetalPaint& paint, double u, double v);

}  // namespace resources
