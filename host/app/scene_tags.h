// Tags a scene puts on its polygon objects, and links to them from parameters.
//
//   "tags": [
//     {"type": "VertexMap", "name": "weights", "weights": [0.3, 0.6, ...]},    one weight per point
//     {"type": "VertexMap", "name": "high", "height": [0, 120]},              0 at y <= 0 .. 1 at y >= 120
//     {"type": "VertexMap", "name": "marked", "points": [0, 5, [10, 19]]},    1 on these points, 0 elsewhere
//     {"type": "PolygonSelection", "name": "band", "polygons": [[40, 59]]}
//   ]
//
// Index lists hold whole numbers and [first, last] ranges (both ends included). Weights run from 0 to 1;
// heights are the points' y in the object's own space, and a "height" of [high, low] makes the weight fall
// with height. A parameter that links a tag names it "OBJECT.TAG", for example "Ground.weights".
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app_error.h"
#include "host/objects.h"
#include "host/tags.h"

namespace vxhost {

// Reads the "tags" list of a scene object into tags on `mesh`.
AppError ReadSceneTags(const nlohmann::json& tags, host::PolygonObject& mesh, const std::string& where);

// The host tag type a link parameter takes (by the parameter's name), or nullopt when it links objects.
std::optional<std::int32_t> TagTypeOfLink(const std::string& parameterName);

// The tag of type `type` that `value` ("OBJECT.TAG") names; nullptr with `error` set when there is none.
host::BaseTag* NamedTag(const nlohmann::json& value, std::int32_t type, const std::string& parameterName,
                        const std::map<std::string, host::BaseObject*>& objectsByName, const std::string& where,
                        AppError& error);

}  // namespace vxhost
