// The files a run claims for as long as it lives: its temporary output files, its commit journal and the
// lock file of its scratch plug-in folder. A claim is the system's lock on the file (ClaimFile), so a
// run in another process-id namespace, whose process ids mean nothing here, is seen to live all the
// same; a file a run left is taken for abandoned only once no one holds its claim.
#pragma once

#include <string>

#include "app_error.h"

namespace vxhost {

class FileClaim {
 public:
  FileClaim() = default;
  FileClaim(FileClaim&& other) noexcept;
  FileClaim& operator=(FileClaim&& other) noexcept;
  // Lets the claim go; the file stays.
  ~FileClaim();

  // Creates `path`, or takes over the file there when no one holds it, and claims it (where the file
  // system keeps locks); exit 5 saying that another run writes `shownAs` when someone holds it.
  AppError Take(const std::string& path, const std::string& shownAs);
  // Claims the file at `path` when it is there and no one holds it: what its maker left, free to remove.
  bool TakeAbandoned(const std::string& path);

 private:
  void Release();

  int file_ = -1;
};

// Whether someone, this run too, holds the claim of the file at `path`, or (where it cannot be told, as
// on a file system without locks) may hold it; false when there is no such file.
bool IsClaimed(const std::string& path);

}  // namespace vxhost
