/*
 * Reads the declared size through image_files; when that fails, the caller's width and height stay
 * untouched and the error text is dropped.
 */
#include "image_files/image.h"
#include "image_header.h"

namespace vxhost {

HeaderReading ReadImageHeader(std::string_view bytes, std::uint32_t& r_width, std::uint32_t& r_height) {
  image_files::ImageHeader header;
  std::string error;
  if (!image_files::ReadImageHeader(bytes, header, error)) return HeaderReading::kDoesNotDecode;
  r_width = header.width;
  r_height = header.height;
  return HeaderReading::kDecodes;
}

}  // namespace vxhost
