/*
 * Helpers for tests that copy a folder while saves may still be going on in it, and that split an
 * argument string into words without starting a shell.
 */
#include "support/test_system.h"

#include <system_error>

namespace vxtest {

void CopyLiveFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  fs::create_directories(to);
  for (auto entry = fs::recursive_directory_iterator(from); entry != fs::recursive_directory_iterator(); ++entry) {
    const fs::path target = to / fs::relative(entry->path(), from);
    std::error_code error;
    // With an error code, an entry that has just vanished reads as not a directory instead of
    // throwing, and falls through to the copy, which tolerates a missing file.
    if (entry->is_directory(error)) {
      fs::create_directories(target);
      continue;
    }
    if (entry->path().filename().string().find(".saving-") != std::string::npos) continue;
    fs::copy_file(entry->path(), target, fs::copy_options::overwrite_existing, error);
    // A file gone between the listing and its copy was a save's temporary file, renamed in the meantime.
    if (error && error != std::errc::no_such_file_or_directory) {
      throw fs::filesystem_error("cannot copy", entry->path(), target, error);
    }
  }
}

std::vector<std::string> ShellWords(const std::string& arguments) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const char c = arguments[i];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    // Tracked apart from the text so that '' still yields an empty word.
    inWord = true;
    if (c == '\'' || c == '"') {
      const std::size_t end = arguments.find(c, i + 1);
      // An unclosed quote runs to the end of the string.
      const std::size_t stop = end == std::string::npos ? arguments.size() : end;
      word.append(arguments, i + 1, stop - i - 1);
      // Leaves i on the closing quote, which the loop then steps past; text right after it joins
      // the same word.
      i = stop;
    } else if (c == '\\' && i + 1 < arguments.size()) {
      word += arguments[++i];
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace vxtest
