/*
 * Gathers what describes the rock generator in one constant record, with pointers to the functions
 * that make its description text and list its images.
 */
#include "rock/rock_generator.h"

#include "rock/rock.h"
#include "rock/rock_description_text.h"
#include "rock/rock_materials.h"
#include "rock/rock_params.h"
#include "shared/generator_ids.h"

namespace verdanix {
namespace {

// The title image, then the rock textures the materials button chooses from.
void AddRockImages(sdk::ImageList& r_list) {
  r_list.Add(RockBitmapImage(ROCK_TITLE_IMAGE), sdk::ImageUse::kTitle, ID_ROCK_OBJECT);
  // Numbers start at 1 and include the count itself, so the textures run from rock1.jpg to
  // rock20.jpg.
  for (std::int32_t number = 1; number <= kRockImageCount; ++number) {
    r_list.Add(RockImage(number), sdk::ImageUse::kTexture, ID_ROCK_OBJECT);
  }
}

}  // namespace

const GeneratorRecord& RockGenerator() {
  // Static storage keeps the returned reference valid after the call.
  static constexpr GeneratorRecord kRecord{
      {ID_ROCK_OBJECT, 10023, "Rock", host::HOST_OBJECT_GENERATOR, &Rock::Alloc, "orock", "rocks.tif"},
      &RockDescriptionText,
      &AddRockImages,
      {sdk::EmblemFigure::kRock, {0.25, 0.25, 0.28}, {0.7, 0.7, 0.72}},
      std::nullopt,
  };
  return kRecord;
}

}  // namespace verdanix
