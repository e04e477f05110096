// The path a module names for a file below its folder: the folder as the host handed it, then the
// "/"-separated relative path with the system's separator (a backslash on Windows).
#pragma once

#include <filesystem>
#include <string>

inline std::string ModuleFile(const std::filesystem::path& folder, const std::string& relative) {
  return (folder / std::filesystem::path(relative).make_preferred()).string();
}
