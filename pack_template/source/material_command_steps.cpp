#include "material_command_steps.h"

#include <array>
#include <memory>

#include "host/registry.h"
#include "host/render_engines.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "material_parts.h"
#include "pack_paths.h"
#include "pack_state_file.h"

namespace sylvanset {
namespace {

// The plug-in each engine needs, in combo order; 0 for the host's own materials.
constexpr std::array<std::int32_t, kEngineCount> kEnginePlugins = {
    0, host::ID_OCTANE_PLUGIN, host::ID_ARNOLD_PLUGIN, host::ID_REDSHIFT_PLUGIN, host::ID_CORONA_PLUGIN,
    host::ID_VRAY_PLUGIN,
};

// The Arnold tag's parameter that a new tag gets as 0.
constexpr std::int32_t kArnoldTagParameter = 408131505;

}  // namespace

bool EngineInstalled(std::int32_t engine) {
  if (engine < 0 || engine >= kEngineCount) return false;
  const std::int32_t plugin = kEnginePlugins[static_cast<std::size_t>(engine)];
  return plugin == 0 || host::FindPlugin(plugin, host::HOST_PLUGIN_TYPE_ANY) != nullptr;
}

void RemoveTextureTags(host::BaseObject& object) {
  const std::int32_t count = host::CountTags(object, host::HOST_TEXTURE_TAG);
  for (std::int32_t i = 0; i < count; ++i) host::DeleteTag(object, host::HOST_TEXTURE_TAG, 0);
}

bool StoreEngine(std::int32_t engine) {
  return WriteStateFile(PresetsFolder() + PACK_ENGINE_FILE, static_cast<char>('0' + engine));
}

void AddArnoldTag(host::BaseDocument& document, host::BaseObject& object) {
  if (host::FindTag(object, host::ID_ARNOLD_TAG) != nullptr) return;
  auto tag = std::make_unique<host::BaseTag>(host::ID_ARNOLD_TAG);
  tag->Data().SetInt32(kArnoldTagParameter, 0);
  InsertTag(document, object, std::move(tag));
}

}  // namespace sylvanset
