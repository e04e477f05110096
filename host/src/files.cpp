/*
 * Reads and writes binary files over C stdio, records failures and dialogs, and lets a test script
 * both. Open chooses a plain read or a save that goes to a temporary file; Close flushes that file
 * and moves it to its target only if no write failed. The typed calls convert byte order and go
 * through Read or Write, which refuse a file opened in the other mode. The fault counters, write
 * limit and scripted answers are process-wide and are accessed under gMutex.
 */
#include "host/files.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "recorded_list.h"
#include "system_files.h"

namespace host {
namespace {

std::mutex gMutex;
int gFailAllocations = 0;
int gFailOpens = 0;
// Negative means no limit; otherwise the highest file position a write may end at.
std::int64_t gWriteLimit = -1;
RecordedList<std::string> gErrorDialogs;
RecordedList<FileFailure> gFailedFiles;
// An entry without a value stands for a cancelled dialog.
std::deque<std::optional<std::string>> gDialogScript;
RecordedList<FileDialogRequest> gDialogRequests;

bool TakeFailure(int& counter) {
  // gMutex is not recursive, so a caller must not hold it already.
  std::lock_guard lock(gMutex);
  if (counter <= 0) return false;
  --counter;
  return true;
}

// Reverses `count` bytes in place when the file's order differs from this machine's.
void ToFileOrder(unsigned char* bytes, std::size_t count, std::int32_t byteOrder) {
  // Reversing twice restores the input, so reads and writes share this function. On a
  // little-endian machine the Int32 value 1 is 01 00 00 00 and becomes 00 00 00 01 for a
  // Motorola-order file.
  const bool fileLittle = byteOrder != HOST_BYTE_ORDER_MOTOROLA;
  const bool hostLittle = std::endian::native == std::endian::little;
  if (fileLittle != hostLittle) {
    for (std::size_t i = 0; i < count / 2; ++i) std::swap(bytes[i], bytes[count - 1 - i]);
  }
}

}  // namespace

Filename Filename::operator+(const std::string& component) const {
  // Joining with a separator here would turn a relative name into one below the root.
  if (path_.empty()) return Filename(component);
  if (std::string_view(kPathSeparators).find(path_.back()) != std::string_view::npos) return Filename(path_ + component);
  return Filename(path_ + kPathJoinSeparator + component);
}

Filename Filename::GetDirectory() const {
  const std::size_t slash = path_.find_last_of(kPathSeparators);
  if (slash == std::string::npos) return Filename();
  // A root keeps its separator: "/" alone, or a drive's "C:\" where drive letters exist.
  const bool root = slash == 0 || (kPathJoinSeparator == '\\' && path_[slash - 1] == ':');
  // "/a/b" gives "/a", while "/a" has its slash at 0 and gives "/" rather than an empty path.
  return Filename(path_.substr(0, root ? slash + 1 : slash));
}

std::string Filename::GetFile() const {
  const std::size_t slash = path_.find_last_of(kPathSeparators);
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

void Filename::SetDirectory(const Filename& folder) { *this = folder + GetFile(); }

void Filename::SetFile(const std::string& file) { *this = GetDirectory() + file; }

bool FileExists(const Filename& path) {
  std::error_code ec;
  // The error_code overload answers false on a failed lookup instead of throwing; a directory is
  // false too.
  return std::filesystem::is_regular_file(path.GetString(), ec);
}

std::unique_ptr<BaseFile> BaseFile::Alloc() {
  if (TakeFailure(gFailAllocations)) return nullptr;
  return std::unique_ptr<BaseFile>(new BaseFile());
}

// A written file still open here is finished as usual, but the result is dropped; call Close first
// to learn it.
BaseFile::~BaseFile() { Close(); }

bool BaseFile::Open(const Filename& path, std::int32_t mode, std::int32_t errorMode, std::int32_t byteOrder,
                    std::uint32_t, std::uint32_t) {
  // Must come before the fields change: finishing an earlier save still needs its mode, paths and
  // error mode.
  Close();
  path_ = path.GetString();
  mode_ = mode;
  errorMode_ = errorMode;
  byteOrder_ = byteOrder;
  openFailure_.clear();
  if (mode != HOST_FILE_WRITE && mode != HOST_FILE_READ) {
    openFailure_ = "no such open mode";
  } else if (path_.empty()) {
    // Checked before TakeFailure, so a call with a bad mode or an empty path does not use up a
    // scripted failure.
    openFailure_ = "no file is named";
  } else if (TakeFailure(gFailOpens)) {
    openFailure_ = "the host refused to open it";
  } else if (mode == HOST_FILE_READ) {
    file_ = OpenRegularFile(path_, false, openFailure_);
  } else if (SavingFile saving; OpenFileToSave(path_, saving, openFailure_)) {
    file_ = saving.file;
    temporaryPath_ = saving.temporary;
    targetPath_ = saving.target;
    // A reason left from an earlier file would make CloseWritten discard this one.
    writeFailure_.clear();
  }
  // The failure is listed in any error mode, but the dialog needs HOST_FILE_ERROR_DIALOG;
  // ReportError alone would hold back only in silent mode.
  if (file_ == nullptr) gFailedFiles.Add({path_, openFailure_});
  if (file_ == nullptr && errorMode == HOST_FILE_ERROR_DIALOG) ReportError("cannot open");
  return file_ != nullptr;
}

bool BaseFile::Close() {
  // Closing twice is harmless, but the second call answers false.
  if (file_ == nullptr) return false;
  if (mode_ == HOST_FILE_WRITE) return CloseWritten();
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return closed;
}

bool BaseFile::CloseWritten() {
  const bool failedBefore = !writeFailure_.empty();  // and reported when it failed
  // errno is saved at once because fclose may overwrite it. The file is closed even after a failed
  // flush, and the first error is the one kept.
  int closeError = std::fflush(file_) == 0 ? 0 : errno;
  if (std::fclose(file_) != 0 && closeError == 0) closeError = errno;
  file_ = nullptr;
  if (!failedBefore && closeError != 0) writeFailure_ = std::strerror(closeError);
  // The move is tried only when nothing has failed; one failed Write is enough to give up the
  // whole save.
  if (writeFailure_.empty() && PutSavedFileInPlace({nullptr, temporaryPath_, targetPath_}, writeFailure_)) return true;
  std::remove(temporaryPath_.c_str());
  // Write has already reported an earlier failure, so a second dialog is avoided.
  if (!failedBefore) ReportError("cannot write");
  gFailedFiles.Add({path_, writeFailure_});
  return false;
}

void BaseFile::ReportError(const std::string& what) {
  if (errorMode_ == HOST_FILE_ERROR_SILENT) return;
  gErrorDialogs.Add(path_ + ": " + what);
}

bool BaseFile::Write(const void* data, std::size_t count) {
  if (file_ == nullptr || mode_ != HOST_FILE_WRITE) return false;
  bool allowed = true;
  {
    std::lock_guard lock(gMutex);
    // Tests where the write would end: with a limit of 10 and the position at 8, 2 bytes pass and
    // 3 are refused before any is written.
    if (gWriteLimit >= 0) allowed = std::ftell(file_) + static_cast<std::int64_t>(count) <= gWriteLimit;
  }
  if (!allowed || std::fwrite(data, 1, count, file_) != count) {
    // Keeps the first reason; a non-empty writeFailure_ also tells CloseWritten to drop the file.
    if (writeFailure_.empty()) writeFailure_ = allowed ? std::strerror(errno) : "the disk is full";
    ReportError("cannot write");
    return false;
  }
  return true;
}

bool BaseFile::Read(void* data, std::size_t count) {
  if (file_ == nullptr || mode_ != HOST_FILE_READ) return false;
  const long start = std::ftell(file_);
  if (std::fread(data, 1, count, file_) == count) return true;
  // A short read goes back to where it began, so the caller can try something else from the same
  // position.
  std::fseek(file_, start, SEEK_SET);
  ReportError("cannot read");
  return false;
}

bool BaseFile::WriteBool(bool value) {
  const unsigned char byte = value ? 1 : 0;
  return Write(&byte, HOST_FILE_BOOL_BYTES);
}

bool BaseFile::WriteInt32(std::int32_t value) {
  unsigned char bytes[4];
  std::memcpy(bytes, &value, 4);
  ToFileOrder(bytes, 4, byteOrder_);
  return Write(bytes, 4);
}

bool BaseFile::WriteFloat32(float value) {
  unsigned char bytes[4];
  std::memcpy(bytes, &value, 4);
  ToFileOrder(bytes, 4, byteOrder_);
  return Write(bytes, 4);
}

bool BaseFile::WriteBytes(const void* data, std::size_t count) { return Write(data, count); }

bool BaseFile::ReadBool(bool& value) {
  unsigned char byte = 0;
  if (!Read(&byte, HOST_FILE_BOOL_BYTES)) return false;
  // Any nonzero byte counts as true; a failed read leaves the caller's value unchanged.
  value = byte != 0;
  return true;
}

bool BaseFile::ReadInt32(std::int32_t& value) {
  unsigned char bytes[4];
  if (!Read(bytes, 4)) return false;
  ToFileOrder(bytes, 4, byteOrder_);
  std::memcpy(&value, bytes, 4);
  return true;
}

bool BaseFile::ReadFloat32(float& value) {
  unsigned char bytes[4];
  if (!Read(bytes, 4)) return false;
  ToFileOrder(bytes, 4, byteOrder_);
  std::memcpy(&value, bytes, 4);
  return true;
}

bool BaseFile::ReadBytes(void* data, std::size_t count) { return Read(data, count); }

std::int64_t BaseFile::GetPosition() const { return file_ != nullptr ? std::ftell(file_) : -1; }

std::int64_t BaseFile::GetLength() const {
  if (file_ == nullptr) return -1;
  // Pushes out bytes still in the stdio buffer, so that the length asked for next can include
  // them.
  std::fflush(file_);
  return OpenFileLength(file_);
}

std::vector<std::string> FileErrorDialogs() { return gErrorDialogs.Copy(); }

std::vector<FileFailure> FailedFiles() { return gFailedFiles.Copy(); }

void FailNextFileAllocations(int count) {
  std::lock_guard lock(gMutex);
  gFailAllocations = count;
}

void FailNextFileOpens(int count) {
  std::lock_guard lock(gMutex);
  gFailOpens = count;
}

void LimitFileWrites(std::int64_t bytes) {
  std::lock_guard lock(gMutex);
  gWriteLimit = bytes >= 0 ? bytes : -1;
}

void ResetFileFaults() {
  // Scripted dialog answers and recorded requests stay; ResetFileDialog clears those.
  std::lock_guard lock(gMutex);
  gFailAllocations = 0;
  gFailOpens = 0;
  gWriteLimit = -1;
  gErrorDialogs.Clear();
  gFailedFiles.Clear();
}

bool FileSelect(Filename& path, std::int32_t mode, const std::string& title) {
  // Recorded before the answer is known, so cancelled dialogs are listed too, with the path as it
  // was on entry.
  gDialogRequests.Add({mode, title, path});
  std::optional<std::string> answer;
  {
    std::lock_guard lock(gMutex);
    if (!gDialogScript.empty()) {
      answer = gDialogScript.front();
      gDialogScript.pop_front();
    }
  }
  // An empty script and a scripted cancel end alike, with `path` untouched.
  if (!answer) return false;
  path = Filename(*answer);
  return true;
}

void ScriptFileDialog(std::optional<std::string> answer) {
  std::lock_guard lock(gMutex);
  gDialogScript.push_back(std::move(answer));
}

std::vector<FileDialogRequest> FileDialogRequests() { return gDialogRequests.Copy(); }

void ResetFileDialog() {
  {
    std::lock_guard lock(gMutex);
    gDialogScript.clear();
  }
  gDialogRequests.Clear();
}

}  // namespace host
