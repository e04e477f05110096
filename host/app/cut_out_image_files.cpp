/*
 * Makes one RGBA PNG from two image files: both are read and decoded, then each output pixel takes
 * its colour from the first and its alpha from the grey of the second. The output has the colour
 * image's size, and the alpha image is sampled to fit it.
 */
#include <cstdint>
#include <utility>
#include <vector>

#include "cut_out_image.h"
#include "image_content.h"
#include "image_files/image.h"

namespace vxhost {
namespace {

// The grey of one pixel: its own for a grey image, else the Rec. 601 weights of its colour, rounded.
int GreyOf(const std::uint8_t* pixel, int channels) {
  if (channels < 3) return pixel[0];
  const int luma = (299 * pixel[0] + 587 * pixel[1] + 114 * pixel[2] + 500) / 1000;
  // The added 127 rounds the division: a white mask pixel with alpha 128 gives (255 * 128 + 127) /
  // 255 = 128.
  return channels == 4 ? (luma * pixel[3] + 127) / 255 : luma;
}

}  // namespace

bool CanMakeCutOutImages() { return true; }

AppError MakeCutOutPng(const std::string& colourPath, const std::string& alphaPath, std::string& r_png) {
  image_files::Image colour;
  image_files::Image alpha;
  std::string error;
  for (auto [path, image] : {std::pair{&colourPath, &colour}, {&alphaPath, &alpha}}) {
    std::string bytes;
    std::string fault;
    if (AppError e = ReadImageFile(*path, bytes, fault); e.Failed()) return e;
    if (!fault.empty()) return Fail(kExitScene, "cannot make a cut-out of the image '" + *path + "', " + fault);
    if (!image_files::DecodeImage(bytes, *image, error)) {
      return Fail(kExitRuntime, "cannot read the image '" + *path + "' for a cut-out: " + error);
    }
  }
  image_files::Image out(colour.width, colour.height, 4);
  for (int y = 0; y < colour.height; ++y) {
    // Rounds down, so ay stays below alpha.height: with heights 1024 and 512, row 1023 reads row
    // 511. The product is taken in long long because it could overflow an int for large images.
    const int ay = static_cast<int>(static_cast<long long>(y) * alpha.height / colour.height);
    for (int x = 0; x < colour.width; ++x) {
      const int ax = static_cast<int>(static_cast<long long>(x) * alpha.width / colour.width);
      const std::uint8_t* c = colour.At(x, y);
      std::uint8_t* o = out.At(x, y);
      // A grey image has its one value repeated in all three channels.
      for (int k = 0; k < 3; ++k) o[k] = c[colour.channels < 3 ? 0 : k];
      o[3] = static_cast<std::uint8_t>(GreyOf(alpha.At(ax, ay), alpha.channels));
    }
  }
  std::vector<std::uint8_t> bytes;
  if (!image_files::EncodePng(out, bytes, error)) return Fail(kExitRuntime, error);
  // Assigned only once everything has succeeded, so a failure leaves the caller's string as it
  // was.
  r_png.assign(bytes.begin(), bytes.end());
  return {};
}

}  // namespace vxhost
