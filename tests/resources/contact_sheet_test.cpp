// The gallery's sheets: every pack preset once, at full thumbnail size, the tree pack's three trees of a
// species side by side in one row.
#include "contact_sheet.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shrub_pack_ids.h"
#include "thumbnail_renderer.h"
#include "tree_pack_ids.h"

namespace resources {
namespace {

TEST(ContactSheets, EveryPackPresetIsShownOnceAtFullSize) {
  std::map<std::string, int> shown;
  for (const ContactSheet& sheet : GallerySheets(VX_PLUGIN_DIR)) {
    if (!sheet.file.starts_with("tree_pack") && !sheet.file.starts_with("shrub_pack")) continue;
    EXPECT_GE(sheet.cell, 256) << sheet.file;
    EXPECT_LE(sheet.cell, kThumbnailSize) << sheet.file;
    for (const auto& thumbnail : sheet.thumbnails) ++shown[thumbnail.filename().string()];
  }
  // Three per tree species, one per bush.
  EXPECT_EQ(shown.size(), 3 * static_cast<std::size_t>(sylvanset1::kPackSpeciesCount) +
                              static_cast<std::size_t>(sylvanset2::kPackPresetCount));
  for (const auto& [file, times] : shown) EXPECT_EQ(times, 1) << file;
}

TEST(ContactSheets, ASpeciesAdultYoungAndLowPolygonTreeShareARow) {
  for (const ContactSheet& sheet : GallerySheets(VX_PLUGIN_DIR)) {
    if (!sheet.file.starts_with("tree_pack")) continue;
    ASSERT_EQ(sheet.columns, 3);
    ASSERT_EQ(sheet.thumbnails.size() % 3, 0U) << sheet.file;
    for (std::size_t i = 0; i < sheet.thumbnails.size(); i += 3) {
      const std::string adult = sheet.thumbnails[i].filename().string();
      ASSERT_TRUE(adult.starts_with("adult-")) << adult;
      const std::string species = adult.substr(6);
      EXPECT_EQ(sheet.thumbnails[i + 1].filename().string(), "young-" + species);
      EXPECT_EQ(sheet.thumbnails[i + 2].filename().string(), "lowpoly-" + species);
    }
  }
}

}  // namespace
}  // namespace resources
