// The tree's buttons. A press reaches one of these handlers from the message operation; each answers
// what the message operation answers the host.
#pragma once

#include <cstdint>
#include <string>

#include "host/objects.h"

namespace verdanix {

class Verdanix;

// Settings a button must see as they were when the press arrived: the bake puts these switches back
// afterwards, and a preset press counts seeds by the option as the user left it, whatever the preset
// function writes in between.
struct TreeButtonEntry {
  bool windAnimate = false;
  bool leavesOn = false;
  bool fruitsOn = false;
  bool attachAOn = false;
  bool attachBOn = false;
  bool attachTopOn = false;
  bool attachTrunkOn = false;
  bool keepSkeleton = false;
  bool buildGeometry = false;  // TREE_BUILD_GEOMETRY and TREE_BUILD_ALLOWED both on
  bool presetChangesSeed = false;
};

// The picture of a bitmap button relative to the module folder, or "" for an id that has none.
std::string TreeBitmapImage(std::int32_t id);

TreeButtonEntry ReadTreeButtonEntry(const host::BaseObject& op);

bool NewTreeSeed(host::BaseObject& op);
bool RemoveTreeTextureTags(Verdanix& tree, host::BaseObject& op);
bool CreateTreeSnow(const Verdanix& tree, host::BaseObject& op);
bool BakeTreeWind(Verdanix& tree, host::BaseObject& op, const TreeButtonEntry& entry);
bool ClearTreeWindCache(host::BaseObject& op);
bool PressTreePresetButton(Verdanix& tree, host::BaseObject& op, std::int32_t button, const TreeButtonEntry& entry);

}  // namespace verdanix
