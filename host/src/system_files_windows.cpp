#include <io.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "system_files.h"

namespace host {

// The system has no pipes or devices among the files of a folder; a folder or a device name is refused
// by its kind before it is opened.
std::FILE* OpenRegularFile(const std::string& path, bool forWriting, std::string& r_reason) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) {
    r_reason = "it is a folder";
    return nullptr;
  }
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    r_reason = "it is not a regular file";
    return nullptr;
  }
  if (!fs::exists(status) && !forWriting) {
    r_reason = fs::is_symlink(fs::symlink_status(path, ec)) ? "it is a link to nothing" : "there is no such file";
    return nullptr;
  }
  std::FILE* file = std::fopen(path.c_str(), forWriting ? "wb" : "rb");
  if (file == nullptr) r_reason = std::strerror(errno);
  return file;
}

std::int64_t OpenFileLength(std::FILE* file) { return _filelengthi64(_fileno(file)); }

}  // namespace host
