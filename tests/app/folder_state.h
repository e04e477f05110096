// Everything in a folder, below it too, as a map a test compares before and after a run: each file's
// bytes, each link's target (links are not followed), each folder as such.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "program_runner.h"

namespace vxhost {

using FolderState = std::map<std::string, std::string>;

inline FolderState StateOf(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  FolderState state;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).generic_string();
    if (entry.is_symlink()) {
      state[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      state[name] = "folder";
    } else {
      state[name] = "file " + ReadWholeFile(entry.path());
    }
  }
  return state;
}

// What differs from `before` in `after`: "+NAME" for an entry added, "-NAME" for one removed, "~NAME"
// for one changed.
inline std::set<std::string> ChangesOf(const FolderState& before, const FolderState& after) {
  std::set<std::string> changes;
  for (const auto& [name, what] : before) {
    const auto it = after.find(name);
    if (it == after.end()) {
      changes.insert("-" + name);
    } else if (it->second != what) {
      changes.insert("~" + name);
    }
  }
  for (const auto& [name, what] : after) {
    if (!before.contains(name)) changes.insert("+" + name);
  }
  return changes;
}

}  // namespace vxhost
