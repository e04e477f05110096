// What a module remembers between entry messages: its folder, its strings and the load count.
#include "module_state.h"

#include "host/files.h"
#include "host/resources.h"

namespace sdk {
namespace {

std::string gFolder;
host::StringTable gStrings;
int gLoadCount = 0;

}  // namespace

const std::string& ModuleFolder() { return gFolder; }
// Walks the relative path piece by piece: "a/b/c" joins "a" and "b" in the loop and "c" after it.
// Without a slash the loop is skipped and the whole text is joined once.
std::string ModulePath(const std::string& relative) {
  host::Filename path(gFolder);
  std::size_t start = 0;
  for (std::size_t slash; (slash = relative.find('/', start)) != std::string::npos; start = slash + 1) {
    path = path + relative.substr(start, slash - start);
  }
  return (path + relative.substr(start)).GetString();
}
std::string ModuleString(std::int32_t id) { return gStrings.Get(id); }
bool LoadModuleResources() { return host::LoadModuleResources(gFolder, gStrings); }
int LoadCount() { return gLoadCount; }

bool BeginLoad(const std::string& folder) {
  // Repeated loads are counted too, so each needs its own EndLoad.
  if (gLoadCount++ > 0) return false;
  gFolder = folder;
  return true;
}

bool EndLoad() {
  // Testing zero first keeps an unmatched end from driving the count negative.
  if (gLoadCount == 0 || --gLoadCount > 0) return false;
  gStrings.Clear();
  return true;
}

}  // namespace sdk
