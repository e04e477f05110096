// The size an image file's header declares, read by the image libraries (libpng, libjpeg, libtiff) where
// the build has them. A build without them (the Windows cross build, which also makes no cut-outs) reads
// no header.
#pragma once

#include <cstdint>
#include <string_view>

namespace vxhost {

enum class HeaderReading {
  kDecodes,             // the size is read
  kDoesNotDecode,       // it is no PNG, JPEG or TIFF header, or a broken one
  kNotReadByThisBuild,  // the build has no image libraries
};

// The width and height the header of the image file `bytes` declares, read without its pixels.
HeaderReading ReadImageHeader(std::string_view bytes, std::uint32_t& r_width, std::uint32_t& r_height);

}  // namespace vxhost
