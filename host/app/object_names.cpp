#include "object_names.h"

#include "obj_writer.h"

namespace vxhost {

std::string UniqueObjectNames::Take(const std::string& name) {
  std::string unique = name;
  for (int n = 2; !taken_.insert(ObjSafeName(unique, "object")).second; ++n) unique = name + "_" + std::to_string(n);
  return unique;
}

}  // namespace vxhost
