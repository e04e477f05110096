#include "file_claim.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "owned_files.h"
#include "system_io.h"

namespace vxhost {
namespace {

// A run that finds the file it has just created held tries again for a while: another run looking at its
// leftovers holds a claim only while it reads the file (and, finding it no file of an ended run, lets go).
constexpr int kClaimAttempts = 100;
constexpr std::chrono::milliseconds kClaimRetryWait{2};

// Whether the last LockOpenFile failed because the file system keeps no locks: a run there goes on with
// its files unclaimed, and no run there can prove a file abandoned.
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

AppError FileClaim::Create(const std::string& path, const std::string& shownAs) {
  Release();
  const int file = CreateNewFile(path, NewFileAccess::kOwnerOnly);
  if (file < 0) return Fail(kExitOutput, "cannot write '" + shownAs + "': " + std::strerror(errno));
  for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
    if (LockOpenFile(file) || LocksUnsupported()) {
      file_ = file;
      return {};
    }
    if (errno != EWOULDBLOCK) break;
    std::this_thread::sleep_for(kClaimRetryWait);
  }
  const std::string reason = errno == EWOULDBLOCK ? "another run holds its lock" : std::strerror(errno);
  CloseFile(file);
  RemoveFileNow(path.c_str());
  return Fail(kExitOutput, "cannot write '" + shownAs + "': " + reason);
}

bool FileClaim::TakeAbandoned(const std::string& path) {
  Release();
  const int file = OpenToInspect(path);
  if (file < 0) return false;
  const EntryFacts facts = InspectOpenFile(file);
  if (facts.kind != EntryKind::kRegular || !facts.ownedByRunningUser || !LockOpenFile(file) || !StillAt(file, path)) {
    CloseFile(file);
    return false;
  }
  file_ = file;
  return true;
}

bool FileClaim::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const std::int64_t written = WriteToFile(file_, bytes.data(), bytes.size());
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::optional<std::string> FileClaim::Contents(std::size_t limit) const {
  std::string text;
  char chunk[1 << 14];
  for (;;) {
    const std::int64_t got = ReadFromFile(file_, chunk, sizeof chunk);
    if (got < 0) return std::nullopt;
    if (got == 0) return text;
    text.append(chunk, static_cast<std::size_t>(got));
    if (text.size() > limit) return std::nullopt;
  }
}

}  // namespace vxhost
