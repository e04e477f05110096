// The object names of one OBJ file, made unique as they are taken: readers that key objects by name keep
// every object apart, and a file written in runs takes its names in the order one run of all would.
#pragma once

#include <string>
#include <unordered_set>

namespace vxhost {

class UniqueObjectNames {
 public:
  // `name` when the file holds no object of that name as written (ObjSafeName), else the first of `name`
  // with "_2", "_3", ... that it does not hold. The name returned is the file's from then on.
  std::string Take(std::string name);

 private:
  std::unordered_set<std::string> taken_;  // as written
};

}  // namespace vxhost
