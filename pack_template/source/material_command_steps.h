// The steps both packs' material commands share: which engine of the combo can build, taking the
// object's texture tags off, remembering the engine in "engine.txt", and the Arnold tag.
#pragma once

#include <cstdint>

#include "host/document.h"
#include "host/objects.h"
#include "pack_ids.h"

namespace sylvanset {

// The engine combo's entries, PACK_ENGINE_STANDARD to PACK_ENGINE_VRAY, by index as "engine.txt" stores
// them.
inline constexpr std::int32_t kEngineCount = pack_ids::PACK_ENGINE_VRAY + 1;

// The engine's plug-in is installed (the host's own materials need none); false for an index outside the
// combo.
bool EngineInstalled(std::int32_t engine);
// Deletes every texture tag of the object; its other tags stay.
void RemoveTextureTags(host::BaseObject& object);
// Replaces "engine.txt" by the engine's digit; false when it could not be written.
bool StoreEngine(std::int32_t engine);
// Gives the object an Arnold tag (recorded in the open undo step) unless it carries one.
void AddArnoldTag(host::BaseDocument& document, host::BaseObject& object);

}  // namespace sylvanset
