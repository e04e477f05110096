// The gallery: contact sheets of the preset thumbnails in the plug-in folder, one per set of presets
// (the tree presets, the flower presets, the tree pack in three parts, the shrub pack), each thumbnail in
// a grid in its button order; the pack presets at full thumbnail size, the tree pack's adult, young and
// low-polygon tree of a species side by side.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "image_files/image.h"

namespace resources {

struct ContactSheet {
  std::string file;  // the sheet's file name, its extension the format
  std::vector<std::filesystem::path> thumbnails;
  int columns = 0;
  int cell = 0;  // pixels of each thumbnail on the sheet
};

// The sheets of the thumbnails the modules name, in `plugins`.
std::vector<ContactSheet> GallerySheets(const std::filesystem::path& plugins);
// The thumbnails side by side, `columns` to a row, each scaled to `cell` pixels, with a gap between.
bool ComposeSheet(const ContactSheet& sheet, int cell, image_files::Image& image, std::string& error);
// Writes every sheet into `folder`.
bool WriteGallery(const std::filesystem::path& plugins, const std::filesystem::path& folder, std::string& error);

}  // namespace resources
