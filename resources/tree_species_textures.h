// The tree pack's species as its table names their images: the leaf kind a leaf number shows, the
// leaves that fill their image edge to edge (the card's own narrow shape is their outline), and the
// barks that are recognisably a species' own (birch, beech, Scots pine, plane, palms).
#pragma once

#include <optional>

#include "colour.h"
#include "leaf_shapes.h"

namespace resources {

// The kind of leaf image `number` for the tree species that use it; nothing where no species decides.
std::optional<LeafKind> TreeSpeciesLeafKind(int number);

// True for the tree species' needle leaves (needle clusters and sprays, and the needle foliage without an
// outline): conifers' summer foliage is a darker, bluer green than broad leaves'.
bool IsNeedleLeaf(int number);

// True for the leaves whose species' summer foliage is a dark, blackish green (the generator's leaf-4; the
// tree pack paints its own copy in a green of its own).
bool IsDarkLeaf(int number);

// The summer green of the tree pack's own copy of leaf image `number` where the species that share it
// call for a green of their own (the narrow-leaved sprays of the willow, yew and meadow oak a deep green
// between the yew's near-black and the willow's lighter grey-green; the needle sprays of eleven conifers,
// from the larch's soft light needles to the noble fir's bluish ones, a clear mid green, neither blue nor
// yellow; the needle foliage of the Norfolk pine, the cypress, the rock pine and the old oak a dark
// green), given the image's own shade `jitter` in [0, 1); nothing for the others.
std::optional<Rgb> TreePackSummerGreen(int number, double jitter);

// How far the paler underside shows at (u, v) of the tree pack's own copy of leaf image `number`, in
// [0, 1]: each narrow leaf of the sprays the willow, yew and meadow oak share turns one half to the light,
// as their greyer undersides show where the shoots hang and twist; 0 for the other leaves.
double PaleUnderside(int number, double u, double v);

// True for the leaves the pack's table gives no alpha image: needle sprays and fronds painted as foliage
// over the whole image.
bool LeafFillsImage(int number);
// The foliage of such a leaf at (u, v), shaded about `base`.
Rgb FoliageColour(int number, const Rgb& base, double u, double v);

// The bark of image `number` at (u, v) where a species gives it its look; nothing for the others.
std::optional<Rgb> TreeSpeciesBarkColour(int number, double u, double v);

}  // namespace resources
