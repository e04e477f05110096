// The files the host program makes for itself beside its output while it runs: its temporary files
// (".vxhost-TOKEN.new"), the earlier files it moves aside while it commits (".old") and its journals
// (".journal"). None is left once a run has ended, however it ended, and the next run has looked.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vxhost {

inline bool IsOwnFileName(const std::string& name) { return name.starts_with(".vxhost-"); }

inline bool IsTemporaryFileName(const std::string& name) { return IsOwnFileName(name) && name.ends_with(".new"); }

// The program's own files in `folder` and below, by their paths relative to it.
inline std::vector<std::string> OwnFilesBelow(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsOwnFileName(it->path().filename().string())) {
      found.push_back(it->path().lexically_relative(folder).generic_string());
    }
  }
  return found;
}

// Whether a temporary file of the program is in `folder` or below.
inline bool HasTemporaryFile(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsTemporaryFileName(it->path().filename().string())) return true;
  }
  return false;
}

// Every entry in `folder` and below by its path relative to it (links not followed): a file as its
// contents, a link as "-> TARGET", a folder as "folder".
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> contents;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().lexically_relative(folder).generic_string();
    if (it->is_symlink(ec)) {
      contents[name] = "-> " + fs::read_symlink(it->path(), ec).string();
    } else if (it->is_directory(ec)) {
      contents[name] = "folder";
    } else {
      std::ifstream in(it->path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      contents[name] = text.str();
    }
  }
  return contents;
}

}  // namespace vxhost
