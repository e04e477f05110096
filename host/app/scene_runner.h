// Running a scene: its actions in order, then the evaluation and the files of each frame to write.
#pragma once

#include <string>
#include <vector>

#include "app_error.h"
#include "host/evaluation.h"
#include "mesh_export.h"
#include "scene.h"

namespace vxhost {

// Performs the scene's actions: button presses through the object's message operation, evaluations at
// a frame, undoing the last steps of the document's undo history.
AppError RunActions(Scene& scene);

struct WrittenFrame {
  std::int32_t frame = 0;
  std::string objPath;
  std::vector<ExportedMesh> meshes;
  std::vector<host::OutputTiming> timings;
};

// Evaluates the frames to write (the scene's output range, else its current frame) and writes one OBJ
// per frame with a shared MTL beside it: `objPath` itself for one frame, "<stem>_<frame>.obj" for a
// range. Nothing is left behind on failure. Progress goes to the host's status bar.
AppError WriteFrames(Scene& scene, const std::string& objPath, std::vector<WrittenFrame>& written);

}  // namespace vxhost
