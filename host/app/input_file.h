// Reading a file the user named (a scene, a mesh, an image): only a regular file is read, never a folder, a
// device or a pipe, and never more than a stated size, so that no input can make the program hang or take
// memory without bound. The one exception is the scene, which the user may also give on the standard
// input or through a pipe (ReadInputStream): there the user is the writer the program waits for. A file is read to its end, whatever size the file system reports for it (a file
// under /proc reports 0, a file being written grows while it is read); the limit holds for what is read.
#pragma once

#include <cstdint>
#include <string>

#include "app_error.h"

namespace vxhost {

// The whole of the file at `path` in `text`, without a leading UTF-8 byte-order mark. Fails with
// kExitInput, giving the reason, when it cannot be read, is no regular file or holds more than
// `maxBytes`. `what` names the file in messages ("the scene file").
AppError ReadInputFile(const std::string& path, const std::string& what, std::int64_t maxBytes, std::string& text);
// The whole of the regular file at `path` in `r_bytes`, as it stands (a byte-order mark kept). Fails as
// ReadInputFile does when it cannot be read or is no regular file; a file of more than `maxBytes` is no
// failure here but sets `r_overLimit` (and leaves `r_bytes` empty), for a caller that refuses it otherwise.
AppError ReadInputBytes(const std::string& path, const std::string& what, std::int64_t maxBytes, std::string& r_bytes,
                        bool& r_overLimit);

// What names the standard input where a file could be named.
inline constexpr const char* kStandardInputName = "-";
// As ReadInputFile, for an input that may also come as it is made: `path` is kStandardInputName for the
// standard input, and a pipe or a device is read as well, waiting for its writer, to its end or to one
// byte past `maxBytes`, which fails as a file too large does. `r_stream` tells whether it came as it was
// made (the standard input or a pipe or device, but not a regular file redirected to the standard input).
AppError ReadInputStream(const std::string& path, const std::string& what, std::int64_t maxBytes, std::string& text,
                         bool& r_stream);

// `text` quoted for a one-line message: control characters and bytes that are no whole UTF-8 sequence
// are written as escapes (\n, \t, \xNN); at most `maxChars` characters are kept, then "...".
std::string Readable(const std::string& text, std::size_t maxChars = 40);

}  // namespace vxhost
