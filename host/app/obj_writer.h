// Wavefront OBJ and MTL text for exported meshes.
#pragma once

#include <string>
#include <vector>

#include "material_export.h"
#include "mesh_export.h"

namespace vxhost {

// A name made safe for one OBJ or MTL line: whitespace and control characters become '_'; an empty
// name becomes `fallback`.
std::string ObjSafeName(const std::string& name, const std::string& fallback);

// The OBJ text: "mtllib `mtlFileName`", then per mesh an "o" line with its name, its points ("v"),
// texture coordinates ("vt", one per polygon corner, v flipped so images read upright) and faces, which
// are grouped ("g") by the first polygon selection holding them; faces in no selection are grouped under
// the mesh's name, each group with its material ("usemtl"). A triangle (c == d) is written with three
// corners.
std::string FormatObj(const std::vector<ExportedMesh>& meshes, const std::string& mtlFileName);

// The MTL text: the default material, then `materials` with their colour and image ("map_Kd").
std::string FormatMtl(const std::vector<ExportedMaterial>& materials);

}  // namespace vxhost
