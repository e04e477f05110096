// Whether a file is an image the host takes, by what it holds, not by its name: a PNG, JPEG or TIFF file
// whose header decodes and declares a size the host can hold. An image is read once: the bytes judged are
// the bytes then copied or decoded, so that a file put in its place meanwhile is neither.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app_error.h"

namespace vxhost {

// The largest image file the host reads, and the largest image its header may declare: a side and the
// pixels in all (8192 x 8192, or 16384 x 4096). A cut-out decodes two images as RGBA, four bytes a pixel.
// Every image the packs ship lies far within these (their largest are 512 x 512 and 66 kB).
constexpr std::int64_t kMaxImageFileBytes = std::int64_t{256} << 20;
constexpr std::uint32_t kMaxImageSide = 16384;
constexpr std::uint64_t kMaxImagePixels = std::uint64_t{64} << 20;

// Why `bytes`, the whole of a file, is no image the host takes, as the end of a sentence that names the
// file ("which is no image: it is no PNG, JPEG or TIFF file by its content"); empty when it is one. A build
// that reads no image headers (see image_header.h) takes an image by its first bytes alone.
std::string ImageFault(std::string_view bytes);

// Reads the file at `path` once, to its end, into `r_bytes`, and says in `r_fault` why it is no image the
// host takes (ImageFault, or that it is larger than kMaxImageFileBytes, when `r_bytes` is left empty);
// `r_fault` is empty when it is one. Fails as ReadInputFile does when the file cannot be read.
AppError ReadImageFile(const std::string& path, std::string& r_bytes, std::string& r_fault);

}  // namespace vxhost
