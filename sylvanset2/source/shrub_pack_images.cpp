#include "shrub_pack_images.h"

#include <string>

#include "pack_images.h"
#include "shrub_pack_command.h"
#include "shrub_pack_ids.h"
#include "shrub_preset_table.h"

namespace sylvanset2 {

sdk::ModuleImages ShrubPackImages() {
  sdk::ImageList list;
  list.Append(sylvanset::PackDialogImages(ShrubPack()));
  // Every material build names its images with one pass, whatever the part.
  for (std::int32_t preset = 1; preset <= kPackPresetCount; ++preset) {
    for (const std::string& name : ShrubTexturesByIndex(kPackFirstPresetIndex + preset)) {
      if (!name.empty()) list.Add(sylvanset::PackTextureImage(name), sdk::ImageUse::kTexture, ShrubPack().commandId);
    }
  }
  return list.Take();
}

}  // namespace sylvanset2
