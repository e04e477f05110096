// Reading a scene file (JSON) into a Scene.
//
//   {
//     "document": {"fps": 30, "first_frame": 0, "last_frame": 90, "frame": 0, "camera": "Cam",
//                  "timer_start": 1000, "timer_step": 250 (the host's timer, milliseconds: scene.h)},
//     "objects": [
//       {"type": "Verdanix" or 1035497, "name": "Tree", "enabled": true, "selected": true,
//        "position": [x, y, z], "rotation": [x, y, z] (degrees, about X, then Y, then Z), "scale": [x, y, z],
//        "parameters": {"TREE_SEED": 7, "10022": 7, "TREE_TRUNK_PATH": "Path", "TREE_FRUIT_OBJECTS": ["A"]},
//        "children": [ ... ]},
//       {"type": "Polygon", "name": "Ground", "geometry": {"grid": {"size": [w, d], "segments": [nx, nz]}}},
//       {"type": "Polygon", "name": "Rock", "geometry": {"obj": "rock.obj"}},
//       {"type": "Spline", "name": "Path", "points": [[0, 0, 0], [0, 100, 0]], "closed": false},
//       {"type": "Null", "name": "Group", "children": [ ... ]},
//       {"type": "Camera", "name": "Cam", "position": [x, y, z], "field_of_view": 50 (degrees)}
//     ],
//     "actions": [{"press": "TREE_NEW_SEED" or 10776, "object": "Tree"}, {"evaluate": 12}, {"undo": 1},
//                 {"select": ["Tree"]}],
//     "output": {"frames": [0, 30]}
//   }
//
// Polygon objects take "tags" (scene_tags.h); the document's view looks through the named or the first
// camera; one object is selected. Parameters are named by their description name or id and checked against the declared type, cycle
// entries and limits; links and lists name other objects of the scene. Files are found relative to the
// scene file's folder, or the current folder for a scene from the standard input.
#pragma once

#include <string>

#include "app_error.h"
#include "scene.h"

namespace vxhost {

// Builds `scene` from the file at `path`, which may be a pipe, or "-" for the standard input; on failure
// the error says what and where.
AppError LoadSceneFile(const std::string& path, Scene& scene);
// The same from JSON text; `origin` names it in messages and `folder` is where relative files are found.
AppError LoadSceneText(const std::string& text, const std::string& origin, const std::string& folder, Scene& scene);

// The built-in scene: one tree object made by plug-in id, at frame 0.
AppError MakeDefaultScene(Scene& scene);

}  // namespace vxhost
