// The leaves of the shrub pack's plants where they differ from the painter's green leaf or grass blade of
// the same number: the colour their plant's leaves show (the painter's veins and mottle, or a blade's
// streaks, go over it) and a leaf's outline. They dress only the shrub pack's own images; the generator's
// and the tree pack's images of a shared number keep theirs.
#pragma once

#include <optional>

#include "colour.h"
#include "leaf_shapes.h"

namespace resources {

// The leaf colour of `number` in the shrub pack, or nothing where the leaf takes the painter's green.
std::optional<Rgb> ShrubLeafColour(int number);
// The outline of leaf `number` in the shrub pack, or nothing where it takes the number's own kind.
std::optional<LeafKind> ShrubLeafKind(int number);
// The colour of grass blade image `number` in the shrub pack, or nothing where it takes the painter's
// grass green.
std::optional<Rgb> ShrubBladeColour(int number);
// What a grass blade image shows: a grass's blade, darker at its root than at its tip; a succulent's
// thick leaf, with pale teeth along both edges as well; or a grass's plume, its bristles as pale at the
// foot as at the tip.
enum class BladeForm { kGrass, kToothedSucculent, kPlume };
// The form of grass blade image `number` in the shrub pack: a grass's blade unless its plant's is another.
BladeForm ShrubBladeForm(int number);

}  // namespace resources
