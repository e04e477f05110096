/*
 * Lists the command's and dialog's images, and names texture files, as paths relative to the
 * module folder.
 */
#include "pack_images.h"

#include "main_dialog.h"
#include "material_parts.h"
#include "pack_paths.h"

namespace sylvanset {
namespace {

// An empty folder means res itself: "a.png" gives res/a.png, while folder "textures" gives
// res/textures/a.png.
std::string InResources(const std::string& folder, const std::string& file) {
  return std::string(kPackResourceFolder) + "/" + (folder.empty() ? file : folder + "/" + file);
}

}  // namespace

sdk::ModuleImages PackDialogImages(const PackDefinition& pack) {
  sdk::ImageList list;
  list.Add(InResources("", pack.iconFile), sdk::ImageUse::kIcon, pack.commandId);
  list.Add(InResources(PACK_THUMBNAILS_FOLDER, kPackTitleImageFile), sdk::ImageUse::kTitle, pack.commandId);
  for (const PresetPage& page : pack.pages) {
    for (std::int32_t i = 0; i < pack.presetCount; ++i) {
      // The id matches the preset's button: with firstButton 500, entry 3 is listed under 503.
      list.Add(InResources(PACK_THUMBNAILS_FOLDER, ThumbnailFile(page, pack, i)), sdk::ImageUse::kThumbnail,
               pack.commandId, page.firstButton + i);
    }
  }
  return list.Take();
}

std::string PackTextureImage(const std::string& name) { return InResources(PACK_TEXTURES_FOLDER, TextureFile(name)); }

}  // namespace sylvanset
