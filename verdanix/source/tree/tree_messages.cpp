#include "tree/tree_messages.h"

#include <string>

#include "host/messages.h"
#include "module_state.h"
#include "shared/bitmap_buttons.h"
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

// Whether the file loads is not checked: a missing picture is handed over as an empty bitmap.
void AnswerBitmapRequest(host::GetBitmapMessage& request) {
  const std::string image = TreeBitmapImage(request.id.id);
  HandOverBitmap(request, image.empty() ? image : sdk::ModulePath(image));
}

void AnswerDescriptionNotice(host::BaseObject& op, const host::DescriptionNoticeMessage* notice) {
  if (notice != nullptr && !notice->firstFlag && notice->secondFlag) host::DescriptionNoticeService();
  op.Data().SetBool(TREE_CHANGE_TOGGLE, !op.Data().GetBool(TREE_CHANGE_TOGGLE));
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
  if (op == nullptr) return true;
  switch (type) {
    case host::HOST_MSG_BUTTON:
      if (data == nullptr) return true;
      return PressButton(*this, *op, static_cast<const host::DescId*>(data)->id);
    case host::HOST_MSG_GET_BITMAP:
      if (data != nullptr) AnswerBitmapRequest(*static_cast<host::GetBitmapMessage*>(data));
      return true;
    case host::HOST_MSG_DESCRIPTION_NOTICE:
      AnswerDescriptionNotice(*op, static_cast<const host::DescriptionNoticeMessage*>(data));
      return true;
    default: return true;
  }
}

}  // namespace verdanix
