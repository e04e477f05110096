#include "image_content.h"

#include <array>

namespace vxhost {

bool StartsAsAnImage(std::string_view start) {
  constexpr std::array<std::string_view, 6> kSignatures = {
      std::string_view("\x89PNG\r\n\x1A\n", 8),  // PNG
      std::string_view("\xFF\xD8\xFF", 3),       // JPEG
      std::string_view("II*\0", 4),              // TIFF, Intel byte order
      std::string_view("MM\0*", 4),              // TIFF, Motorola byte order
      std::string_view("II+\0", 4),              // BigTIFF, Intel byte order
      std::string_view("MM\0+", 4),              // BigTIFF, Motorola byte order
  };
  for (const std::string_view signature : kSignatures) {
    if (start.starts_with(signature)) return true;
  }
  return false;
}

}  // namespace vxhost
