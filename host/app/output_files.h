// Writing output files all or nothing: each file is written under a temporary name next to its final
// place, and only when every file is written are they renamed into place. Files not committed are
// removed, so a failure leaves no partial output.
#pragma once

#include <string>
#include <vector>

#include "app_error.h"

namespace vxhost {

class OutputFiles {
 public:
  OutputFiles() = default;
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;
  // Removes the temporary files of anything not committed.
  ~OutputFiles();

  // Writes `contents` to a temporary file beside `path`, creating the folder when it is missing.
  AppError Stage(const std::string& path, const std::string& contents);
  // Renames every staged file to its final name.
  AppError Commit();

  const std::vector<std::string>& FinalPaths() const { return finalPaths_; }

 private:
  std::vector<std::string> finalPaths_;
  std::vector<std::string> temporaryPaths_;
};

}  // namespace vxhost
