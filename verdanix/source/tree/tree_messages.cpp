#include "tree/tree_messages.h"

#include <string>

#include "shared/generator_messages.h"
#include "tree/tree_params.h"
#include "tree/tree_preset_table.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

constexpr const char* kTitleImage = "verdanixTitle.tif";
constexpr const char* kPresetButtonImageFolder = "res/treeLibrary1/";

bool PressButton(Verdanix& tree, host::BaseObject& op, std::int32_t button) {
  const TreeButtonEntry entry = ReadTreeButtonEntry(op);
  switch (button) {
    case TREE_NEW_SEED: return NewTreeSeed(op);
    case TREE_BAKE_WIND: return BakeTreeWind(tree, op, entry);
    case TREE_CLEAR_WIND_CACHE: return ClearTreeWindCache(op);
    case TREE_REMOVE_TEXTURE_TAGS: return RemoveTreeTextureTags(tree, op);
    case TREE_CREATE_SNOW: return CreateTreeSnow(tree, op);
    default: break;
  }
  if (IsTreePresetButton(button)) return PressTreePresetButton(tree, op, button, entry);
  return true;
}

}  // namespace

std::string TreeBitmapImage(std::int32_t id) {
  if (id == TREE_TITLE_IMAGE) return std::string("res/") + kTitleImage;
  if (const TreePresetRow* row = FindTreePresetRow(id)) return std::string(kPresetButtonImageFolder) + row->buttonImage;
  return {};
}

TreeButtonEntry ReadTreeButtonEntry(const host::BaseObject& op) {
  const host::BaseContainer& data = op.Data();
  TreeButtonEntry entry;
  entry.windAnimate = data.GetBool(TREE_WIND_ANIMATE);
  entry.leavesOn = data.GetBool(TREE_LEAVES_ON);
  entry.fruitsOn = data.GetBool(TREE_FRUITS_ON);
  entry.attachAOn = data.GetBool(TREE_ATTACH_A_ON);
  entry.attachBOn = data.GetBool(TREE_ATTACH_B_ON);
  entry.attachTopOn = data.GetBool(TREE_ATTACH_TOP_ON);
  entry.attachTrunkOn = data.GetBool(TREE_ATTACH_TRUNK_ON);
  entry.keepSkeleton = data.GetBool(TREE_KEEP_SKELETON);
  entry.buildGeometry = data.GetBool(TREE_BUILD_GEOMETRY) && data.GetBool(TREE_BUILD_ALLOWED);
  entry.presetChangesSeed = data.GetBool(TREE_PRESET_CHANGES_SEED);
  return entry;
}

bool Verdanix::Message(host::BaseObject* op, std::int32_t type, void* data) {
  const GeneratorMessageHandling handling{
      [this](host::BaseObject& object, std::int32_t button) { return PressButton(*this, object, button); },
      &TreeBitmapImage, TREE_CHANGE_TOGGLE, true};
  return AnswerGeneratorMessage(handling, op, type, data);
}

}  // namespace verdanix
