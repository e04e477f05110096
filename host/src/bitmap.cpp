/*
 * Records an image path and whether a regular file is there.
 */
#include "host/bitmap.h"

#include <filesystem>

namespace host {

bool BaseBitmap::Load(const std::string& path) {
  path_ = path;
  std::error_code ec;
  loaded_ = std::filesystem::is_regular_file(path, ec);
  return loaded_;
}

}  // namespace host
