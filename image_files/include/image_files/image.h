// An 8-bit image in memory and its files: JPEG (libjpeg-turbo), TIFF (libtiff) and PNG (libpng), chosen by
// the file's extension.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace image_files {

struct Image {
  int width = 0;
  int height = 0;
  int channels = 0;  // 1 grey, 3 RGB, 4 RGBA
  std::vector<std::uint8_t> pixels;  // rows top to bottom, channels interleaved

  Image() = default;
  Image(int w, int h, int c) : width(w), height(h), channels(c), pixels(static_cast<std::size_t>(w) * h * c, 0) {}
  std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * channels]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * channels]; }
};

// Writes `image` as the format of the path's extension (".jpg", ".tif", ".png"), creating missing
// folders; false with `error` set when the format is unknown or the file cannot be written. JPEG keeps
// grey or RGB only.
bool WriteImage(const std::string& path, const Image& image, std::string& error);
// Reads a JPEG, TIFF or PNG file; false with `error` set when it is missing or does not decode.
bool ReadImage(const std::string& path, Image& image, std::string& error);
// The PNG file of `image` in memory; false with `error` set when it cannot be encoded.
bool EncodePng(const Image& image, std::vector<std::uint8_t>& r_bytes, std::string& error);

}  // namespace image_files
