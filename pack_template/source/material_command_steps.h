// The steps both packs' material commands share around their own builders: which engine of the combo can
// build, taking the object's texture tags off, remembering the engine in "engine.txt", and the engine's
// object tag.
#pragma once

#include <cstdint>

#include "host/document.h"
#include "host/objects.h"
#include "pack_render_engines.h"

namespace sylvanset {

// The engine's plug-in is installed (the host's own materials need none); false for a value outside the
// combo.
bool EngineInstalled(std::int32_t engine);
// Deletes every texture tag of the object; its other tags stay.
void RemoveTextureTags(host::BaseObject& object);
// Replaces "engine.txt" by the engine's digit; false when it could not be written.
bool StoreEngine(std::int32_t engine);
// Gives the object the engine's object tag (recorded in the open undo step) unless it carries one.
void AddEngineTag(host::BaseDocument& document, host::BaseObject& object, const host::RenderEngineRecord& engine);

// Dresses the object with the materials of the combo's engine `engineValue`: `build(engine)` makes them
// for any engine of the combo. Only when the engine's plug-in is installed do the object's texture tags
// give way to the new ones, "engine.txt" take the engine and the object get the engine's object tag; an
// engine that is not installed leaves all three as they were.
template <typename Build>
void DressWithEngine(host::BaseDocument& document, host::BaseObject& object, std::int32_t engineValue, Build&& build) {
  const host::RenderEngineRecord* engine = FindPackRenderEngine(engineValue);
  const bool installed = EngineInstalled(engineValue);
  if (installed) RemoveTextureTags(object);
  if (engine != nullptr) build(*engine);
  if (!installed) return;
  StoreEngine(engineValue);
  if (engine->objectTag != 0) AddEngineTag(document, object, *engine);
}

}  // namespace sylvanset
