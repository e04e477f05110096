#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "system_files.h"

namespace host {
namespace {

// Why what stands at a path of `status` is no file to open: a folder, or another kind than a regular file;
// empty when it is one, or nothing stands there.
std::string NotAFile(const std::filesystem::file_status& status) {
  if (std::filesystem::is_directory(status)) return "it is a folder";
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return "it is not a regular file";
  return {};
}

}  // namespace

// The system has no pipes or devices among the files of a folder; a folder or a device name is refused
// by its kind before it is opened.
std::FILE* OpenRegularFile(const std::string& path, bool forWriting, std::string& r_reason) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (r_reason = NotAFile(status); !r_reason.empty()) return nullptr;
  if (!fs::exists(status) && !forWriting) {
    r_reason = fs::is_symlink(fs::symlink_status(path, ec)) ? "it is a link to nothing" : "there is no such file";
    return nullptr;
  }
  std::FILE* file = std::fopen(path.c_str(), forWriting ? "wb" : "rb");
  if (file == nullptr) r_reason = std::strerror(errno);
  return file;
}

std::int64_t OpenFileLength(std::FILE* file) { return _filelengthi64(_fileno(file)); }

bool OpenFileToSave(const std::string& path, SavingFile& r_saving, std::string& r_reason) {
  namespace fs = std::filesystem;
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (r_reason = NotAFile(status); !r_reason.empty()) return false;
  r_saving.target = fs::exists(status) ? fs::canonical(path, ec).string() : path;
  if (ec) r_saving.target = path;
  const fs::path folder = fs::path(r_saving.target).parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    r_reason = "its folder does not exist";
    return false;
  }
  for (;;) {
    r_saving.temporary = r_saving.target + ".saving-" + std::to_string(_getpid()) + "-" + std::to_string(counter++);
    const int fd = _open(r_saving.temporary.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd >= 0) {
      r_saving.file = _fdopen(fd, "wb");
      if (r_saving.file != nullptr) return true;
      _close(fd);
      std::remove(r_saving.temporary.c_str());
      break;
    }
    if (errno != EEXIST) break;
  }
  r_reason = "its folder takes no new file: " + std::string(std::strerror(errno));
  return false;
}

bool PutSavedFileInPlace(const SavingFile& saving, std::string& r_reason) {
  std::error_code ec;
  std::filesystem::rename(saving.temporary, saving.target, ec);
  if (ec) r_reason = ec.message();
  return !ec;
}

}  // namespace host
