// Files: paths (Filename), the host's file object (BaseFile) with typed little- or big-endian reads and
// writes, and the file dialog. Failures are results; a test can make opens, writes or allocations fail and
// script the file dialog's answers.
//
// This host writes a boolean as one byte (1 or 0); a read takes any non-zero byte as true.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// Bytes of one boolean record of BaseFile.
constexpr std::int32_t HOST_FILE_BOOL_BYTES = 1;

// Open modes.
constexpr std::int32_t HOST_FILE_READ = 1;
constexpr std::int32_t HOST_FILE_WRITE = 2;
// Error-dialog modes: none; every error of the file; every error but a failure to open.
constexpr std::int32_t HOST_FILE_ERROR_SILENT = 0;
constexpr std::int32_t HOST_FILE_ERROR_DIALOG = 1;
constexpr std::int32_t HOST_FILE_ERROR_DIALOG_NOT_OPEN = 2;
// Byte orders.
constexpr std::int32_t HOST_BYTE_ORDER_MOTOROLA = 1;
constexpr std::int32_t HOST_BYTE_ORDER_INTEL = 2;

// A four-character code such as 'C4DC', first character in the highest byte.
constexpr std::uint32_t FourCharCode(const char (&code)[5]) {
  return (std::uint32_t(std::uint8_t(code[0])) << 24) | (std::uint32_t(std::uint8_t(code[1])) << 16) |
         (std::uint32_t(std::uint8_t(code[2])) << 8) | std::uint32_t(std::uint8_t(code[3]));
}

// Paths join with the system's separator and split at any it reads: on Windows the backslash joins and
// either slash splits, elsewhere the forward slash does both.
inline constexpr char kPathJoinSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
inline constexpr const char* kPathSeparators = kPathJoinSeparator == '\\' ? "\\/" : "/";

// A path. Joining adds one component; the file part is the last component exactly as it stands.
class Filename {
 public:
  Filename() = default;
  explicit Filename(std::string path) : path_(std::move(path)) {}

  const std::string& GetString() const { return path_; }
  bool IsEmpty() const { return path_.empty(); }
  // This path with `component` appended as one more component.
  Filename operator+(const std::string& component) const;
  // The folder part (everything before the last component), and the last component.
  Filename GetDirectory() const;
  std::string GetFile() const;
  void SetDirectory(const Filename& folder);
  void SetFile(const std::string& file);
  bool operator==(const Filename&) const = default;

 private:
  std::string path_;
};

// True when a regular file exists at `path`.
bool FileExists(const Filename& path);

class BaseFile {
 public:
  // A new file object; nullptr when the host has no memory (or a test forces failure).
  static std::unique_ptr<BaseFile> Alloc();
  ~BaseFile();
  BaseFile(const BaseFile&) = delete;
  BaseFile& operator=(const BaseFile&) = delete;

  // Opens `path` for reading or writing. The type and creator codes are accepted and not written. Only a
  // regular file opens, and the open never waits (a pipe with nothing at its other end is refused, not
  // waited for). A write goes to a new file beside `path` that replaces the file at `path` when it is
  // closed, and only when every write and the close succeeded: until then, and after any failure, the old
  // file (or none) is where it was. False when the file cannot be opened; OpenFailure then says why.
  bool Open(const Filename& path, std::int32_t mode, std::int32_t errorMode, std::int32_t byteOrder, std::uint32_t type,
            std::uint32_t creator);
  // Closes the file (a file written: puts it in place, see Open); false when it was not open, or when a
  // file written could not be saved whole (reported in the error dialog in the modes that ask for it).
  bool Close();
  bool IsOpen() const { return file_ != nullptr; }
  // Why the last Open failed, in words ("there is no such file", "it is a folder", ...); empty after an
  // open that succeeded.
  const std::string& OpenFailure() const { return openFailure_; }

  // Typed writes in the byte order chosen at open. False when the file is not open for writing or the
  // bytes could not be written; a failed write is reported in the error dialog in the modes that ask for it.
  bool WriteBool(bool value);
  bool WriteInt32(std::int32_t value);
  bool WriteFloat32(float value);
  bool WriteBytes(const void* data, std::size_t count);
  // Typed reads. False (the value unchanged) when the file is not open for reading or ends first.
  bool ReadBool(bool& value);
  bool ReadInt32(std::int32_t& value);
  bool ReadFloat32(float& value);
  bool ReadBytes(void* data, std::size_t count);

  // The read or write position and the open file's length in bytes; -1 when not open.
  std::int64_t GetPosition() const;
  std::int64_t GetLength() const;

 private:
  BaseFile() = default;
  bool Write(const void* data, std::size_t count);
  bool Read(void* data, std::size_t count);
  void ReportError(const std::string& what);

  bool CloseWritten();

  std::FILE* file_ = nullptr;
  std::string path_;
  std::string temporaryPath_;  // where a write goes until the file is closed
  std::string targetPath_;     // the file a write replaces: `path_`, or the file a link there leads to
  std::string writeFailure_;   // why a write failed; empty while every write succeeded
  std::string openFailure_;
  std::int32_t mode_ = 0;
  std::int32_t errorMode_ = HOST_FILE_ERROR_SILENT;
  std::int32_t byteOrder_ = HOST_BYTE_ORDER_INTEL;
};

// The error dialog of file errors: every text the host showed.
std::vector<std::string> FileErrorDialogs();

// Every open that failed and every file written that could not be saved whole, whatever its error mode,
// with the system's reason, so that a front end can say why a file a module asked for was not read or
// written.
struct FileFailure {
  std::string path;
  std::string reason;
};
std::vector<FileFailure> FailedFiles();

// Failure injection, for tests. The counts clear with 0, the write limit with a negative value.
// The next `count` BaseFile::Alloc calls give nullptr.
void FailNextFileAllocations(int count);
// The next `count` opens fail.
void FailNextFileOpens(int count);
// A file open for writing takes at most `bytes` bytes; later writes fail (a full disk).
void LimitFileWrites(std::int64_t bytes);
// Clears every injected failure and the error dialog log.
void ResetFileFaults();

// The file dialog.
constexpr std::int32_t HOST_FILE_DIALOG_LOAD = 0;
constexpr std::int32_t HOST_FILE_DIALOG_SAVE = 1;
struct FileDialogRequest {
  std::int32_t mode = HOST_FILE_DIALOG_LOAD;
  std::string title;
  Filename proposed;
};
// Shows the dialog with `path` as the proposal. Headless, the answer is the next scripted one: a path is
// written into `path` and true returned; a cancel (or no script at all) returns false.
bool FileSelect(Filename& path, std::int32_t mode, const std::string& title);
// Scripts the next answer: a path, or std::nullopt for a cancel.
void ScriptFileDialog(std::optional<std::string> answer);
std::vector<FileDialogRequest> FileDialogRequests();
void ResetFileDialog();

}  // namespace host
