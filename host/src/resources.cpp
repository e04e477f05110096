#include "host/resources.h"

#include <charconv>
#include <fstream>

namespace host {

bool StringTable::Load(const std::string& path) {
  strings_.clear();
  std::ifstream in(path);
  if (!in) return false;
  std::map<std::int32_t, std::string> loaded;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), id);
    if (ec != std::errc{}) return false;
    std::string text(end, static_cast<std::size_t>(line.data() + line.size() - end));
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    loaded[id] = text;
  }
  strings_ = std::move(loaded);
  return true;
}

std::string StringTable::Get(std::int32_t id) const {
  auto it = strings_.find(id);
  return it == strings_.end() ? std::string{} : it->second;
}

bool LoadModuleResources(const std::string& moduleFolder, StringTable& strings) {
  return strings.Load(moduleFolder + "/res/strings.txt");
}

}  // namespace host
