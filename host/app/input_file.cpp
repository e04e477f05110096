/*
 * Reads a whole file or stream into memory under a byte limit, and makes text printable for
 * messages. The three public readers share ReadPath, which opens the source, and ReadOpenFile,
 * which checks its kind and runs the read loop. They differ in whether anything but a regular file
 * is accepted, and in whether passing the limit is a flag for the caller or an error. Readable
 * stands apart and touches no file.
 */
#include "input_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "system_io.h"

namespace vxhost {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The bytes read at the least in one step once a file holds more than it said it would.
constexpr std::size_t kLeastReadStep = std::size_t{1} << 16;

class FileDescriptor {
 public:
  // Takes ownership of `fd`; a negative one from a failed open is held too and never closed.
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) CloseFile(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// The length of the UTF-8 sequence starting at `text[i]`, or 0 when none starts there.
std::size_t Utf8Length(const std::string& text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // The lead byte's high bits give the length: 0xE2 gives 3, while 0x82, a continuation byte,
  // matches no pattern and gives 0.
  const std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
  // A sequence cut off by the end of the text counts as none, which also keeps the loop below
  // within the text.
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return 0;
  }
  return length;
}

enum class Streams { kRefused, kRead };

// A file that says it holds more than `maxBytes` is not read at all; of any other, no more than one byte
// past the limit is read.
AppError ReadOpenFile(int file, const std::string& path, const std::string& what, std::int64_t maxBytes,
                      Streams streams, std::string& text, bool& r_overLimit, bool& r_stream) {
  auto failure = [&](const std::string& reason) {
    return Fail(kExitInput, "cannot read " + what + " '" + path + "': " + reason);
  };
  r_overLimit = false;
  r_stream = false;
  text.clear();
  FileKind kind = FileKind::kOther;
  std::int64_t bytes = 0;
  if (!DescribeOpenFile(file, kind, bytes)) return failure(std::strerror(errno));
  if (kind == FileKind::kFolder) return failure("it is a folder");
  if (kind != FileKind::kRegular) {
    if (streams == Streams::kRefused) return failure("it is not a regular file");
    if (!WaitForDataWhenReading(file)) return failure(std::strerror(errno));
    r_stream = true;
  }
  // The buffer may grow to one byte past the limit: filling that byte proves the source too large,
  // while a source of exactly `maxBytes` still fits.
  const std::size_t pastLimit = static_cast<std::size_t>(maxBytes) + 1;
  if (bytes > maxBytes) {
    r_overLimit = true;
    return {};
  }
  // Room for one byte more than the file says it holds, so that a file of that size ends in the first read.
  text.resize(std::min(static_cast<std::size_t>(std::max<std::int64_t>(bytes, 0)) + 1, pastLimit));
  std::size_t done = 0;
  for (;;) {
    if (done == text.size()) {
      if (done == pastLimit) {
        text = std::string();
        r_overLimit = true;
        return {};
      }
      // A source that reports 0 bytes starts with room for 1, then grows to 65536, 131072 and so
      // on, doubling up to the cap.
      text.resize(std::min(std::max(2 * done, kLeastReadStep), pastLimit));
    }
    const std::int64_t got = ReadFromFile(file, text.data() + done, text.size() - done);
    if (got < 0) return failure(std::strerror(errno));
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  // Cuts off the spare room that was never filled.
  text.resize(done);
  return {};
}

AppError ReadPath(const std::string& path, const std::string& what, std::int64_t maxBytes, Streams streams,
                  std::string& text, bool& r_overLimit, bool& r_stream) {
  // Reset here as well as in ReadOpenFile, since a failed open returns before that is reached.
  r_overLimit = false;
  r_stream = false;
  text.clear();
  // Where streams are refused, this name is opened as an ordinary path. Standard input is passed
  // on without a FileDescriptor, so it is not closed here.
  if (streams == Streams::kRead && path == kStandardInputName) {
    return ReadOpenFile(StandardInput(), path, what, maxBytes, streams, text, r_overLimit, r_stream);
  }
  // Not blocking: opening a pipe must not wait for a writer.
  const FileDescriptor file(OpenFileToRead(path));
  if (file.Get() < 0) return Fail(kExitInput, "cannot read " + what + " '" + path + "': " + std::strerror(errno));
  return ReadOpenFile(file.Get(), path, what, maxBytes, streams, text, r_overLimit, r_stream);
}

AppError ReadWhole(const std::string& path, const std::string& what, std::int64_t maxBytes, Streams streams,
                   std::string& text, bool& r_stream) {
  bool overLimit = false;
  if (AppError e = ReadPath(path, what, maxBytes, streams, text, overLimit, r_stream); e.Failed()) return e;
  if (overLimit) {
    return Fail(kExitInput, "cannot read " + what + " '" + path + "': it is larger than the limit of " +
                                std::to_string(maxBytes >> 20) + " MB");
  }
  // Cut after the limit was checked, so the mark's three bytes count towards it. ReadInputBytes
  // bypasses this function and hands the bytes over unchanged.
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return {};
}

}  // namespace

AppError ReadInputBytes(const std::string& path, const std::string& what, std::int64_t maxBytes, std::string& r_bytes,
                        bool& r_overLimit) {
  bool stream = false;
  return ReadPath(path, what, maxBytes, Streams::kRefused, r_bytes, r_overLimit, stream);
}

AppError ReadInputFile(const std::string& path, const std::string& what, std::int64_t maxBytes, std::string& text) {
  bool stream = false;
  return ReadWhole(path, what, maxBytes, Streams::kRefused, text, stream);
}

AppError ReadInputStream(const std::string& path, const std::string& what, std::int64_t maxBytes, std::string& text,
                         bool& r_stream) {
  return ReadWhole(path, what, maxBytes, Streams::kRead, text, r_stream);
}

std::string Readable(const std::string& text, std::size_t maxChars) {
  std::string shown;
  std::size_t chars = 0;
  // `chars` counts characters, not bytes, and an escape counts as one: with `maxChars` 3, "abcd"
  // gives "abc..." but "abc" comes back whole, as the loop ends first.
  for (std::size_t i = 0; i < text.size(); ++chars) {
    if (chars == maxChars) return shown + "...";
    const char c = text[i];
    const std::size_t length = Utf8Length(text, i);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\r') {
      // A byte that starts no valid sequence is escaped alone and the scan resumes at the next
      // byte, so a text ending in a cut-off E2 82 shows \xE2\x82.
      shown += "\\r";
    } else if (length == 0 || (length == 1 && (static_cast<unsigned char>(c) < 0x20 || c == 0x7F))) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
      shown += escape;
    } else {
      shown.append(text, i, length);
      i += length;
      continue;
    }
    ++i;
  }
  return shown;
}

}  // namespace vxhost
