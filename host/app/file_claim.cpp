#include "file_claim.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "system_io.h"

namespace vxhost {
namespace {

// A run that finds a file it would claim held tries again for a while: another run looking at its
// leftovers holds a claim only while it judges or removes the file.
constexpr int kClaimAttempts = 100;
constexpr std::chrono::milliseconds kClaimRetryWait{2};

// Whether the last ClaimFile failed because the file system keeps no locks: a run there goes on with its
// files unclaimed, and no run there can prove a file abandoned.
bool LocksUnsupported() { return errno == ENOLCK || errno == EOPNOTSUPP; }

// Whether the open `file` is still the file at `path`: another run may have removed what was opened.
bool StillAt(int file, const std::string& path) {
  FileIdentity open;
  FileIdentity named;
  return IdentifyOpenFile(file, open) && IdentifyFile(path, named) && open == named;
}

}  // namespace

FileClaim::FileClaim(FileClaim&& other) noexcept : file_(std::exchange(other.file_, -1)) {}

FileClaim& FileClaim::operator=(FileClaim&& other) noexcept {
  if (this != &other) {
    Release();
    file_ = std::exchange(other.file_, -1);
  }
  return *this;
}

FileClaim::~FileClaim() { Release(); }

void FileClaim::Release() {
  if (file_ >= 0) CloseFile(file_);
  file_ = -1;
}

AppError FileClaim::Take(const std::string& path, const std::string& shownAs) {
  Release();
  for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
    const int file = ClaimFile(path, true);
    if (file >= 0 && StillAt(file, path)) {
      file_ = file;
      return {};
    }
    if (file >= 0) {
      CloseFile(file);  // removed as abandoned between the open and the lock: made again
      continue;
    }
    if (LocksUnsupported()) return {};
    if (errno != EWOULDBLOCK) return Fail(kExitOutput, "cannot write '" + shownAs + "': " + std::strerror(errno));
    std::this_thread::sleep_for(kClaimRetryWait);
  }
  return Fail(kExitOutput, "cannot write '" + shownAs + "': another run holds its temporary file '" + path + "'");
}

bool FileClaim::TakeAbandoned(const std::string& path) {
  Release();
  const int file = ClaimFile(path, false);
  if (file < 0) return false;
  if (!StillAt(file, path)) {
    CloseFile(file);
    return false;
  }
  file_ = file;
  return true;
}

bool IsClaimed(const std::string& path) {
  const int file = ClaimFile(path, false);
  if (file < 0) return errno != ENOENT;  // held, or it cannot be told
  CloseFile(file);
  return false;
}

}  // namespace vxhost
