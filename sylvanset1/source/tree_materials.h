// The tree pack's material builders, one per render engine, all of the type
// sylvanset::MaterialBuilderFunction.
#pragma once

#include "material_parts.h"

namespace sylvanset1 {

// The host's own materials (engine "Cinema 4D"): per pass a standard material showing the image in its
// colour and bump channels (and the alpha image in its alpha channel), tagged onto the part's selection.
sylvanset::MaterialBuilderFunction BuildStandardMaterial;
// Octane: per pass a diffuse ("OctD-") material and, with the weights flag, a glossy ("OctG-") material
// and a mix material that combines them, their image slots fed by Octane image textures.
sylvanset::MaterialBuilderFunction BuildOctaneMaterial;
// Arnold: per pass a node material ("ARN-") whose graph holds a surface fed by an image, a bump and an
// alpha image node.
sylvanset::MaterialBuilderFunction BuildArnoldMaterial;
// Redshift: per pass a node material ("RS-") whose graph holds a material node fed by a texture sampler and
// a bump map, and a sprite for the alpha image.
sylvanset::MaterialBuilderFunction BuildRedshiftMaterial;
// Corona: per pass a material ("COR-") with bitmap shaders for colour, bump, a second input and alpha.
sylvanset::MaterialBuilderFunction BuildCoronaMaterial;
// V-Ray: per pass a material ("VA-") with bitmap shaders and, with the second-input flag, a two-sided
// material ("V2S-") around it that the tag carries.
sylvanset::MaterialBuilderFunction BuildVRayMaterial;

}  // namespace sylvanset1
