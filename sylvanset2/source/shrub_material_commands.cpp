#include "shrub_material_commands.h"

#include <string>

#include "host/description.h"
#include "host/events.h"
#include "host/material.h"
#include "host/messages.h"
#include "host/render_engines.h"
#include "host/shader.h"
#include "host/status_bar.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "host/undo.h"
#include "material_command_steps.h"
#include "pack_ids.h"
#include "part_material_applier.h"
#include "part_sharing.h"
#include "shrub_pack_command.h"
#include "shrub_pack_ids.h"
#include "shrub_preset_table.h"

namespace sylvanset2 {
namespace {

// The builders restrict a leaf material to the tree's first leaf selection; a flower names it "leaf".
constexpr const char* kBuiltLeafSelection = "leaf1";
constexpr const char* kFlowerLeafSelection = "leaf";
// Octane's mix material takes this as 1 when its images were re-pointed.
constexpr std::int32_t kOctaneMixRefresh = 1286;

host::BaseMaterial* MaterialOf(const host::BaseDocument& document, const host::BaseTag& tag) {
  if (tag.GetType() != host::HOST_TEXTURE_TAG) return nullptr;
  return document.ResolveMaterialLink(tag.Data().GetLink(host::HOST_TEXTURE_MATERIAL), host::HOST_BASE_MATERIAL);
}

// Renames the leaf restrictions and refreshes every material the plant's texture tags carry.
void RefreshTextureTags(const host::BaseDocument& document, host::BaseObject& plant) {
  for (const auto& tag : plant.Tags()) {
    if (tag->GetType() != host::HOST_TEXTURE_TAG) continue;
    if (tag->Data().GetString(host::HOST_TEXTURE_RESTRICTION) == kBuiltLeafSelection) {
      tag->Data().SetString(host::HOST_TEXTURE_RESTRICTION, kFlowerLeafSelection);
    }
    host::BaseMaterial* material = MaterialOf(document, *tag);
    if (material == nullptr) continue;
    material->Update(true, true);
    material->Message(host::HOST_MSG_UPDATE);
    host::PostUpdateEvent();
  }
}

bool DressSelectedPlant(host::BaseDocument& document, std::int32_t engine) {
  host::BaseObject* plant = document.GetActiveObject();
  if (!sylvanset::IsCurrentGenerator(plant, ShrubPack().generator)) return false;
  const std::int32_t index = plant->Data().GetInt32(FLOWER_PACK_PRESET_INDEX);
  // Only indexes the pack writes (100 + 1 to 100 + kPackPresetCount) name textures; for any other the plant would lose
  // its texture tags and get nothing in their place, so it is treated as a plant the pack did not make.
  if (index <= kPackFirstPresetIndex || index > kPackFirstPresetIndex + kPackPresetCount) {
    host::SetStatusText(kNotPackPlantText);
    return true;
  }
  host::AddUndo(document, host::HOST_UNDO_CHANGE, plant);
  const ShrubTextureNames textures = ShrubTexturesByIndex(index);
  sylvanset::DressWithEngine(document, *plant, engine, [&](const host::RenderEngineRecord& chosen) {
    ApplyPartMaterials(PartBuilderOfEngine(sylvanset::EngineValue(chosen.engine)), *plant, document.GetActiveObject(),
                       document, textures, MaterialNameSlots{}, ComputeSharingFlags(textures));
  });
  RefreshTextureTags(document, *plant);
  host::SendObjectMessage(*plant, host::HOST_MSG_UPDATE);
  return true;
}

// Copies the file the colour channel's image shader names into the channel and reloads the image.
void RepointColourImage(host::BaseMaterial& material) {
  host::BaseShader* shader = material.GetChannelShader(host::HOST_CHANNEL_COLOR);
  host::BaseContainer channel;
  if (shader == nullptr || shader->GetType() != host::HOST_BITMAP_SHADER ||
      !material.GetChannelData(host::HOST_CHANNEL_COLOR, channel)) {
    return;
  }
  channel.SetString(host::HOST_CHANNEL_TEXTURE_FILE, shader->Data().GetString(host::HOST_BITMAP_SHADER_FILE));
  material.SetChannelData(host::HOST_CHANNEL_COLOR, channel);
  shader->PressButton(host::DescId{host::HOST_BITMAP_SHADER_RELOAD, host::HOST_DTYPE_BUTTON});
}

}  // namespace

bool AddPlantMaterials(host::BaseDocument* document, std::int32_t engine) {
  if (document == nullptr) return false;
  host::StartUndo(*document);
  const bool dressed = DressSelectedPlant(*document, engine);
  host::EndUndo(*document);
  host::PostUpdateEvent();
  return dressed;
}

bool UpdatePlantMaterials(host::BaseDocument* document) {
  host::BaseObject* plant = document != nullptr ? document->GetActiveObject() : nullptr;
  if (plant == nullptr) return true;
  if (!sylvanset::IsGenerator(plant, ShrubPack().generator)) return false;
  host::StartUndo(*document);
  for (const auto& tag : plant->Tags()) {
    host::BaseMaterial* material = MaterialOf(*document, *tag);
    if (material == nullptr) continue;
    host::AddUndo(*document, host::HOST_UNDO_CHANGE, *material);
    RepointColourImage(*material);
    if (material->IsInstanceOf(host::ID_OCTANE_MIX_MATERIAL)) material->Data().SetInt32(kOctaneMixRefresh, 1);
    host::PostUpdateEvent();
  }
  host::EndUndo(*document);
  return true;
}

bool ShrubMaterialCommand(const sylvanset::MainDialog& dialog, std::int32_t id, host::BaseDocument* document,
                          host::BaseObject*) {
  if (id == sylvanset::pack_ids::PACK_ADD_MATERIALS) {
    return AddPlantMaterials(document, dialog.ReadInt32(sylvanset::pack_ids::PACK_RENDER_ENGINE, -1));
  }
  if (id == PACK_UPDATE_MATERIALS) return UpdatePlantMaterials(document);
  return true;
}

}  // namespace sylvanset2
