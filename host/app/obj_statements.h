// The statements of OBJ text by what the host makes of them when it reads a mesh: its points and faces,
// the statements that describe them without changing the polygon mesh (read and passed over), and the
// elements and free-form geometry it does not make (passed over with a warning naming them).
#pragma once

#include <string_view>

namespace vxhost {

enum class ObjStatement {
  kPoint,       // "v"
  kFace,        // "f"
  kPassedOver,  // texture coordinates, normals, groups, materials, display and render attributes
  kNotMade,     // points, lines, curves and surfaces, and the statements that shape them
  kUnknown,     // no OBJ statement
};

// What `keyword`, the first word of a line, is; a comment ("#...") and an empty line are kPassedOver.
ObjStatement ClassifyObjStatement(std::string_view keyword);

}  // namespace vxhost
