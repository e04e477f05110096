#include "output_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "interrupt_cleanup.h"
#include "system_io.h"

namespace vxhost {

namespace fs = std::filesystem;

namespace {

std::string PreviousName(const std::string& path) { return path + ".previous-" + std::to_string(ProcessId()); }

}  // namespace

OutputFiles::~OutputFiles() {
  if (committed_) return;
  for (const std::string& path : temporaryPaths_) RemoveFileNow(path.c_str());
  ForgetTemporaryFiles(temporaryPaths_);
  for (auto it = createdFolders_.rbegin(); it != createdFolders_.rend(); ++it) {
    RemoveFolderNow(it->c_str());
    ForgetCreatedFolder(*it);
  }
}

AppError OutputFiles::CreateFolders(const std::string& folder) {
  // The root (/, or a drive such as C:\) is there: only the folders below it are made.
  fs::path partial = fs::path(folder).root_path();
  for (const fs::path& part : fs::path(folder).relative_path()) {
    partial /= part;
    std::error_code ec;
    if (fs::is_directory(partial, ec)) continue;
    if (fs::exists(partial, ec)) {
      return Fail(kExitOutput,
                  "cannot create the output folder '" + partial.string() + "': a file of that name is in the way");
    }
    if (!fs::create_directory(partial, ec) || ec) {
      if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
      return Fail(kExitOutput, "cannot create the output folder '" + partial.string() + "': " + ec.message());
    }
    createdFolders_.push_back(partial.string());
    AddCreatedFolder(partial.string());
  }
  return {};
}

AppError OutputFiles::Open(const std::string& path, FileSink& sink) {
  const fs::path target(path);
  if (target.has_parent_path()) {
    if (AppError e = CreateFolders(target.parent_path().string()); e.Failed()) return e;
  }
  std::error_code ec;
  if (fs::is_directory(target, ec)) return Fail(kExitOutput, "cannot write '" + path + "': it is a folder");
  const std::string temporary = path + ".partial-" + std::to_string(ProcessId());
  temporaryPaths_.push_back(temporary);
  AddTemporaryFile(temporary);
  finalPaths_.push_back(path);
  return sink.Open(temporary, path);
}

AppError OutputFiles::Stage(const std::string& path, const std::string& contents) {
  FileSink sink;
  if (AppError e = Open(path, sink); e.Failed()) return e;
  if (AppError e = sink.Write(contents); e.Failed()) return e;
  return sink.Close();
}

AppError OutputFiles::Commit() {
  const InterruptsHeld held;
  std::vector<bool> hadPrevious(finalPaths_.size(), false);
  auto takeBack = [&](std::size_t renamed) {
    for (std::size_t i = 0; i < renamed; ++i) {
      RemoveFileNow(finalPaths_[i].c_str());
      if (hadPrevious[i]) std::rename(PreviousName(finalPaths_[i]).c_str(), finalPaths_[i].c_str());
    }
  };
  for (std::size_t i = 0; i < finalPaths_.size(); ++i) {
    const std::string& path = finalPaths_[i];
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(path, ec))) {
      takeBack(i);
      return Fail(kExitOutput, "cannot write '" + path + "': it is a folder");
    }
    if (std::rename(path.c_str(), PreviousName(path).c_str()) == 0) {
      hadPrevious[i] = true;
    } else if (errno != ENOENT) {
      const std::string reason = std::strerror(errno);
      takeBack(i);
      return Fail(kExitOutput, "cannot replace '" + path + "': " + reason);
    }
    if (std::rename(temporaryPaths_[i].c_str(), path.c_str()) != 0) {
      const std::string reason = std::strerror(errno);
      if (hadPrevious[i]) std::rename(PreviousName(path).c_str(), path.c_str());
      takeBack(i);
      return Fail(kExitOutput, "cannot write '" + path + "': " + reason);
    }
  }
  for (std::size_t i = 0; i < finalPaths_.size(); ++i) {
    if (hadPrevious[i]) RemoveFileNow(PreviousName(finalPaths_[i]).c_str());
  }
  ForgetTemporaryFiles(temporaryPaths_);
  for (const std::string& folder : createdFolders_) ForgetCreatedFolder(folder);
  committed_ = true;
  return {};
}

}  // namespace vxhost
