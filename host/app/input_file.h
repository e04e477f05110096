// Reading a file the user named (a scene, a mesh): only a regular file is read, never a folder, a device
// or a pipe, and never more than a stated size, so that no input can make the program hang or take
// memory without bound.
#pragma once

#include <cstdint>
#include <string>

#include "app_error.h"

namespace vxhost {

// The whole of the file at `path` in `text`, without a leading UTF-8 byte-order mark. Fails with
// kExitInput, giving the reason, when it cannot be read, is no regular file or holds more than
// `maxBytes`. `what` names the file in messages ("the scene file").
AppError ReadInputFile(const std::string& path, const std::string& what, std::int64_t maxBytes, std::string& text);
// The first `count` bytes of the regular file at `path` (all of it when it is shorter) in `r_start`;
// fails as ReadInputFile does when it cannot be read or is no regular file.
AppError ReadInputFileStart(const std::string& path, const std::string& what, std::size_t count, std::string& r_start);

// `text` quoted for a one-line message: control characters and bytes that are no whole UTF-8 sequence
// are written as escapes (\n, \t, \xNN); at most `maxChars` characters are kept, then "...".
std::string Readable(const std::string& text, std::size_t maxChars = 40);

}  // namespace vxhost
