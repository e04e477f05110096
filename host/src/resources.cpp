/*
 * Loads a module's strings and then its description resources from the module folder, stopping at
 * the first failure. The strings file is required, while a module without a description folder
 * still loads.
 */
#include "host/resources.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <vector>

#include "host/console.h"
#include "host/description.h"

namespace host {

bool StringTable::Load(const std::string& path) {
  strings_.clear();
  std::ifstream in(path);
  if (!in) return false;
  // Lines are gathered in a local map, so a bad line leaves the table empty and not half filled;
  // the earlier strings are gone either way.
  std::map<std::int32_t, std::string> loaded;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), id);
    if (ec != std::errc{}) return false;
    std::string text(end, static_cast<std::size_t>(line.data() + line.size() - end));
    // Only one space is dropped: "12 Hello" gives id 12 and "Hello", and further spaces stay in
    // the text. A repeated id keeps its last text.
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
  if (!strings.Load(moduleFolder + "/res/strings.txt")) return false;
  return LoadDescriptionResources(moduleFolder);
}

bool LoadDescriptionResources(const std::string& moduleFolder) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(moduleFolder) / "res" / "description";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return true;
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    if (e.is_regular_file() && e.path().extension() == ".res") files.push_back(e.path());
  }
  if (ec) return false;
  // Directory order is unspecified, so sorting fixes the order of registration. Files before a
  // faulty one stay registered.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    Description description;
    std::string error;
    if (!ReadDescriptionFile(file.string(), description, error)) {
      ConsolePrint("Description resource error: " + error);
      return false;
    }
    RegisterDescriptionResource(description);
  }
  return true;
}

}  // namespace host
