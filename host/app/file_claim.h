// The files a run claims for as long as it lives: its commit journals and the lock file of its scratch
// plug-in folder. A claim is the system's lock on the file (LockOpenFile), so a run in another
// process-id namespace, whose process ids mean nothing here, is seen to live all the same; a file a run
// left is taken for abandoned only once no one holds its claim, and only when it is a file (not a link)
// of the running user's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app_error.h"

namespace vxhost {

class FileClaim {
 public:
  FileClaim() = default;
  FileClaim(FileClaim&& other) noexcept;
  FileClaim& operator=(FileClaim&& other) noexcept;
  // Lets the claim go; the file stays.
  ~FileClaim();

  // Creates `path`, where nothing may be (a file or a link there is never opened), for the running user
  // alone, and claims it (where the file system keeps locks); exit 5 naming `shownAs` with the reason.
  AppError Create(const std::string& path, const std::string& shownAs);
  // Claims the file at `path` when it is a file of the running user's (not a link) and no one holds it:
  // what its maker left, free to judge and remove. Where the file system keeps no locks, no file is.
  bool TakeAbandoned(const std::string& path);

  // The open file: written after Create, read after TakeAbandoned; -1 when there is none.
  int File() const { return file_; }
  // Adds `bytes` at the end of the file created; false (with errno set) when they cannot all be written.
  bool Write(std::string_view bytes) const;
  // What the file abandoned holds from where it was last read, when that is at most `limit` bytes.
  std::optional<std::string> Contents(std::size_t limit) const;

 private:
  void Release();

  int file_ = -1;
};

}  // namespace vxhost
