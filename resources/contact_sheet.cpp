/*
 * Builds the gallery's sheets from a fixed table and writes them as images. For each table row,
 * GallerySheets gathers the plug-in's thumbnail paths from the module catalogues, and InSheetOrder
 * rearranges and cuts the list. ComposeSheet then reads those thumbnails one by one, and ScaleInto
 * averages each into its cell on a white canvas. WriteGallery runs these steps for the whole table
 * and stops at the first image that cannot be read or written.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <array>

#include "flower/grass.h"
#include "module_catalogue.h"
#include "shrub_pack_ids.h"
#include "tree/verdanix.h"
#include "tree_pack_ids.h"

namespace resources {
namespace {

namespace fs = std::filesystem;

// Also the margin around the grid: 3 columns of 256 pixels make a sheet 4 + 3 * 260 = 784 wide.
constexpr int kGap = 4;
constexpr std::uint8_t kSheetBackground = 255;
constexpr int kSmallCell = 96;
constexpr int kPackCell = 256;

// One sheet: the thumbnails of a plug-in, `columns` to a row. A plug-in whose buttons come in `runs`
// pages (the tree pack's adult, young and low-polygon trees) shows the pages side by side, one preset to a
// row; `firstRow` and `rowCount` cut a long sheet into parts (rowCount 0: to the end).
struct SheetRow {
  std::int32_t plugin;
  const char* file;
  int columns;
  int cell;
  int runs;
  int firstRow;
  int rowCount;
};

// The three tree pack rows share one plug-in and must meet without gap or overlap: 0 + 17 = 17, 17
// + 17 = 34, and the last runs to the end, so it takes up species added later.
constexpr std::array<SheetRow, 6> kSheets{{
    {verdanix::ID_TREE_OBJECT, "tree_presets.jpg", 12, kSmallCell, 1, 0, 0},
    {verdanix::ID_FLOWER_OBJECT, "flower_presets.jpg", 9, kSmallCell, 1, 0, 0},
    {sylvanset1::ID_TREE_PACK_COMMAND, "tree_pack_1.jpg", 3, kPackCell, 3, 0, 17},
    {sylvanset1::ID_TREE_PACK_COMMAND, "tree_pack_2.jpg", 3, kPackCell, 3, 17, 17},
    {sylvanset1::ID_TREE_PACK_COMMAND, "tree_pack_3.jpg", 3, kPackCell, 3, 34, 0},
    {sylvanset2::ID_SHRUB_PACK_COMMAND, "shrub_pack.jpg", 6, kPackCell, 1, 0, 0},
}};

// The thumbnails of a sheet's plug-in in the sheet's order: with several runs, row i holds entry i of
// every run.
std::vector<fs::path> InSheetOrder(const SheetRow& row, const std::vector<fs::path>& thumbnails) {
  std::vector<fs::path> ordered;
  // The runs must be equally long and follow one another in the list: 6 thumbnails in 3 runs give
  // perRun 2 and the order 0, 2, 4, 1, 3, 5. A remainder is left out.
  const std::size_t perRun = thumbnails.size() / static_cast<std::size_t>(row.runs);
  for (std::size_t i = 0; i < perRun; ++i) {
    for (std::size_t run = 0; run < static_cast<std::size_t>(row.runs); ++run) ordered.push_back(thumbnails[run * perRun + i]);
  }
  const std::size_t columns = static_cast<std::size_t>(row.columns);
  // The cut applies after the reordering. The second tree pack sheet takes entries 17 * 3 = 51 up
  // to, not including, 102. Both ends are held to the list's size, so a short list gives a shorter
  // or empty sheet.
  const std::size_t first = std::min(ordered.size(), static_cast<std::size_t>(row.firstRow) * columns);
  const std::size_t last = row.rowCount == 0 ? ordered.size()
                                             : std::min(ordered.size(), first + static_cast<std::size_t>(row.rowCount) * columns);
  return {ordered.begin() + static_cast<std::ptrdiff_t>(first), ordered.begin() + static_cast<std::ptrdiff_t>(last)};
}

// Box-filtered sample of `from` for cell pixel (x, y).
void ScaleInto(const image_files::Image& from, int cell, image_files::Image& to, int left, int top) {
  // Each axis is scaled on its own, so a thumbnail that is not square is stretched to the square
  // cell.
  for (int y = 0; y < cell; ++y) {
    for (int x = 0; x < cell; ++x) {
      const int x0 = x * from.width / cell;
      // At least one source pixel is taken, which keeps the divisor below above zero when the
      // thumbnail is smaller than the cell. From 256 pixels to 96, cell pixel 0 averages source
      // columns 0 to 1 and pixel 1 columns 2 to 4.
      const int x1 = std::max(x0 + 1, (x + 1) * from.width / cell);
      const int y0 = y * from.height / cell;
      const int y1 = std::max(y0 + 1, (y + 1) * from.height / cell);
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int sy = y0; sy < y1; ++sy) {
          // With fewer than three channels the first one serves red, green and blue; a fourth is
          // not read.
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
  for (const SheetRow& row : kSheets) {
    std::vector<fs::path> thumbnails;
    for (const ModuleCatalogue& catalogue : AllModuleImages()) {
      for (const sdk::ModuleImage& entry : catalogue.images) {
        if (entry.use == sdk::ImageUse::kThumbnail && entry.plugin == row.plugin) {
          thumbnails.push_back(plugins / catalogue.module / entry.path);
        }
      }
    }
    sheets.push_back({row.file, InSheetOrder(row, thumbnails), row.columns, row.cell});
  }
  return sheets;
}

bool ComposeSheet(const ContactSheet& sheet, int cell, image_files::Image& image, std::string& error) {
  const int count = static_cast<int>(sheet.thumbnails.size());
  // Rounded up, so a last row that is partly filled gets its full height and its unused cells stay
  // white.
  const int rows = (count + sheet.columns - 1) / sheet.columns;
  image_files::Image out(kGap + sheet.columns * (cell + kGap), kGap + rows * (cell + kGap), 3);
  std::fill(out.pixels.begin(), out.pixels.end(), kSheetBackground);
  for (int i = 0; i < count; ++i) {
    image_files::Image thumbnail;
    if (!image_files::ReadImage(sheet.thumbnails[static_cast<std::size_t>(i)].string(), thumbnail, error)) return false;
    ScaleInto(thumbnail, cell, out, kGap + (i % sheet.columns) * (cell + kGap), kGap + (i / sheet.columns) * (cell + kGap));
  }
  // Handed over only once every thumbnail is in place; after a failed read the caller's image is
  // unchanged.
  image = std::move(out);
  return true;
}

bool WriteGallery(const fs::path& plugins, const fs::path& folder, std::string& error) {
  for (const ContactSheet& sheet : GallerySheets(plugins)) {
    image_files::Image image;
    // Sheets written before a failure stay in the folder.
    if (!ComposeSheet(sheet, sheet.cell, image, error) || !image_files::WriteImage((folder / sheet.file).string(), image, error)) return false;
  }
  return true;
}

}  // namespace resources
