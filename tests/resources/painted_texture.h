// The texture images a module lists, painted as the build paints them, for the tests of their looks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "static_images.h"

namespace resources {

// The texture "res/textures/<name>.jpg" as the module of `plugin` lists it; a failed paint fails the test.
inline image_files::Image PaintedTexture(const std::string& name, std::int32_t plugin) {
  const sdk::ModuleImage entry{"res/textures/" + name + ".jpg", sdk::ImageUse::kTexture, plugin};
  image_files::Image image;
  std::string error;
  EXPECT_TRUE(PaintStaticImage(entry, image, error)) << name << ": " << error;
  return image;
}

}  // namespace resources
