// Writing a file through a buffer, with the system's reason when something fails.
#pragma once

#include <cstdint>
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

  // Under a resident memory budget, written output is written out and dropped from the file cache a
  // stretch at a time (0: kept cached, as without a budget).
  void LetGoOfWritten();

  int fd_ = -1;
  std::string shownAs_;
  std::string buffer_;
  std::int64_t stretchBytes_ = 0;
  std::int64_t written_ = 0;  // bytes written to the file
  // The stretch being written out: what lies before it is dropped, what follows it is being written.
  std::int64_t writingOutFrom_ = 0;
  std::int64_t writingOutTo_ = 0;
  // A file opened empty has its disk blocks reserved ahead of the writing, up to here (ReserveFileSpace).
  bool reserving_ = false;
  std::int64_t reservedTo_ = 0;
};

}  // namespace vxhost
