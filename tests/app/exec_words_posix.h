// The argument and environment lists a test hands to exec when it starts the host program itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace vxhost {

// The null-ended pointers into `words` that exec takes; `words` must outlive them. A harness makes them
// before it forks, so that its child allocates nothing between fork and exec.
inline std::vector<char*> ExecList(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

// This process's environment variables ("NAME=value") that `keep` keeps, in their order.
template <typename Keep>
std::vector<std::string> EnvironmentKept(Keep keep) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (keep(std::string_view(*variable))) variables.emplace_back(*variable);
  }
  return variables;
}

}  // namespace vxhost
