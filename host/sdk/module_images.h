// The image files a module can ask for, each named relative to the module's folder, with what it shows.
// Every module lists them from the same tables and rules it reads them by, so that the resource tool
// makes exactly the images the module can name.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

enum class ImageUse : std::uint8_t {
  kIcon,       // a registered plug-in's icon
  kTitle,      // the title image of a settings panel or dialog
  kTexture,    // an image a material reads; its file name says what it shows
  kThumbnail,  // the picture of a preset button
};

struct ModuleImage {
  std::string path;  // relative to the module folder, "/"-separated
  ImageUse use = ImageUse::kTexture;
  // The plug-in that shows the image (its generator or command id), and for a thumbnail the button that
  // makes the preset it shows.
  std::int32_t plugin = 0;
  std::int32_t button = 0;
};

using ModuleImages = std::vector<ModuleImage>;

// Collects a module's images, keeping the first of each path; empty paths are left out.
class ImageList {
 public:
  void Add(const std::string& path, ImageUse use, std::int32_t plugin, std::int32_t button = 0) {
    if (path.empty() || !seen_.insert(path).second) return;
    images_.push_back({path, use, plugin, button});
  }
  void Append(const ModuleImages& images) {
    for (const ModuleImage& image : images) Add(image.path, image.use, image.plugin, image.button);
  }
  ModuleImages Take() { return std::move(images_); }

 private:
  std::set<std::string> seen_;
  ModuleImages images_;
};

}  // namespace sdk
