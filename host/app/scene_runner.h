// Running a scene: its actions in order, then the evaluation and the files of each frame to write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app_error.h"
#include "host/evaluation.h"
#include "scene.h"

namespace vxhost {

// Performs the scene's actions: button presses through the object's message operation, evaluations at
// a frame, undoing the last steps of the document's undo history, selecting an object, running commands
// (what each changed goes to the scene's commandChanges).
AppError RunActions(Scene& scene);

// What one scene object put in a written file.
struct MeshCount {
  const host::BaseObject* source = nullptr;
  std::int64_t points = 0;
  std::int64_t polygons = 0;
  std::int64_t selections = 0;
};

struct WrittenFrame {
  std::int32_t frame = 0;
  std::string objPath;
  std::vector<MeshCount> meshes;  // one per exported mesh, in file order
  std::vector<host::OutputTiming> timings;
  std::vector<std::string> summaryRows;  // the summary table's rows (summary_table.h)
  std::vector<std::string> warnings;     // generators that put no geometry in the file, and why
  std::vector<std::string> buildLines;   // what the other builds printed (summary_table.h)
};

// What a run wrote: how many frames, the first and last file, and the last frame's contents.
struct WriteReport {
  std::int64_t frameCount = 0;
  std::string firstPath;
  WrittenFrame last;
  // What the builds printed over every frame, each line once, in the order first printed.
  std::vector<std::string> buildLines;
  std::vector<std::string> missingImages;  // images materials name that are not on disk
};

// Evaluates the frames to write (the scene's output range, else its current frame) and writes one OBJ
// per frame with a shared MTL beside it, and the images its materials use in a folder beside the MTL
// (TextureFolderFor): `objPath` itself for one frame, "<stem>_<frame>.obj" for a
// range. Each file is streamed to disk as it is formatted, on `jobs` threads; memory does not grow with
// the size of a file or the number of frames. Nothing is left behind on failure. Progress goes to the
// host's status bar. Every written position is multiplied by `scale`.
AppError WriteFrames(Scene& scene, const std::string& objPath, unsigned jobs, WriteReport& report,
                     double scale = 1.0);

// The MTL file written beside `objPath`: its stem made safe for the "mtllib" line, which names it.
std::string MtlPathFor(const std::string& objPath);
// The file of `frame` in a frame range written for `objPath`: "<stem>_<frame>.obj".
std::string FramePath(const std::string& objPath, std::int32_t frame);

}  // namespace vxhost
