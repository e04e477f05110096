/*
 * Answers the host's messages to a tree. Output estimates are handled here from the last build,
 * while all other messages go to the shared generator handling, which gets PressButton and
 * TreeBitmapImage as callbacks. A press first takes a snapshot of the switches, then runs the
 * handler of its button, whose answer becomes the answer to the press.
 */
#include "tree/tree_messages.h"

#include <string>

#include "host/messages.h"
#include "shared/generator_messages.h"
#include "shared/setting_rows.h"
#include "tree/tree_output_estimate.h"
#include "tree/tree_params.h"
#include "tree/tree_preset_table.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

constexpr const char* kTitleImage = "verdanixTitle.tif";
constexpr const char* kPresetButtonImageFolder = "res/treeLibrary1/";

// Each row ties a snapshot field to its setting. buildGeometry has no row because it combines two
// settings; ReadTreeButtonEntry fills it in afterwards.
constexpr SettingRow<TreeButtonEntry> kButtonEntryRows[] = {
    {&TreeButtonEntry::windAnimate, {TREE_WIND_ANIMATE}},
    {&TreeButtonEntry::leavesOn, {TREE_LEAVES_ON}},
    {&TreeButtonEntry::fruitsOn, {TREE_FRUITS_ON}},
    {&TreeButtonEntry::attachAOn, {TREE_ATTACH_A_ON}},
    {&TreeButtonEntry::attachBOn, {TREE_ATTACH_B_ON}},
    {&TreeButtonEntry::attachTopOn, {TREE_ATTACH_TOP_ON}},
    {&TreeButtonEntry::attachTrunkOn, {TREE_ATTACH_TRUNK_ON}},
    {&TreeButtonEntry::keepSkeleton, {TREE_KEEP_SKELETON}},
    {&TreeButtonEntry::presetChangesSeed, {TREE_PRESET_CHANGES_SEED}},
};

bool PressButton(Verdanix& tree, host::BaseObject& op, std::int32_t button) {
  // Taken before any handler runs, since a bake or a preset may overwrite these very settings.
  const TreeButtonEntry entry = ReadTreeButtonEntry(op);
  switch (button) {
    case TREE_NEW_SEED: return NewTreeSeed(op);
    case TREE_BAKE_WIND: return BakeTreeWind(tree, op, entry);
    case TREE_CLEAR_WIND_CACHE: return ClearTreeWindCache(op);
    case TREE_REMOVE_TEXTURE_TAGS: return RemoveTreeTextureTags(tree, op);
    case TREE_CREATE_SNOW: return CreateTreeSnow(tree, op);
    default: break;
  }
  // Preset buttons are recognised by a test instead of a case each. A button that matches nothing
  // answers true and changes nothing.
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
  TreeButtonEntry entry = ReadSettingRows(data, kButtonEntryRows);
  entry.buildGeometry = data.GetBool(TREE_BUILD_GEOMETRY) && data.GetBool(TREE_BUILD_ALLOWED);
  return entry;
}

bool Verdanix::Message(host::BaseObject* op, std::int32_t type, void* data) {
  if (type == host::HOST_MSG_ESTIMATE_OUTPUT) {
    // Without an object or a message body the estimate is skipped, yet the message still counts as
    // answered.
    if (op != nullptr && data != nullptr) {
      EstimateNextTreeBuild(*op, lastBuild, *static_cast<host::EstimateOutputMessage*>(data));
    }
    return true;
  }
  const GeneratorMessageHandling handling{
      [this](host::BaseObject& object, std::int32_t button) { return PressButton(*this, object, button); },
      &TreeBitmapImage, TREE_CHANGE_TOGGLE, true};
  return AnswerGeneratorMessage(handling, op, type, data);
}

}  // namespace verdanix
