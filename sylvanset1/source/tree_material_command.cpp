// "Add Materials To Selected Tree": the selected pack tree gets materials of the chosen engine for its
// leaves, its trunk and its branches, in one undo step.
#include <algorithm>
#include <array>
#include <string>

#include "host/events.h"
#include "host/messages.h"
#include "host/registry.h"
#include "host/render_engines.h"
#include "host/status_bar.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "host/undo.h"
#include "main_dialog.h"
#include "material_parts.h"
#include "pack_paths.h"
#include "pack_state_file.h"
#include "tree_material_command.h"
#include "tree_materials.h"
#include "tree_pack_checks.h"
#include "tree_pack_ids.h"
#include "tree_preset_table.h"

namespace sylvanset1 {
namespace {

constexpr const char* kNotPackTreeText = "For regular Verdanix trees, create the materials and assign them manually";
constexpr const char* kBranchSelection = "branch";
constexpr std::int32_t kMinLeafCount = 1;
constexpr std::int32_t kMaxLeafCount = 3;

// Engines in combo order: the plug-in that must be installed (0: none needed) and the builder.
struct Engine {
  std::int32_t pluginId;
  sylvanset::MaterialBuilder builder;
};

constexpr std::array<Engine, 6> kEngines = {{
    {0, &BuildStandardMaterial},
    {host::ID_OCTANE_PLUGIN, &BuildOctaneMaterial},
    {host::ID_ARNOLD_PLUGIN, &BuildArnoldMaterial},
    {host::ID_REDSHIFT_PLUGIN, &BuildRedshiftMaterial},
    {host::ID_CORONA_PLUGIN, &BuildCoronaMaterial},
    {host::ID_VRAY_PLUGIN, &BuildVRayMaterial},
}};

// The Arnold tag's parameter the command sets to 0 on a tree that has no Arnold tag yet.
constexpr std::int32_t kArnoldTagParameter = 408131505;

void AddArnoldTag(host::BaseDocument& document, host::BaseObject& tree) {
  if (host::FindTag(tree, host::ID_ARNOLD_TAG) != nullptr) return;
  auto tag = std::make_unique<host::BaseTag>(host::ID_ARNOLD_TAG);
  tag->Data().SetInt32(kArnoldTagParameter, 0);
  sylvanset::InsertTag(document, tree, std::move(tag));
}

const Engine* FindEngine(std::int32_t engine) {
  if (engine < 0 || engine >= static_cast<std::int32_t>(kEngines.size())) return nullptr;
  return &kEngines[engine];
}

bool EngineInstalled(const Engine& engine) {
  return engine.pluginId == 0 || host::FindPlugin(engine.pluginId, host::HOST_PLUGIN_TYPE_ANY) != nullptr;
}

std::string SeasonWord(std::int32_t season) {
  switch (season) {
    case PACK_SEASON_SPRING: return "spring";
    case PACK_SEASON_SUMMER: return "summer";
    case PACK_SEASON_FALL: return "fall";
    default: return {};
  }
}

void RemoveTextureTags(host::BaseObject& tree) {
  const std::int32_t count = host::CountTags(tree, host::HOST_TEXTURE_TAG);
  for (std::int32_t i = 0; i < count; ++i) host::DeleteTag(tree, host::HOST_TEXTURE_TAG, 0);
}

// The trunk's material covers the branches too, through one more tag.
void TagBranches(host::BaseDocument& document, host::BaseObject& tree, const std::string& trunkMaterial) {
  host::BaseMaterial* material = document.SearchMaterial(trunkMaterial);
  if (material == nullptr) return;
  host::BaseTag* tag = tree.InsertTag(sylvanset::MakeTextureTag(*material, kBranchSelection));
  host::AddUndoElement(document, host::HOST_UNDO_NEW, tag->Serial());
}

// Builds the leaves' and the trunk's materials with the engine's builder.
void BuildTreeMaterials(const Engine& engine, host::BaseDocument& document, host::BaseObject& tree,
                        const TreePresetRow& row, const std::string& season, std::int32_t leafCount) {
  std::string outName;
  const std::string leafImage = std::string(row.leaf) + "-" + season + (leafCount == 1 ? "-1" : "");
  engine.builder(&tree, leafCount, leafImage, std::string(row.alpha), "leaf", true, true, outName);
  engine.builder(&tree, 1, std::string(row.bark), "", "trunk", false, false, outName);
  TagBranches(document, tree, outName);
}

void StoreEngine(std::int32_t engine) {
  sylvanset::WriteStateFile(sylvanset::PresetsFolder() + sylvanset::PACK_ENGINE_FILE, static_cast<char>('0' + engine));
}

// Dresses the selected pack tree. False when nothing or no tree of a usable version is selected; true,
// with nothing built, for a tree the pack did not make.
bool DressSelectedTree(host::BaseDocument& document, std::int32_t engineValue, std::int32_t leafCount,
                       const std::string& season) {
  host::BaseObject* tree = document.GetActiveObject();
  if (!IsTree(tree) || !CheckTreeVersion(*tree)) return false;
  const TreePresetRow* row = FindTreePresetRowByIndex(tree->Data().GetInt32(TREE_PACK_PRESET_INDEX));
  if (row == nullptr) {
    host::SetStatusText(kNotPackTreeText);
    return true;
  }
  host::AddUndo(document, host::HOST_UNDO_CHANGE, tree);
  const std::int32_t leaves = std::clamp(leafCount, kMinLeafCount, kMaxLeafCount);
  tree->Data().SetInt32(TREE_LEAF_GROUP_COUNT, leaves);
  tree->Data().SetInt32(TREE_SHUFFLE_LEAF_GROUPS, 1);
  // The tree keeps its texture tags, and "engine.txt" its engine, when the chosen engine cannot build.
  const Engine* engine = FindEngine(engineValue);
  const bool installed = engine != nullptr && EngineInstalled(*engine);
  if (installed) RemoveTextureTags(*tree);
  if (engine != nullptr) BuildTreeMaterials(*engine, document, *tree, *row, season, leaves);
  if (installed) StoreEngine(engineValue);
  host::SendObjectMessage(*tree, host::HOST_MSG_UPDATE);
  if (engineValue == PACK_ENGINE_ARNOLD && installed) AddArnoldTag(document, *tree);
  return true;
}

}  // namespace

bool TreeMaterialCommand(const sylvanset::MainDialog& dialog, std::int32_t id, host::BaseDocument* document,
                         host::BaseObject*) {
  const std::int32_t engine = dialog.ReadInt32(PACK_RENDER_ENGINE, -1);
  const std::int32_t leafCount = dialog.ReadInt32(PACK_LEAF_COUNT, 1);
  if (id != PACK_ADD_MATERIALS) return true;
  const std::string season = SeasonWord(dialog.ReadInt32(PACK_SEASON, -1));
  if (document == nullptr) return false;
  host::StartUndo(*document);
  const bool dressed = DressSelectedTree(*document, engine, leafCount, season);
  host::EndUndo(*document);
  host::PostUpdateEvent();
  return dressed;
}

}  // namespace sylvanset1
