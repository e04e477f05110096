// Bitmaps. The stand-in does not decode images: a load records the path and whether the file exists.
#pragma once

#include <string>

namespace host {

class BaseBitmap {
 public:
  // True when the file exists; the bitmap is usable (empty) either way, as the host hands it over unchecked.
  bool Load(const std::string& path);
  const std::string& Path() const { return path_; }
  bool Loaded() const { return loaded_; }

 private:
  std::string path_;
  bool loaded_ = false;
};

}  // namespace host
