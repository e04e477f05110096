#include "file_sink.h"

#include <cerrno>
#include <cstring>

#include "system_io.h"

namespace vxhost {
namespace {

// Text shorter than this is gathered in the buffer; longer text goes straight to the file.
constexpr std::size_t kBufferBytes = 1 << 18;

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
}

AppError FileSink::WriteThrough(std::string_view text) {
  while (!text.empty()) {
    const std::int64_t written = WriteToFile(fd_, text.data(), text.size());
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return Failed("write");
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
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
  if (!CloseFile(fd) && !e.Failed()) e = Failed("write");
  return e;
}

}  // namespace vxhost
