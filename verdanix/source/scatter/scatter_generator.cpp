#include "scatter/scatter_generator.h"

#include "scatter/qv_scatter.h"
#include "scatter/scatter_description_text.h"
#include "scatter/scatter_params.h"
#include "shared/generator_ids.h"

namespace verdanix {
namespace {

// A generator that takes its child objects as input; 1024 is a further host flag the scatter carries.
constexpr std::int32_t kScatterInfoFlags = host::HOST_OBJECT_GENERATOR + host::HOST_OBJECT_INPUT + 1024;

void AddScatterImages(sdk::ImageList& r_list) {
  r_list.Add(ScatterBitmapImage(SCATTER_TITLE_IMAGE), sdk::ImageUse::kTitle, ID_SCATTER_OBJECT);
}

}  // namespace

const GeneratorRecord& ScatterGenerator() {
  static constexpr GeneratorRecord kRecord{
      {ID_SCATTER_OBJECT, 10022, "Scatterlace", kScatterInfoFlags, &QvScatter::Alloc, "oQvScatter", "scatterlace.tif"},
      &ScatterDescriptionText,
      &AddScatterImages,
      {sdk::EmblemFigure::kStones, {0.3, 0.3, 0.22}, {0.85, 0.8, 0.55}},
      std::nullopt,
  };
  return kRecord;
}

}  // namespace verdanix
