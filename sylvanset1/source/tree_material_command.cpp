// "Add Materials To Selected Tree": the selected pack tree gets materials of the chosen engine for its
// leaves, its trunk and its branches, in one undo step.
#include "tree_material_command.h"

#include <algorithm>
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
#include "material_command_steps.h"
#include "material_parts.h"
#include "pack_paths.h"
#include "pack_state_file.h"
#include "tree_materials.h"
#include "tree_pack_command.h"
#include "tree_pack_ids.h"
#include "tree_preset_table.h"

namespace sylvanset1 {
namespace {

constexpr const char* kNotPackTreeText = "For regular Verdanix trees, create the materials and assign them manually";
constexpr const char* kBranchSelection = "branch";

// The builders, one an engine of the host's engine table.
constexpr sylvanset::PerEngine<sylvanset::MaterialBuilder> kBuilders = sylvanset::OnePerEngine<sylvanset::MaterialBuilder>(
    &BuildStandardMaterial, &BuildOctaneMaterial, &BuildArnoldMaterial, &BuildRedshiftMaterial, &BuildCoronaMaterial,
    &BuildVRayMaterial);

// The trunk's material covers the branches too, through one more tag.
void TagBranches(host::BaseDocument& document, host::BaseObject& tree, const std::string& trunkMaterial) {
  host::BaseMaterial* material = document.SearchMaterial(trunkMaterial);
  if (material == nullptr) return;
  host::BaseTag* tag = tree.InsertTag(sylvanset::MakeTextureTag(*material, kBranchSelection));
  host::AddUndoElement(document, host::HOST_UNDO_NEW, tag->Serial());
}

// Builds the leaves' and the trunk's materials with the engine's builder.
void BuildTreeMaterials(sylvanset::MaterialBuilder builder, host::BaseDocument& document, host::BaseObject& tree,
                        const TreePresetRow& row, const std::string& season, std::int32_t leafCount) {
  std::string outName;
  builder(&tree, leafCount, TreeLeafImage(row, season, leafCount), std::string(row.alpha), "leaf", true, true, outName);
  builder(&tree, 1, std::string(row.bark), "", "trunk", false, false, outName);
  TagBranches(document, tree, outName);
}

// Dresses the selected pack tree. False when nothing or no tree of a usable version is selected; true,
// with nothing built, for a tree the pack did not make.
bool DressSelectedTree(host::BaseDocument& document, std::int32_t engineValue, std::int32_t leafCount,
                       const std::string& season) {
  host::BaseObject* tree = document.GetActiveObject();
  if (!sylvanset::IsCurrentGenerator(tree, TreePack().generator)) return false;
  const TreePresetRow* row = FindTreePresetRowByIndex(tree->Data().GetInt32(TREE_PACK_PRESET_INDEX));
  if (row == nullptr) {
    host::SetStatusText(kNotPackTreeText);
    return true;
  }
  host::AddUndo(document, host::HOST_UNDO_CHANGE, tree);
  const std::int32_t leaves = std::clamp(leafCount, kMinLeafCount, kMaxLeafCount);
  tree->Data().SetInt32(TREE_LEAF_GROUP_COUNT, leaves);
  tree->Data().SetInt32(TREE_SHUFFLE_LEAF_GROUPS, 1);
  sylvanset::DressWithEngine(document, *tree, engineValue, [&](const host::RenderEngineRecord& engine) {
    BuildTreeMaterials(kBuilders[static_cast<std::size_t>(engine.engine)], document, *tree, *row, season, leaves);
  });
  host::SendObjectMessage(*tree, host::HOST_MSG_UPDATE);
  return true;
}

}  // namespace

std::string SeasonWord(std::int32_t season) {
  switch (season) {
    case kPackSeasonSpring: return "spring";
    case kPackSeasonSummer: return "summer";
    case kPackSeasonFall: return "fall";
    default: return {};
  }
}

std::string TreeLeafImage(const TreePresetRow& row, const std::string& season, std::int32_t leafCount) {
  return std::string(row.leaf) + "-" + season + (leafCount == 1 ? "-1" : "");
}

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
