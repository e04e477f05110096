// An 8-bit image in memory and its files: JPEG (libjpeg-turbo), TIFF (libtiff) and PNG (libpng). A file is
// written in the format its extension names, and read as the format its first bytes name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

// What the header of an image file declares.
struct ImageHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// Writes `image` as the format of the path's extension (".jpg", ".tif", ".png"), creating missing
// folders; false with `error` set when the format is unknown or the file cannot be written. JPEG keeps
// grey or RGB only.
bool WriteImage(const std::string& path, const Image& image, std::string& error);
// Reads a JPEG, TIFF or PNG file; false with `error` set when it is missing or does not decode.
bool ReadImage(const std::string& path, Image& image, std::string& error);
// The header of the JPEG, TIFF or PNG file whose bytes are `bytes` (of a TIFF, its first image's), read
// without decoding its pixels; false with `error` set when it is none of these or its header does not decode.
bool ReadImageHeader(std::string_view bytes, ImageHeader& r_header, std::string& error);
// Decodes the JPEG, TIFF or PNG file whose bytes are `bytes`; false with `error` set when it does not decode.
bool DecodeImage(std::string_view bytes, Image& image, std::string& error);
// The PNG file of `image` in memory; false with `error` set when it cannot be encoded.
bool EncodePng(const Image& image, std::vector<std::uint8_t>& r_bytes, std::string& error);

}  // namespace image_files
