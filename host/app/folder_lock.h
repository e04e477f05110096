// The lock of an output folder, held while a run commits into it: what the run checks there just before
// (whose files the names it takes are) still holds when its files take those names, since a run that
// commits there at the same time waits for it and then sees what it wrote. Where the folder's file
// system keeps no locks, the run goes on without one.
#pragma once

#include <string>

#include "system_io.h"

namespace vxhost {

class FolderLock {
 public:
  // Waits while another run holds the lock of `folder`, then holds it.
  explicit FolderLock(const std::string& folder) : lock_(LockFolder(folder)) {}
  ~FolderLock() { UnlockFolder(lock_); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  FolderLockHandle lock_;
};

}  // namespace vxhost
