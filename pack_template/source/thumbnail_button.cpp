/*
 * Adds a bitmap button to a dialog and puts a thumbnail on it, with the image loaded only once the
 * gadget exists.
 */
#include "thumbnail_button.h"

#include <memory>

#include "host/bitmap.h"
#include "pack_paths.h"

namespace sylvanset {
namespace {

constexpr const char* kGadgetName = "tester";
constexpr std::int32_t kMinimumSize = 100;

}  // namespace

bool AddThumbnailButton(host::GeDialog& dialog, std::int32_t id, const std::string& imageFile, std::int32_t border,
                        const std::string& tooltip) {
  host::BaseContainer settings;
  settings.SetBool(host::ID_HOST_BITMAP_BUTTON_BORDER, border != 0);
  // Left out when empty, so the container holds no tooltip entry at all.
  if (!tooltip.empty()) settings.SetString(host::ID_HOST_BITMAP_BUTTON_TOOLTIP, tooltip);
  host::DialogGadget* button = dialog.AddCustomGui(id, host::ID_HOST_BITMAP_BUTTON_GUI, kGadgetName,
                                                   host::HOST_LAYOUT_FILL_WIDTH, kMinimumSize, kMinimumSize, settings);
  if (button == nullptr) return true;
  auto bitmap = std::make_unique<host::BaseBitmap>();
  // A failed load skips SetImage, and the result is still true, as it is for a null gadget.
  if (bitmap->Load((ThumbnailsFolder() + imageFile).GetString())) button->SetImage(bitmap.get(), true, false);
  return true;
}

}  // namespace sylvanset
