#include <iterator>

#include "grass/flower_params.h"
#include "shrub_recipes.h"

namespace packpresets {
namespace {

using namespace verdanix;

// file, flower preset, habit, seed, plants, stems per plant, height, spread scale, branches, leaf scale,
// flower scale. Each bush starts from the generator's flower preset button chosen for its parts and habit:
// branched stems with flower heads and leaves (Prairie Blue, Petunia, Dittander), blades with branched
// flower sprays (Dactylis, Blue Stem), a single flower on a leafy stem (Wide Leaf, Roses Red), a leafy
// grass clump (Lily Turf).
constexpr ShrubRecipe kShrubRecipes[] = {
    {"01-Baccharis", FLOWER_PRESET_PRAIRIE_BLUE, "coyote brush: dense rounded evergreen, small white heads", 353, 100, 3, 120, 1.0, 6, 1.0, 1.0},
    {"02-Allamanda", FLOWER_PRESET_PETUNIA, "golden trumpet: sprawling shrub, large yellow trumpets", 406, 30, 7, 150, 1.0, 6, 1.0, 1.0},
    {"03-Bauhinia", FLOWER_PRESET_PETUNIA, "orchid tree as a shrub: open, broad two-lobed leaves", 459, 30, 7, 200, 1.0, 6, 1.0, 1.0},
    {"04-Brunfelsia", FLOWER_PRESET_PRAIRIE_BLUE, "yesterday-today-tomorrow: rounded, violet to white flowers", 512, 100, 3, 120, 1.0, 6, 1.0, 1.0},
    {"05-Schotti", FLOWER_PRESET_DITTANDER, "invented: upright shrub with flower spikes at the tips", 565, 30, 1, 110, 1.0, 6, 1.0, 1.0},
    {"06-Weigela", FLOWER_PRESET_PETUNIA, "weigela: arching stems, pink funnel flowers", 618, 30, 7, 150, 1.0, 6, 1.0, 1.0},
    {"07-SpiderBush", FLOWER_PRESET_PRAIRIE_BLUE, "spider bush: airy, thin-petalled flowers on long stalks", 671, 100, 3, 120, 1.0, 6, 1.0, 1.0},
    {"08-Cassie", FLOWER_PRESET_PETUNIA, "sweet acacia: thorny, puffball flowers", 724, 30, 7, 180, 1.0, 6, 1.0, 1.0},
    {"09-Ornithogalum", FLOWER_PRESET_ATKINSIANA, "star-of-Bethlehem clump: starry white flowers above the leaves", 777, 30, 3, 60, 1.0, 6, 1.0, 1.0},
    {"10-Pennisetum", FLOWER_PRESET_LILY_TURF, "fountain grass: arching clump of leaves", 830, 100, 25, 100, 1.0, 6, 1.0, 1.0},
    {"11-Hydrangea", FLOWER_PRESET_PRAIRIE_BLUE, "mophead hydrangea: round heads on a mound", 883, 100, 3, 120, 1.0, 6, 1.0, 1.0},
    {"12-Peonies", FLOWER_PRESET_PETUNIA, "shrub peony: large cupped flowers", 936, 30, 7, 100, 1.0, 6, 1.0, 1.0},
    {"13-Salvia", FLOWER_PRESET_PRAIRIE_BLUE, "shrubby sage: tall spikes of small flowers", 989, 100, 3, 80, 1.0, 6, 1.0, 1.0},
    {"14-Oleander", FLOWER_PRESET_PRAIRIE_BLUE, "oleander: upright, narrow leaves, clustered flowers", 1042, 100, 3, 200, 1.0, 6, 1.0, 1.0},
    {"15-Tulip", FLOWER_PRESET_WIDE_LEAF, "tulip clump: one flower on each stem", 1095, 12, 6, 50, 1.0, 6, 1.0, 1.0},
    {"16-Phlox", FLOWER_PRESET_PRAIRIE_BLUE, "tall phlox: domed flower clusters", 1148, 100, 3, 90, 1.0, 6, 1.0, 1.0},
    {"17-Rhododendron", FLOWER_PRESET_PETUNIA, "rhododendron: dense mound, trusses of flowers", 1201, 30, 7, 180, 1.0, 6, 1.0, 1.0},
    {"18-Selloana", FLOWER_PRESET_DACTYLIS, "pampas grass: tall plumes over a grassy clump", 1254, 30, 5, 220, 1.0, 6, 1.0, 1.0},
    {"19-Tagetes", FLOWER_PRESET_PETUNIA, "marigold bush: low, pompon heads", 1307, 30, 7, 60, 1.0, 6, 1.0, 1.0},
    {"20-Aloe", FLOWER_PRESET_DACTYLIS, "aloe: rosette of blades, flower spikes", 1360, 30, 5, 80, 1.0, 6, 1.0, 1.0},
    {"21-Pisacan", FLOWER_PRESET_DITTANDER, "invented: low cushion of small flowers", 1413, 30, 1, 60, 1.0, 6, 1.0, 1.0},
    {"22-Archillea", FLOWER_PRESET_FLOWER_GRASS, "yarrow: flat flower heads on bare stalks", 1466, 24, 5, 80, 1.0, 6, 1.0, 1.0},
    {"23-Delphinium", FLOWER_PRESET_PETUNIA, "larkspur: tall spires of flowers", 1519, 30, 7, 150, 1.0, 6, 1.0, 1.0},
    {"24-Decora", FLOWER_PRESET_PRAIRIE_BLUE, "invented: neat rounded shrub with bright heads", 1572, 100, 3, 100, 1.0, 6, 1.0, 1.0},
    {"25-Campanula", FLOWER_PRESET_DACTYLIS, "bellflower clump: blades and hanging bells", 1625, 30, 5, 60, 1.0, 6, 1.0, 1.0},
    {"26-Alyssum", FLOWER_PRESET_PRAIRIE_BLUE, "sweet alyssum: low mat of tiny flowers", 1678, 100, 3, 30, 1.0, 6, 1.0, 1.0},
    {"27-Feinlaubige", FLOWER_PRESET_PETUNIA, "fine-leaved shrub: airy, many small flowers", 1731, 30, 7, 120, 1.0, 6, 1.0, 1.0},
    {"28-Bellflower", FLOWER_PRESET_DACTYLIS, "tall bellflower: stems of bells above blades", 1784, 30, 5, 90, 1.0, 6, 1.0, 1.0},
    {"29-Roses", FLOWER_PRESET_ROSES_RED, "rose bush: single roses on leafy stems", 1837, 18, 3, 120, 1.0, 6, 1.0, 1.0},
    {"30-Chamomile", FLOWER_PRESET_PETUNIA, "chamomile: daisies on thin branched stems", 1890, 30, 7, 50, 1.0, 6, 1.0, 1.0},
    {"31-Hydrangea", FLOWER_PRESET_PRAIRIE_BLUE, "lacecap hydrangea: flat open heads", 1943, 100, 3, 140, 1.0, 6, 1.0, 1.0},
    {"32-Allium", FLOWER_PRESET_DACTYLIS, "allium: round heads on tall bare stalks", 1996, 30, 5, 90, 1.0, 6, 1.0, 1.0},
    {"33-Lapinus", FLOWER_PRESET_PETUNIA, "lupin: dense upright flower spikes", 2049, 30, 7, 100, 1.0, 6, 1.0, 1.0},
    {"34-Thimble", FLOWER_PRESET_PETUNIA, "foxglove: tall stems of thimble flowers", 2102, 30, 7, 150, 1.0, 6, 1.0, 1.0},
    {"35-Dietes", FLOWER_PRESET_DACTYLIS, "fortnight lily: sword blades, iris-like flowers", 2155, 30, 5, 90, 1.0, 6, 1.0, 1.0},
    {"36-Alpine", FLOWER_PRESET_PETUNIA, "alpine shrublet: low, dense, many flowers", 2208, 30, 7, 40, 1.0, 6, 1.0, 1.0},
    {"37-Echinacea", FLOWER_PRESET_PETUNIA, "coneflower: daisies with raised centres", 2261, 30, 7, 90, 1.0, 6, 1.0, 1.0},
    {"38-Cenizo", FLOWER_PRESET_DITTANDER, "Texas sage: silver leaves, violet flowers", 2314, 30, 1, 150, 1.0, 6, 1.0, 1.0},
    {"39-Rosales", FLOWER_PRESET_PETUNIA, "shrub rose: arching canes, clustered flowers", 2367, 30, 7, 150, 1.0, 6, 1.0, 1.0},
    {"40-Lily", FLOWER_PRESET_DACTYLIS, "lily clump: trumpets above strap blades", 2420, 30, 5, 100, 1.0, 6, 1.0, 1.0},
    {"41-Harebell", FLOWER_PRESET_PETUNIA, "harebell: thin stems, nodding bells", 2473, 30, 7, 40, 1.0, 6, 1.0, 1.0},
    {"42-Sakura", FLOWER_PRESET_PETUNIA, "dwarf flowering cherry: bare branches full of blossom", 2526, 30, 7, 250, 1.0, 6, 1.0, 1.0},
    {"43-Rosalita", FLOWER_PRESET_PETUNIA, "invented: small pink rose shrub", 2579, 30, 7, 100, 1.0, 6, 1.0, 1.0},
    {"44-Buddleia", FLOWER_PRESET_PRAIRIE_BLUE, "butterfly bush: arching stems, long flower cones", 2632, 100, 3, 250, 1.0, 6, 1.0, 1.0},
    {"45-Gardenia", FLOWER_PRESET_PETUNIA, "gardenia: glossy leaves, white scented flowers", 2685, 30, 7, 120, 1.0, 6, 1.0, 1.0},
    {"46-Montbretia", FLOWER_PRESET_BLUE_STEM, "montbretia: sword blades and arching flower sprays", 2738, 2, 15, 80, 1.0, 6, 1.0, 1.0},
    {"47-Leucophyllum", FLOWER_PRESET_PETUNIA, "barometer bush: grey leaves, purple flowers", 2791, 30, 7, 150, 1.0, 6, 1.0, 1.0},
    {"48-Lavandula", FLOWER_PRESET_PRAIRIE_BLUE, "lavender: grey mound, flower spikes", 2844, 100, 3, 70, 1.0, 6, 1.0, 1.0},
    {"49-Muhlenbergia", FLOWER_PRESET_BLUE_STEM, "muhly grass: fine clump with leafy stalks", 2897, 2, 15, 100, 1.0, 6, 1.0, 1.0},
    {"50-Lilium", FLOWER_PRESET_PRAIRIE_BLUE, "lily bush: tall leafy stems, trumpet heads", 2950, 100, 3, 120, 1.0, 6, 1.0, 1.0},
    {"51-Lavender", FLOWER_PRESET_DITTANDER, "English lavender: compact mound of spikes", 3003, 30, 1, 60, 1.0, 6, 1.0, 1.0},
};
static_assert(std::size(kShrubRecipes) == 51);

}  // namespace

std::span<const ShrubRecipe> ShrubRecipes() { return kShrubRecipes; }

}  // namespace packpresets
