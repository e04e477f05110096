// The images an MTL file names travel with it: each image a material uses is copied once into a folder
// beside the MTL, and the MTL names it by its path relative to the MTL, so that the output folder can be
// moved whole. A material with a colour and an alpha image names one RGBA PNG made of the two instead,
// the cut-out every common reader honours.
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

// A colour image and an alpha image written as one RGBA PNG.
struct CutOutImage {
  std::string colour;
  std::string alpha;
  std::string destination;
};

struct TexturePlan {
  std::vector<TextureCopy> copies;
  std::vector<CutOutImage> cutOuts;
  std::vector<std::string> missing;  // images a material names that are not on disk, each once
};

// Points every image of `materials` that exists at the file written for it, relative to the MTL, and
// plans the files: each source (and each colour and alpha pair) once, under its file name alone made safe
// for an MTL line (no folder, so nothing is written outside the images' folder), "_2", "_3", ... added
// before the extension when another file took that name, whatever the case of its letters. Where this
// build makes cut-outs, a material with both a colour and an alpha image gets the PNG of the pair (the
// colour image's name with ".png") as both. A missing image keeps its path and is listed in `missing`.
TexturePlan PlanTextureCopies(std::vector<ExportedMaterial>& materials, const std::string& mtlPath);

// Stages the planned copies and cut-outs with the other output files. Each image is read once and judged
// by what it holds (see ReadImageFile), and what was read is what is staged; an image that is none, or is
// beyond the host's limits, fails the export with kExitScene naming it.
AppError StageTextureCopies(const TexturePlan& plan, OutputFiles& files);

}  // namespace vxhost
