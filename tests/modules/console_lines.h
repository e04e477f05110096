// The console lines a build printed, searched by their text.
#pragma once

#include <string>
#include <vector>

#include "host/console.h"

namespace verdanix::testing {

// The console lines that contain `text`.
inline std::vector<std::string> LinesWith(const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& line : host::ConsoleLines()) {
    if (line.find(text) != std::string::npos) found.push_back(line);
  }
  return found;
}

}  // namespace verdanix::testing
