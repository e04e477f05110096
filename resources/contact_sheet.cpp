#include "contact_sheet.h"

#include <algorithm>
#include <array>

#include "grass/grass.h"
#include "module_catalogue.h"
#include "shrub_pack_ids.h"
#include "tree/verdanix.h"
#include "tree_pack_ids.h"

namespace resources {
namespace {

namespace fs = std::filesystem;

constexpr int kCell = 96;
constexpr int kGap = 4;
constexpr std::uint8_t kSheetBackground = 255;

struct SheetRow {
  std::int32_t plugin;
  const char* file;
  const char* title;
  int columns;
};

constexpr std::array<SheetRow, 4> kSheets{{
    {verdanix::ID_TREE_OBJECT, "tree_presets.jpg", "The 72 tree presets", 12},
    {verdanix::ID_FLOWER_OBJECT, "flower_presets.jpg", "The 54 flower and grass presets", 9},
    {sylvanset1::ID_TREE_PACK_COMMAND, "tree_pack.jpg", "The tree pack: 51 species as adult, young and low-polygon trees", 17},
    {sylvanset2::ID_SHRUB_PACK_COMMAND, "shrub_pack.jpg", "The shrub pack's 51 flowering bushes", 17},
}};

// Box-filtered sample of `from` for cell pixel (x, y).
void ScaleInto(const Image& from, int cell, Image& to, int left, int top) {
  for (int y = 0; y < cell; ++y) {
    for (int x = 0; x < cell; ++x) {
      const int x0 = x * from.width / cell;
      const int x1 = std::max(x0 + 1, (x + 1) * from.width / cell);
      const int y0 = y * from.height / cell;
      const int y1 = std::max(y0 + 1, (y + 1) * from.height / cell);
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int sy = y0; sy < y1; ++sy) {
          for (int sx = x0; sx < x1; ++sx) sum += from.At(sx, sy)[from.channels >= 3 ? c : 0];
        }
        to.At(left + x, top + y)[c] = static_cast<std::uint8_t>(sum / ((x1 - x0) * (y1 - y0)));
      }
    }
  }
}

}  // namespace

std::vector<ContactSheet> GallerySheets(const fs::path& plugins) {
  std::vector<ContactSheet> sheets;
  for (const SheetRow& row : kSheets) sheets.push_back({row.file, row.title, {}, row.columns});
  for (const ModuleCatalogue& catalogue : AllModuleImages()) {
    for (const sdk::ModuleImage& entry : catalogue.images) {
      if (entry.use != sdk::ImageUse::kThumbnail) continue;
      for (std::size_t i = 0; i < kSheets.size(); ++i) {
        if (kSheets[i].plugin == entry.plugin) sheets[i].thumbnails.push_back(plugins / catalogue.module / entry.path);
      }
    }
  }
  return sheets;
}

bool ComposeSheet(const ContactSheet& sheet, int cell, Image& image, std::string& error) {
  const int count = static_cast<int>(sheet.thumbnails.size());
  const int rows = (count + sheet.columns - 1) / sheet.columns;
  Image out(kGap + sheet.columns * (cell + kGap), kGap + rows * (cell + kGap), 3);
  std::fill(out.pixels.begin(), out.pixels.end(), kSheetBackground);
  for (int i = 0; i < count; ++i) {
    Image thumbnail;
    if (!ReadImage(sheet.thumbnails[static_cast<std::size_t>(i)].string(), thumbnail, error)) return false;
    ScaleInto(thumbnail, cell, out, kGap + (i % sheet.columns) * (cell + kGap), kGap + (i / sheet.columns) * (cell + kGap));
  }
  image = std::move(out);
  return true;
}

bool WriteGallery(const fs::path& plugins, const fs::path& folder, std::string& error) {
  for (const ContactSheet& sheet : GallerySheets(plugins)) {
    Image image;
    if (!ComposeSheet(sheet, kCell, image, error) || !WriteImage((folder / sheet.file).string(), image, error)) return false;
  }
  return true;
}

}  // namespace resources
