// The system calls behind the host's file object: a file opened without waiting (a pipe never blocks the
// open) and kept only when it is a regular file, with the reason in words when it cannot be; and the
// length of an open file. One implementation is built, chosen by the build for the target system.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace host {

// The regular file at `path`, opened to read ("rb") or to write ("wb", created or emptied), or nullptr
// with `r_reason` saying why: "there is no such file", "it is a link to nothing", "it is a loop of
// links", "it is a folder", "it is a pipe, not a file", "it is a device, not a file", or the system's text.
std::FILE* OpenRegularFile(const std::string& path, bool forWriting, std::string& r_reason);
// The length in bytes of the open file `file`, -1 on failure.
std::int64_t OpenFileLength(std::FILE* file);

}  // namespace host
