// The flower object's buttons. A press reaches one of these handlers from the message operation; each
// answers what the message operation answers the host.
#pragma once

#include <cstdint>
#include <string>

#include "host/objects.h"

namespace verdanix {

class Grass;

// Settings a button must see as they were when the press arrived: the bake puts the two preview switches
// back afterwards, and a preset press counts seeds by the option as the user left it, whatever the preset
// function writes in between.
struct FlowerButtonEntry {
  bool presetChangesSeed = false;
  bool editorPreview = false;        // FLOWER_EDITOR_PREVIEW or FLOWER_BAKE_PREVIEW
  bool editorPreviewSimple = false;  // FLOWER_EDITOR_PREVIEW_SIMPLE or FLOWER_BAKE_PREVIEW
};

FlowerButtonEntry ReadFlowerButtonEntry(const host::BaseObject& op);
// The picture of a bitmap button relative to the module folder, or "" for an id that has none.
std::string FlowerBitmapImage(std::int32_t id);

// Plays the document's frame range and keys the wind time of every frame into the track of
// FLOWER_BAKED_WIND_TIME; false when a key cannot be added (the keys made before stay).
bool BakeFlowerWind(Grass& flower, host::BaseObject& op, const FlowerButtonEntry& entry);
// Empties the baked track, turns the baked wind off and sets the baked time to 1.
void ClearFlowerWindCache(host::BaseObject& op);
// Removes every texture tag of the object; the next preset press makes the part materials again.
void RemoveFlowerTextureTags(Grass& flower, host::BaseObject& op);
// Replaces the texture tags by one empty UVW tag per part the latest build made.
void CreateFlowerPartTextureTags(Grass& flower, host::BaseObject& op);
// Applies preset button `button` (one of the 54) with its seed, materials, textures and name.
void PressFlowerPresetButton(Grass& flower, host::BaseObject& op, std::int32_t button, const FlowerButtonEntry& entry);

}  // namespace verdanix
