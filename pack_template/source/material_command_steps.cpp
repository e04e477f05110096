/*
 * Provides the steps that DressWithEngine runs around a pack's builder. EngineInstalled decides
 * whether the others run at all. RemoveTextureTags has to come before the build, since it would
 * delete the new tags too, while StoreEngine and AddEngineTag follow it.
 */
#include "material_command_steps.h"

#include <memory>

#include "host/registry.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "material_parts.h"
#include "pack_paths.h"
#include "pack_state_file.h"

namespace sylvanset {
namespace {

// The Arnold tag's parameter that a new tag gets as 0.
constexpr std::int32_t kArnoldTagParameter = 408131505;

// What a new tag of the engine holds.
void SetTagDefaults(host::BaseTag& tag) {
  if (tag.GetType() == host::ID_ARNOLD_TAG) tag.Data().SetInt32(kArnoldTagParameter, 0);
}

}  // namespace

bool EngineInstalled(std::int32_t engine) {
  const host::RenderEngineRecord* record = FindPackRenderEngine(engine);
  if (record == nullptr) return false;
  // A record with plug-in id 0 needs no lookup and counts as installed.
  return record->plugin == 0 || host::FindPlugin(record->plugin, host::HOST_PLUGIN_TYPE_ANY) != nullptr;
}

void RemoveTextureTags(host::BaseObject& object) {
  const std::int32_t count = host::CountTags(object, host::HOST_TEXTURE_TAG);
  // Deletes index 0 each time because the remaining tags move up: with three tags, index 0 is
  // deleted three times.
  for (std::int32_t i = 0; i < count; ++i) host::DeleteTag(object, host::HOST_TEXTURE_TAG, 0);
}

bool StoreEngine(std::int32_t engine) {
  // One character is written, so only engine values 0 to 9 give a digit.
  return WriteStateFile(PresetsFolder() + PACK_ENGINE_FILE, static_cast<char>('0' + engine));
}

void AddEngineTag(host::BaseDocument& document, host::BaseObject& object, const host::RenderEngineRecord& engine) {
  if (host::FindTag(object, engine.objectTag) != nullptr) return;
  auto tag = std::make_unique<host::BaseTag>(engine.objectTag);
  // Set while the tag is still owned here; the next call moves it into the object.
  SetTagDefaults(*tag);
  InsertTag(document, object, std::move(tag));
}

}  // namespace sylvanset
