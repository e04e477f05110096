// The images an MTL file names travel with it: each image a material uses is copied once into a folder
// beside the MTL, and the MTL names it by its path relative to the MTL, so that the output folder can be
// moved whole.
#pragma once

#include <string>
#include <vector>

#include "app_error.h"
#include "material_export.h"
#include "output_files.h"

namespace vxhost {

// The folder beside `mtlPath` that takes the images: the MTL's stem and "_textures".
std::string TextureFolderFor(const std::string& mtlPath);

struct TextureCopy {
  std::string source;       // the image as the material names it
  std::string destination;  // where the copy goes
};

struct TexturePlan {
  std::vector<TextureCopy> copies;
  std::vector<std::string> missing;  // images a material names that are not on disk, each once
};

// Points every image of `materials` that exists at its copy, relative to the MTL, and plans the copies:
// each source once, under its file name made safe for an MTL line, "_2", "_3", ... added before the
// extension when another image took that name. A missing image keeps its path and is listed in `missing`.
TexturePlan PlanTextureCopies(std::vector<ExportedMaterial>& materials, const std::string& mtlPath);

// Stages the planned copies with the other output files.
AppError StageTextureCopies(const TexturePlan& plan, OutputFiles& files);

}  // namespace vxhost
