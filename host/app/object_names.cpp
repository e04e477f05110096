#include "object_names.h"

#include "obj_writer.h"

namespace vxhost {

std::string UniqueObjectNames::Take(std::string name) {
  if (taken_.insert(ObjSafeName(name, "object")).second) return name;
  for (int n = 2;; ++n) {
    std::string unique = name + "_" + std::to_string(n);
    if (taken_.insert(ObjSafeName(unique, "object")).second) return unique;
  }
}

}  // namespace vxhost
