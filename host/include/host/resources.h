// Module resources: the string table in res/strings.txt and the description resources in res/description/.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace host {

// One module's strings, by id.
class StringTable {
 public:
  // Reads "<id> <text>" lines (text to the end of the line; '#' starts a comment line). False when the
  // file cannot be read or a line is malformed; the table is then left empty.
  bool Load(const std::string& path);
  // The string of `id`, or "" when it is missing or the table is not loaded.
  std::string Get(std::int32_t id) const;
  void Clear() { strings_.clear(); }
  bool Empty() const { return strings_.empty(); }

 private:
  std::map<std::int32_t, std::string> strings_;
};

// The resource loader of a module folder: the strings into `strings`, and every description resource
// under res/description/ into the host's description registry. False when anything fails to load.
bool LoadModuleResources(const std::string& moduleFolder, StringTable& strings);
// Registers every "*.res" file under <moduleFolder>/res/description/ (see host/description.h), in name
// order. True when there is no such folder; false at the first file that fails to read.
bool LoadDescriptionResources(const std::string& moduleFolder);

}  // namespace host
