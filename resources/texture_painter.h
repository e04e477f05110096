// Paints a texture image from its recipe: bark of four kinds, leaves by kind and season with their alpha
// images, grass blades, petals by number, rock surfaces, and the bump image of any of these.
#pragma once

#include "image_files/image.h"
#include "texture_recipe.h"

namespace resources {

inline constexpr int kTextureSize = 512;

// RGB for a colour image, grey for an alpha (white where opaque) or bump image.
image_files::Image PaintTexture(const TextureRecipe& recipe);

}  // namespace resources
