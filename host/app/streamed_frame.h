// One frame written while the document is evaluated, object by object: a top-level object is written as
// soon as it and every object it names are built, and let go of once it is written and no object still
// to be written names it. The file is the one the whole document evaluated first gives; what the run
// holds is the objects built and not yet let go of, not the whole document.
#pragma once

#include <vector>

#include "app_error.h"
#include "material_export.h"
#include "mesh_export.h"
#include "obj_stream.h"
#include "scene.h"
#include "scene_runner.h"

namespace vxhost {

// Takes in what `meshes`, written in `frame`, put in the file: their counts, and the colour materials
// of clones not yet in `cloneMaterials` (which gathers them over every frame of the run).
void RecordMeshes(const std::vector<ExportedMesh>& meshes, WrittenFrame& frame,
                  std::vector<ExportedMaterial>& cloneMaterials);

// Evaluates the scene's document at its current time and writes it to `obj` object by object, recording
// into `frame` (its timings, counts and summary) and `cloneMaterials`. Each top-level object, with its
// output and what its generator keeps of its build, is taken out of the document and freed once written
// and no longer named: call it only where nothing evaluates the document afterwards.
AppError WriteFrameObjectByObject(Scene& scene, ObjStream& obj, WrittenFrame& frame,
                                  std::vector<ExportedMaterial>& cloneMaterials);

}  // namespace vxhost
