// The rules that turn a species preset into the pack's adult tree, and an adult into its young and
// low-polygon trees. They work on a tree object's settings and are the only place the variants are made,
// so every species' three presets follow the same rules.
#pragma once

#include "host/container.h"
#include "tree_recipe.h"

namespace packpresets {

// Multiplies every setting that is a length (trunk height and radius, branch lengths and radii, noise
// displacements and their sizes, bark, ribs, leaf size) by `factor`: the same tree, larger or smaller.
void ScaleTreeLengths(host::BaseContainer& data, double factor);

// On a species preset's settings: the recipe's settings, its lengths scaled by the recipe, and the pack's
// mesh resolution for adult trees (one resolution for all, so that the low-polygon rule reduces every
// species alike).
void ShapeAdultTree(host::BaseContainer& data, const sylvanset1::TreeRecipe& recipe);

// On a tree's settings, for a leaf whose image draws its own outline (it has an alpha image): a flat
// card as square as the image, so the leaf shows at the breadth it is painted with, instead of squeezed
// into a narrow strip pinched at its base; the card keeps its length.
void FitLeafCardsToImage(host::BaseContainer& data);

// On an adult's settings: the same species at about half the height, thinner, with fewer main branches
// and fewer children on each, and leaves that shrink less than the tree.
void MakeYoungTree(host::BaseContainer& data);

// On an adult's settings: the same tree (same seed, branching and lengths, so the same silhouette) with
// far fewer polygons: fewer sides and segments on trunk and branches, one quad per leaf, and leaves a
// little larger to make up for the fewer leaves that the shorter branches carry.
// Where the leaves are the crown (fronds, tufts), they keep their size, so the silhouette stays; cards
// fitted to their image (FitLeafCardsToImage) grow less, being large already.
void MakeLowPolyTree(host::BaseContainer& data, const sylvanset1::TreeRecipe& recipe, bool leafCardsFitImage);

}  // namespace packpresets
