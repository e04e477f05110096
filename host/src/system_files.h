// The system calls behind the host's file object: a file opened without waiting (a pipe never blocks the
// open) and kept only when it is a regular file, with the reason in words when it cannot be; the length
// of an open file; and a file saved whole or not at all. One implementation is built, chosen by the build
// for the target system.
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

// A file being saved: written under a temporary name beside the file it replaces, so that until it is whole
// the old file (or none) stays where it was.
struct SavingFile {
  std::FILE* file = nullptr;
  std::string temporary;  // where the bytes go while they are written
  std::string target;     // where they go once whole: the path, or the file a link at the path leads to
};
// Opens a new temporary file beside `path` to save it; false with `r_reason` saying why: the reasons of
// OpenRegularFile for what stands at `path`, or why the folder takes no new file.
bool OpenFileToSave(const std::string& path, SavingFile& r_saving, std::string& r_reason);
// Renames the closed temporary file of `saving` to its target, replacing the file there; false with
// `r_reason` saying why.
bool PutSavedFileInPlace(const SavingFile& saving, std::string& r_reason);

}  // namespace host
