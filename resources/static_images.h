// Writes the images that need no geometry: every texture, icon and title image the modules can name.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "image_files/image.h"
#include "module_images.h"

namespace resources {

// The image of a texture, icon or title entry; false with `error` for a texture name of no known family
// or a thumbnail, which needs the preset's mesh.
bool PaintStaticImage(const sdk::ModuleImage& entry, image_files::Image& image, std::string& error);
// How many images WriteStaticImages paints.
std::size_t StaticImageCount();
// Paints and writes all of them under `plugins`/<module>/, on up to `threads` threads.
bool WriteStaticImages(const std::filesystem::path& plugins, unsigned threads, std::string& error);

}  // namespace resources
