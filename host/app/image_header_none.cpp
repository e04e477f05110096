/*
 * Answers that no header was read, leaving width and height unset.
 */
#include "image_header.h"

namespace vxhost {

HeaderReading ReadImageHeader(std::string_view, std::uint32_t&, std::uint32_t&) {
  return HeaderReading::kNotReadByThisBuild;
}

}  // namespace vxhost
