// A run never writes over a file it reads. The outputs (the OBJ or every frame's OBJ, the MTL beside it,
// the texture folder and the files in it) are compared with the inputs (the scene file, the meshes and
// user preset files it names, the images of its materials) by what file each is, not by how it is
// spelled: through a link, "..", another name of a hard link, one is still the other. A clash is a bad
// command line, refused before anything is built.
#pragma once

#include <string>
#include <vector>

#include "app_error.h"
#include "material_export.h"
#include "scene.h"

namespace vxhost {

// The images `materials` name, each once.
std::vector<SceneInput> ImagesOf(const std::vector<ExportedMaterial>& materials);

// The files the run of `scene` reads: what the scene file names and the images of the document's
// materials as they are now.
std::vector<SceneInput> FilesTheSceneReads(const Scene& scene);

// The files the run writes for `objPath`, with what is in the texture folder now.
std::vector<std::string> FilesTheRunWrites(const Scene& scene, const std::string& objPath);
// What is in the texture folder beside the MTL `mtlPath` now.
std::vector<std::string> FilesInTextureFolder(const std::string& mtlPath);

// Exit 2 naming both when an output is one of the inputs.
AppError RefuseOutputsOverInputs(const std::vector<SceneInput>& inputs, const std::vector<std::string>& outputs);

// Exit 2, before anything is built, when the run of `scene` to `objPath` would write over a file it
// should not: an output that is an input, a save that is an input or an output or leaves the scene's
// folder for anywhere but `savesFolder` (save_destinations.h), an MTL or texture folder of another
// output (derived_names.h).
AppError RefuseFilesTheRunWouldLose(const Scene& scene, const std::string& objPath, const std::string& savesFolder);

}  // namespace vxhost
