/*
 * Judges an image in steps of rising cost: file size while reading, then the first bytes, then the
 * size its header declares. ReadImageFile runs the whole path and keeps two outcomes apart: an
 * AppError when the file cannot be read, and a fault text when it was read but is not acceptable.
 * ImageFault does the judging on bytes already in memory.
 */
#include "image_content.h"

#include <array>

#include "image_header.h"
#include "input_file.h"

namespace vxhost {
namespace {

struct Signature {
  // Given with an explicit length, because the TIFF signatures hold a zero byte at which a plain C
  // string would end.
  std::string_view bytes;
  std::string_view format;
};

// The first bytes of each format the host reads images from.
constexpr std::array<Signature, 6> kSignatures = {{
    {std::string_view("\x89PNG\r\n\x1A\n", 8), "PNG"},
    {std::string_view("\xFF\xD8\xFF", 3), "JPEG"},
    {std::string_view("II*\0", 4), "TIFF"},  // Intel byte order
    {std::string_view("MM\0*", 4), "TIFF"},  // Motorola byte order
    {std::string_view("II+\0", 4), "TIFF"},  // BigTIFF, Intel byte order
    {std::string_view("MM\0+", 4), "TIFF"},  // BigTIFF, Motorola byte order
}};

// The format whose signature `bytes` starts with, or empty.
std::string_view FormatBySignature(std::string_view bytes) {
  for (const Signature& signature : kSignatures) {
    if (bytes.starts_with(signature.bytes)) return signature.format;
  }
  return {};
}

}  // namespace

std::string ImageFault(std::string_view bytes) {
  const std::string_view format = FormatBySignature(bytes);
  if (format.empty()) return "which is no image: it is no PNG, JPEG or TIFF file by its content";
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  switch (ReadImageHeader(bytes, width, height)) {
    case HeaderReading::kNotReadByThisBuild: return {};
    case HeaderReading::kDoesNotDecode:
      return "which is no image: it starts as a " + std::string(format) + " file does, but its header does not decode";
    case HeaderReading::kDecodes: break;
  }
  // Both tests are needed: 16384 x 4097 passes each side but has 67125248 pixels, over the
  // 67108864 allowed.
  if (width <= kMaxImageSide && height <= kMaxImageSide && std::uint64_t{width} * height <= kMaxImagePixels) return {};
  return "which is " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels: the host takes images of at most " + std::to_string(kMaxImageSide) + " pixels a side and " +
         std::to_string(kMaxImagePixels) + " pixels in all";
}

AppError ReadImageFile(const std::string& path, std::string& r_bytes, std::string& r_fault) {
  bool overLimit = false;
  r_fault.clear();
  // Passing the limit is no error here: it comes back as a flag with the bytes empty, so the flag
  // is tested before ImageFault, which would call empty bytes no image.
  if (AppError e = ReadInputBytes(path, "the image", kMaxImageFileBytes, r_bytes, overLimit); e.Failed()) return e;
  r_fault = overLimit
                ? "which is larger than the limit of " + std::to_string(kMaxImageFileBytes >> 20) + " MB for an image"
                : ImageFault(r_bytes);
  return {};
}

}  // namespace vxhost
