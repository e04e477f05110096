#include "file_sink.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "host/allocator.h"
#include "system_io.h"

namespace vxhost {
namespace {

// Text shorter than this is gathered in the buffer; longer text goes straight to the file.
constexpr std::size_t kBufferBytes = 1 << 18;

// Under a resident memory budget, the file cache of a file being written holds at most two stretches of
// it: the one being written out and the one being written. A stretch is a sixty-fourth of the budget (so
// the two fit in the part of its margin kept for them, host::ResidentMarginBytes), within these bounds.
constexpr std::int64_t kLeastStretchBytes = std::int64_t{1} << 20;
constexpr std::int64_t kMostStretchBytes = std::int64_t{16} << 20;
constexpr std::uint64_t kStretchesPerBudget = 64;

// The disk blocks a large file is given ahead of its writing, at a time: one call of the file system for
// each stretch rather than its block allocation for each page. A file that never writes more than the
// buffer at once (an MTL, a small OBJ) reserves none.
constexpr std::int64_t kReservedAheadBytes = std::int64_t{64} << 20;

std::int64_t StretchBytes() {
  const std::uint64_t budget = host::ResidentMemoryBudget();
  if (budget == 0) return 0;
  return std::clamp(static_cast<std::int64_t>(std::min<std::uint64_t>(budget / kStretchesPerBudget, INT64_MAX)),
                    kLeastStretchBytes, kMostStretchBytes);
}

}  // namespace

FileSink::~FileSink() {
  if (fd_ >= 0) CloseFile(fd_);
}

AppError FileSink::Failed(const char* doing) const {
  return Fail(kExitOutput, std::string("cannot ") + doing + " '" + shownAs_ + "': " + std::strerror(errno));
}

AppError FileSink::Open(const std::string& path, const std::string& shownAs) {
  const int file = OpenFileToWrite(path);
  if (file < 0) {
    shownAs_ = shownAs;
    return Failed("write");
  }
  OpenOn(file, shownAs);
  return {};
}

void FileSink::OpenOn(int file, const std::string& shownAs) {
  shownAs_ = shownAs;
  fd_ = file;
  buffer_.reserve(kBufferBytes);
  stretchBytes_ = StretchBytes();
  // Only a file begun here: what a file held before, or another writer appends, is never cut.
  FileKind kind = FileKind::kOther;
  std::int64_t bytes = 0;
  reserving_ = DescribeOpenFile(file, kind, bytes) && kind == FileKind::kRegular && bytes == 0;
}

// The stretch written out before is waited for and dropped, and the one written since starts out.
void FileSink::LetGoOfWritten() {
  if (stretchBytes_ == 0 || written_ - writingOutTo_ < stretchBytes_) return;
  DropWrittenOut(fd_, writingOutFrom_, writingOutTo_ - writingOutFrom_);
  StartWritingOut(fd_, writingOutTo_, written_ - writingOutTo_);
  writingOutFrom_ = writingOutTo_;
  writingOutTo_ = written_;
}

AppError FileSink::WriteThrough(std::string_view text) {
  const auto end = written_ + static_cast<std::int64_t>(text.size());
  if (reserving_ && written_ > 0 && end > reservedTo_) {
    ReserveFileSpace(fd_, written_, end - written_ + kReservedAheadBytes);
    reservedTo_ = end + kReservedAheadBytes;
  }
  while (!text.empty()) {
    const std::int64_t written = WriteToFile(fd_, text.data(), text.size());
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return Failed("write");
    }
    text.remove_prefix(static_cast<std::size_t>(written));
    written_ += written;
  }
  LetGoOfWritten();
  return {};
}

AppError FileSink::Flush() {
  const AppError e = WriteThrough(buffer_);
  buffer_.clear();
  return e;
}

AppError FileSink::Write(std::string_view text) {
  if (buffer_.size() + text.size() <= kBufferBytes) {
    buffer_.append(text);
    return {};
  }
  if (AppError e = Flush(); e.Failed()) return e;
  if (text.size() < kBufferBytes) {
    buffer_.append(text);
    return {};
  }
  return WriteThrough(text);
}

AppError FileSink::Close() {
  if (fd_ < 0) return {};
  AppError e = Flush();
  const int fd = fd_;
  fd_ = -1;
  if (reservedTo_ > written_) GiveBackFileSpace(fd);
  if (!CloseFile(fd) && !e.Failed()) e = Failed("write");
  return e;
}

}  // namespace vxhost
