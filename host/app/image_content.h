// Whether a file is an image by what it holds, not by its name: its first bytes are the signature of a
// format the host reads images from (PNG, JPEG, TIFF).
#pragma once

#include <cstddef>
#include <string_view>

namespace vxhost {

// Bytes of a file's start that tell every format apart.
constexpr std::size_t kImageSignatureBytes = 8;

// True when `start`, the first bytes of a file, begins with the signature of an image format the host reads.
bool StartsAsAnImage(std::string_view start);

}  // namespace vxhost
