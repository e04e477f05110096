#include "support/test_system.h"

namespace vxtest {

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
    inWord = true;
    if (c == '\'' || c == '"') {
      const std::size_t end = arguments.find(c, i + 1);
      const std::size_t stop = end == std::string::npos ? arguments.size() : end;
      word.append(arguments, i + 1, stop - i - 1);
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
