/*
 * Keeps the shrub pack's 51 plants as one compile-time table and hands it out in two ways: whole,
 * as a view, or one row at a time by file name. Control runs one way, from a preset's file name to
 * its row and then to ShapeBush, which takes the row and sets the habit before the sizes. The
 * table is constant and static, so the two functions share no changing state and may be called in
 * any order. Rows are filled by position: swapping two neighbouring doubles such as lean and
 * falloff still compiles, while a double in an integer's place is refused as a narrowing
 * conversion.
 */
#include <iterator>

#include "flower/flower_params.h"
#include "flower/flower_preset_ids.h"
#include "shrub_pack_ids.h"
#include "shrub_recipes.h"

namespace packpresets {
namespace {

using namespace verdanix;
using enum ShrubHabit;

// Each plant starts from the generator's flower preset chosen for its parts: branched stems with flower
// heads and leaves (Prairie Blue, Petunia, Dittander), blades with branched flower sprays (Dactylis, Blue
// Stem), a single flower on a leafy stem (Wide Leaf, Roses Red), a leafy grass clump (Lily Turf).
// file, flower preset, habit, looks, seed, stems, height, disc, lean, falloff, droop, branches,
// branch length, bare base, leaf scale, flower scale.
constexpr ShrubRecipe kShrubRecipes[] = {
    {"01-Baccharis", FLOWER_PRESET_PRAIRIE_BLUE, kBush, "coyote brush: dense rounded evergreen, small white heads", 353, 26, 110, 2.0, 22, 0.25, 0.0, 10, 18, 0.2, 1.3, 1.0},
    {"02-Allamanda", FLOWER_PRESET_PETUNIA, kBush, "golden trumpet: sprawling shrub, large yellow trumpets", 406, 18, 140, 2.5, 54, 0.6, 0.5, 8, 24, 0.2, 1.4, 1.6},
    {"03-Bauhinia", FLOWER_PRESET_PETUNIA, kBush, "orchid tree as a shrub: open, broad two-lobed leaves", 459, 14, 190, 2.5, 44, 0.6, 0.0, 9, 33, 0.3, 2.4, 1.5},
    {"04-Brunfelsia", FLOWER_PRESET_PRAIRIE_BLUE, kBush, "yesterday-today-tomorrow: rounded, violet to white flowers", 512, 22, 120, 2.2, 32, 0.3, 0.0, 11, 21, 0.2, 1.2, 1.3},
    {"05-Schotti", FLOWER_PRESET_DITTANDER, kBush, "invented: upright shrub with red flower clusters at the tips", 565, 24, 130, 1.8, 45, 0.55, 0.0, 12, 21, 0.25, 0.8, 6.0},
    {"06-Weigela", FLOWER_PRESET_PETUNIA, kBush, "weigela: arching stems, pink funnel flowers", 618, 20, 150, 2.0, 54, 0.55, 1.0, 9, 24, 0.25, 1.5, 1.3},
    {"07-SpiderBush", FLOWER_PRESET_PRAIRIE_BLUE, kBush, "spider bush: airy, thin-petalled flowers on long stalks", 671, 15, 150, 2.0, 36, 0.35, 0.3, 8, 27, 0.3, 2.4, 1.4},
    {"08-Cassie", FLOWER_PRESET_PETUNIA, kBush, "sweet acacia: thorny, yellow puffball flowers", 724, 17, 180, 2.5, 50, 0.6, 0.0, 10, 30, 0.3, 1.4, 1.2},
    {"09-Ornithogalum", FLOWER_PRESET_ATKINSIANA, kClump, "star-of-Bethlehem clump: starry white flowers above the leaves", 777, 22, 45, 2.0, 12, 0.25, 0.0, 6, 0, 0.0, 1.0, 1.0},
    {"10-Pennisetum", FLOWER_PRESET_LILY_TURF, kGrass, "fountain grass: arching clump of leaves", 830, 25, 100, 1.0, 40, 0.3, 0.0, 6, 0, 0.0, 1.0, 1.0},
    {"11-Hydrangea", FLOWER_PRESET_PRAIRIE_BLUE, kBush, "mophead hydrangea: round heads on a mound", 883, 16, 110, 2.2, 32, 0.3, 0.0, 5, 18, 0.3, 2.2, 2.0},
    {"12-Peonies", FLOWER_PRESET_PETUNIA, kBush, "shrub peony: large double pink blooms", 936, 13, 100, 2.0, 40, 0.5, 0.0, 4, 22, 0.3, 2.6, 2.2},
    {"13-Salvia", FLOWER_PRESET_PRAIRIE_BLUE, kClump, "shrubby sage: tall violet spikes of small flowers", 989, 16, 80, 2.0, 12, 0.15, 0.0, 14, 4, 0.45, 1.0, 0.8},
    {"14-Oleander", FLOWER_PRESET_PRAIRIE_BLUE, kBush, "oleander: upright, narrow leaves, clustered pink flowers", 1042, 21, 200, 2.5, 40, 0.55, 0.0, 9, 30, 0.3, 1.8, 1.4},
    {"15-Tulip", FLOWER_PRESET_WIDE_LEAF, kClump, "tulip clump: one cup on each stem", 1095, 32, 48, 3.0, 8, 0.1, 0.0, 6, 0, 0.0, 1.7, 1.0},
    {"16-Phlox", FLOWER_PRESET_PRAIRIE_BLUE, kClump, "tall phlox: domed pink flower clusters", 1148, 20, 90, 2.5, 12, 0.25, 0.0, 6, 10, 0.55, 1.4, 1.3},
    {"17-Rhododendron", FLOWER_PRESET_PETUNIA, kBush, "rhododendron: dense mound, pink-purple trusses, dark leathery leaves", 1201, 26, 170, 2.5, 44, 0.55, 0.0, 8, 27, 0.3, 2.0, 1.8},
    {"18-Selloana", FLOWER_PRESET_DACTYLIS, kGrass, "pampas grass: tall cream plumes over a grassy clump", 1254, 16, 260, 2.0, 15, 0.25, 0.0, 6, 15, 0.8, 1.0, 4.0},
    {"19-Tagetes", FLOWER_PRESET_PETUNIA, kClump, "marigold bush: low, orange pompon heads", 1307, 13, 40, 2.5, 35, 0.3, 0.0, 6, 12, 0.3, 1.0, 1.3},
    {"20-Aloe", FLOWER_PRESET_DACTYLIS, kClump, "aloe: rosette of thick fleshy blades, upright spikes of orange-red tubes", 1360, 3, 110, 0.3, 3, 0.2, 0.0, 6, 0, 0.0, 1.0, 3.0},
    {"21-Pisacan", FLOWER_PRESET_DITTANDER, kClump, "invented: low cushion of small flowers", 1413, 17, 45, 2.5, 35, 0.2, 0.0, 6, 12, 0.3, 1.0, 1.0},
    {"22-Archillea", FLOWER_PRESET_FLOWER_GRASS, kClump, "yarrow: flat flower heads over ferny leaves", 1466, 90, 75, 3.0, 55, 0.95, 0.0, 6, 0, 0.0, 1.0, 1.3},
    {"23-Delphinium", FLOWER_PRESET_PETUNIA, kClump, "larkspur: tall blue spires of flowers", 1519, 14, 150, 2.0, 12, 0.25, 0.0, 16, 5, 0.5, 1.8, 1.1},
    {"24-Decora", FLOWER_PRESET_PRAIRIE_BLUE, kBush, "invented: neat rounded shrub with bright heads", 1572, 23, 100, 2.0, 26, 0.25, 0.0, 9, 17, 0.2, 1.2, 1.2},
    {"25-Campanula", FLOWER_PRESET_PETUNIA, kClump, "bellflower clump: blades and hanging bells", 1625, 13, 60, 2.5, 25, 0.25, 0.0, 6, 0, 0.0, 1.0, 1.3},
    {"26-Alyssum", FLOWER_PRESET_PRAIRIE_BLUE, kClump, "sweet alyssum: low white mat of tiny flowers", 1678, 25, 25, 3.0, 30, 0.1, 0.0, 5, 6, 0.3, 1.0, 2.0},
    {"27-Feinlaubige", FLOWER_PRESET_PETUNIA, kBush, "fine-leaved shrub: airy, many small flowers", 1731, 19, 120, 2.0, 50, 0.6, 0.2, 10, 21, 0.25, 1.2, 0.8},
    {"28-Bellflower", FLOWER_PRESET_PETUNIA, kClump, "tall bellflower: stems of bells above blades", 1784, 10, 90, 2.5, 20, 0.25, 0.0, 6, 0, 0.0, 1.0, 1.15},
    {"29-Roses", FLOWER_PRESET_ROSES_RED, kBush, "rose bush: red roses on leafy canes", 1837, 22, 120, 2.0, 44, 0.6, 0.0, 6, 0, 0.0, 1.0, 1.0},
    {"30-Chamomile", FLOWER_PRESET_PETUNIA, kClump, "chamomile: white daisies on thin branched stems", 1890, 22, 50, 2.5, 25, 0.25, 0.0, 7, 12, 0.4, 0.8, 1.3},
    {"31-Hydrangea", FLOWER_PRESET_PRAIRIE_BLUE, kBush, "white hydrangea: round heads on a taller bush", 1943, 18, 140, 2.5, 32, 0.3, 0.0, 5, 21, 0.3, 2.2, 1.8},
    {"32-Allium", FLOWER_PRESET_DACTYLIS, kClump, "allium: purple globes on tall bare stalks", 1996, 7, 90, 2.0, 12, 0.2, 0.0, 6, 0, 0.0, 1.0, 3.0},
    {"33-Lapinus", FLOWER_PRESET_PETUNIA, kClump, "lupin: dense upright flower spikes", 2049, 13, 100, 2.5, 16, 0.25, 0.0, 14, 4, 0.5, 1.2, 0.9},
    {"34-Thimble", FLOWER_PRESET_PETUNIA, kClump, "foxglove: tall stems of purple thimble flowers", 2102, 6, 150, 2.0, 7, 0.25, 0.0, 15, 4, 0.45, 1.3, 1.1},
    {"35-Dietes", FLOWER_PRESET_DACTYLIS, kClump, "fortnight lily: sword blades, white iris-like flowers", 2155, 11, 90, 2.0, 20, 0.25, 0.0, 6, 0, 0.0, 1.0, 3.0},
    {"36-Alpine", FLOWER_PRESET_PETUNIA, kBush, "alpine shrublet: low, dense, many flowers", 2208, 24, 40, 1.5, 44, 0.4, 0.0, 6, 8, 0.2, 0.8, 0.8},
    {"37-Echinacea", FLOWER_PRESET_PETUNIA, kClump, "coneflower: pink daisies with raised centres", 2261, 12, 90, 2.5, 18, 0.25, 0.0, 5, 15, 0.6, 1.4, 1.8},
    {"38-Cenizo", FLOWER_PRESET_DITTANDER, kBush, "Texas sage: silver leaves, violet flowers", 2314, 22, 150, 2.2, 36, 0.4, 0.0, 10, 24, 0.2, 0.9, 6.0},
    {"39-Rosales", FLOWER_PRESET_PETUNIA, kBush, "shrub rose: arching canes, clustered flowers", 2367, 19, 150, 2.2, 50, 0.55, 0.6, 8, 24, 0.3, 1.7, 1.5},
    {"40-Lily", FLOWER_PRESET_DACTYLIS, kClump, "lily clump: trumpets above strap blades", 2420, 8, 100, 2.0, 15, 0.2, 0.0, 6, 0, 0.0, 1.0, 3.0},
    {"41-Harebell", FLOWER_PRESET_PETUNIA, kClump, "harebell: thin stems, nodding blue bells", 2473, 20, 40, 2.0, 6, 0.25, 0.0, 3, 8, 0.5, 0.8, 1.2},
    {"42-Sakura", FLOWER_PRESET_PETUNIA, kBush, "dwarf flowering cherry: bare branches full of pale pink blossom", 2526, 12, 220, 2.0, 40, 0.5, 0.0, 15, 36, 0.35, 1.0, 2.4},
    {"43-Rosalita", FLOWER_PRESET_PETUNIA, kBush, "invented: small pink rose shrub", 2579, 16, 90, 1.8, 36, 0.35, 0.0, 7, 15, 0.3, 1.1, 1.5},
    {"44-Buddleia", FLOWER_PRESET_PRAIRIE_BLUE, kBush, "butterfly bush: arching stems, long purple flower cones", 2632, 17, 220, 2.5, 50, 0.35, 0.5, 9, 33, 0.3, 3.0, 1.6},
    {"45-Gardenia", FLOWER_PRESET_PETUNIA, kBush, "gardenia: glossy leaves, white scented flowers", 2685, 20, 120, 2.0, 36, 0.4, 0.0, 8, 18, 0.2, 1.4, 1.5},
    {"46-Montbretia", FLOWER_PRESET_BLUE_STEM, kClump, "montbretia: sword blades and arching orange flower sprays", 2738, 12, 80, 2.0, 25, 0.25, 0.0, 6, 0, 0.0, 1.0, 3.0},
    {"47-Leucophyllum", FLOWER_PRESET_PETUNIA, kBush, "barometer bush: grey leaves, violet flowers", 2791, 23, 150, 2.5, 44, 0.6, 0.0, 10, 24, 0.2, 1.0, 1.1},
    {"48-Lavandula", FLOWER_PRESET_PRAIRIE_BLUE, kBush, "lavender: grey-green mound, purple flower spikes", 2844, 36, 70, 1.8, 24, 0.25, 0.0, 6, 11, 0.4, 1.4, 0.8},
    {"49-Muhlenbergia", FLOWER_PRESET_BLUE_STEM, kGrass, "pink muhly: fine clump under a pink haze of plumes", 2897, 28, 120, 2.0, 16, 0.08, 0.0, 6, 12, 0.78, 1.8, 1.0},
    {"50-Lilium", FLOWER_PRESET_PRAIRIE_BLUE, kClump, "lily: tall leafy stems, trumpet heads", 2950, 12, 120, 2.0, 15, 0.2, 0.0, 4, 12, 0.6, 1.2, 2.2},
    {"51-Lavender", FLOWER_PRESET_DITTANDER, kBush, "English lavender: compact mound of purple spikes", 3003, 40, 60, 1.5, 34, 0.25, 0.0, 6, 8, 0.4, 1.0, 2.0},
};

}  // namespace

// The span takes its length from the array, so a row added to the table reaches every caller
// without a count to update here. It is a view of static storage: nothing is copied, and pointers
// into it stay valid for the whole run. Row i carries file prefix i + 1 and seed 353 + 53 × i, so
// the last row, i = 50, has 353 + 2650 = 3003, and a 52nd row that kept the step would take 3056.
std::span<const ShrubRecipe> ShrubRecipes() { return kShrubRecipes; }

// Searches the table from the top and returns the address of the matching row itself, so the
// caller neither owns nor frees it and may keep it as long as it likes. The name is the only key,
// and its number is part of it: "11-Hydrangea" and "31-Hydrangea" are two plants with different
// heights, 110 and 140, and only the prefix tells them apart. The petal region rows use the same
// names as their keys, so renaming a plant here without renaming it there leaves its flowers
// without their quadrant settings.
const ShrubRecipe* FindShrubRecipe(std::string_view file) {
  // The loop variable has to be a reference, because its address is what gets returned; a copy
  // would die with the loop and leave the caller a dangling pointer. Rows are tried in table
  // order, so "22-Archillea" is found on the 22nd pass, and if a name were ever entered twice the
  // earlier row would win.
  for (const ShrubRecipe& recipe : kShrubRecipes) {
    // Both views are compared over their full length and with case, so "22", "Archillea" and
    // "22-archillea" all miss the row "22-Archillea". A caller that holds a path or a name with an
    // extension must cut it down to the bare file name first.
    if (recipe.file == file) return &recipe;
  }
  // Reached only when all 51 rows have been compared without a match. No default plant is
  // substituted, so the caller has to test the pointer before reading a field. ShrubPetalRegion
  // differs here: its header promises no settings for a plant it does not list, and an empty span
  // can be looped over without a test.
  return nullptr;
}

}  // namespace packpresets
