#include "output_files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vxhost {

namespace fs = std::filesystem;

OutputFiles::~OutputFiles() {
  for (const std::string& path : temporaryPaths_) {
    std::error_code ignored;
    fs::remove(path, ignored);
  }
}

AppError OutputFiles::Stage(const std::string& path, const std::string& contents) {
  const fs::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec)
    return Fail(kExitOutput,
                "cannot create the output folder '" + target.parent_path().string() + "': " + ec.message());
  const std::string temporary = path + ".partial-" + std::to_string(::getpid());
  temporaryPaths_.push_back(temporary);
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out << contents;
  out.close();
  if (!out) return Fail(kExitOutput, "cannot write '" + path + "'");
  finalPaths_.push_back(path);
  return {};
}

AppError OutputFiles::Commit() {
  for (std::size_t i = 0; i < finalPaths_.size(); ++i) {
    std::error_code ec;
    fs::rename(temporaryPaths_[i], finalPaths_[i], ec);
    if (ec) {
      // Take back what was already renamed: the output is all or nothing.
      for (std::size_t done = 0; done < i; ++done) fs::remove(finalPaths_[done], ec);
      return Fail(kExitOutput, "cannot write '" + finalPaths_[i] + "': " + ec.message());
    }
  }
  temporaryPaths_.clear();
  return {};
}

}  // namespace vxhost
