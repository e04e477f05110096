// Input geometry the host makes for a scene: grids, meshes read from OBJ files, splines from points.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app_error.h"
#include "host/objects.h"

namespace vxhost {

// A flat grid in the XZ plane centred on the origin, facing +Y: `width` x `depth` units split into
// `columns` x `rows` quads. nullptr when a count is below 1, the sizes are not positive or memory runs out.
std::unique_ptr<host::PolygonObject> MakeGrid(double width, double depth, std::int32_t columns, std::int32_t rows);

// The polygon mesh of an OBJ file (its "v" and "f" lines; faces of more than four corners are split
// into a fan of triangles). Statements that describe the mesh without shaping its polygons (texture
// coordinates, normals, groups, materials) are passed over; points, lines, curves and surfaces, which
// make no polygons, are passed over with one line in `r_warnings` naming them. Sets `error` and answers
// nullptr when the file cannot be read: missing, a folder, no regular file, over 1 GB however large it
// says it is (kExitInput); or when it is no OBJ text (a line that is no OBJ statement or holds binary data),
// or holds a bad point or face (kExitScene), naming the line and the kind of fault without quoting the
// file: the scene may name any file of the user's. A bad face corner is named by its place in the face and
// the index it gives.
std::unique_ptr<host::PolygonObject> ReadObjMesh(const std::string& path, AppError& error,
                                                 std::vector<std::string>& r_warnings);

// A spline through `points`, one segment, open or closed.
std::unique_ptr<host::SplineObject> MakeSpline(const std::vector<host::Vector>& points, bool closed);

}  // namespace vxhost
