// The emblem a plug-in's icon and title image show: one of the figures the resource tool draws, in a
// colour on a coloured ground. A module names each of its plug-ins' emblems beside the images it lists,
// so that the resource tool paints them from the module's own records.
#pragma once

#include <cstdint>

namespace sdk {

enum class EmblemFigure : std::uint8_t { kTree, kFlower, kStones, kRock, kTreeStand, kBush };

struct EmblemColour {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

struct Emblem {
  EmblemFigure figure = EmblemFigure::kTree;
  EmblemColour ground;
  EmblemColour figureColour;
};

struct ModuleEmblem {
  std::int32_t plugin = 0;  // the plug-in whose icon and title image show it
  Emblem emblem;
};

}  // namespace sdk
