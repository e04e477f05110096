// The lock of an output folder, held while a run checks that the names its files are to take are not
// another run's (derived_names.h): two runs check one after the other, so the second sees what the first
// staged. It is held again while a run renames its files into place (output_files.h), a few calls that
// leave the other run seeing its files all staged or all in place; not between, so a run stopped before
// its commit holds up no other.
// Where the folder's file system keeps no locks, the run goes on without one.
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
