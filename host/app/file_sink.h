// Writing a file through a buffer, with the system's reason when something fails.
#pragma once

#include <string>
#include <string_view>

#include "app_error.h"

namespace vxhost {

class FileSink {
 public:
  FileSink() = default;
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;
  // Closes the file if it is still open (without reporting).
  ~FileSink();

  // Creates or empties the file at `path`; messages name the file `shownAs`.
  AppError Open(const std::string& path, const std::string& shownAs);
  // Writes to the open `file`, which the sink closes.
  void OpenOn(int file, const std::string& shownAs);
  AppError Write(std::string_view text);
  // Writes what is buffered and closes the file.
  AppError Close();

 private:
  AppError Flush();
  AppError WriteThrough(std::string_view text);
  AppError Failed(const char* doing) const;

  int fd_ = -1;
  std::string shownAs_;
  std::string buffer_;
};

}  // namespace vxhost
