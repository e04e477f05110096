// The tree pack's material builders, one per render engine, all with the arguments of
// sylvanset::MaterialBuilder.
#pragma once

#include <cstdint>
#include <string>

#include "host/objects.h"

namespace sylvanset1 {

// The host's own materials (engine "Cinema 4D"): per pass a standard material showing the image in its
// colour and bump channels (and the alpha image in its alpha channel), tagged onto the part's selection.
void BuildStandardMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                           std::string partName, bool weights, bool secondInput, std::string& outName);
// Octane: per pass a diffuse ("OctD-") material and, with the weights flag, a glossy ("OctG-") material
// and a mix material that combines them, their image slots fed by Octane image textures.
void BuildOctaneMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                         std::string partName, bool weights, bool secondInput, std::string& outName);
// Arnold: per pass a node material ("ARN-") whose graph holds a surface fed by an image, a bump and an
// alpha image node.
void BuildArnoldMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                         std::string partName, bool weights, bool secondInput, std::string& outName);
// Redshift: per pass a node material ("RS-") whose graph holds a material node fed by a texture sampler and
// a bump map, and a sprite for the alpha image.
void BuildRedshiftMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                           std::string partName, bool weights, bool secondInput, std::string& outName);
// Corona: per pass a material ("COR-") with bitmap shaders for colour, bump, a second input and alpha.
void BuildCoronaMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                         std::string partName, bool weights, bool secondInput, std::string& outName);
// V-Ray: per pass a material ("VA-") with bitmap shaders and, with the second-input flag, a two-sided
// material ("V2S-") around it that the tag carries.
void BuildVRayMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                       std::string partName, bool weights, bool secondInput, std::string& outName);

}  // namespace sylvanset1
