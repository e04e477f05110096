#include <iterator>

#include "shrub_recipes.h"

namespace packpresets {
namespace {

// The generator's flower preset buttons that the pack's bushes start from, each chosen for its parts and
// habit: branched stems with flower heads and leaves (Prairie Blue, Petunia, Dittander), blades with
// branched flower sprays (Dactylis, Blue Stem), a single flower on a leafy stem (Wide Leaf, Roses Red), a
// leafy grass clump (Lily Turf).
constexpr std::int32_t kDactylis = 10620;
constexpr std::int32_t kBlueStem = 10625;
constexpr std::int32_t kFlowerGrass = 10627;
constexpr std::int32_t kPrairieBlue = 10630;
constexpr std::int32_t kAtkinsiana = 10632;
constexpr std::int32_t kWideLeaf = 10647;
constexpr std::int32_t kPetunia = 10649;
constexpr std::int32_t kDittander = 10650;
constexpr std::int32_t kLilyTurf = 10651;
constexpr std::int32_t kRosesRed = 10713;

// file, flower preset, habit, seed, plants, stems per plant, height, spread scale, branches, leaf scale,
// flower scale.
constexpr ShrubRecipe kShrubRecipes[] = {
    {"01-Baccharis", kPrairieBlue, "coyote brush: dense rounded evergreen, small white heads", 353, 100, 3, 120, 1.0, 6, 1.0, 1.0},
    {"02-Allamanda", kPetunia, "golden trumpet: sprawling shrub, large yellow trumpets", 406, 30, 7, 150, 1.0, 6, 1.0, 1.0},
    {"03-Bauhinia", kPetunia, "orchid tree as a shrub: open, broad two-lobed leaves", 459, 30, 7, 200, 1.0, 6, 1.0, 1.0},
    {"04-Brunfelsia", kPrairieBlue, "yesterday-today-tomorrow: rounded, violet to white flowers", 512, 100, 3, 120, 1.0, 6, 1.0, 1.0},
    {"05-Schotti", kDittander, "invented: upright shrub with flower spikes at the tips", 565, 30, 1, 110, 1.0, 6, 1.0, 1.0},
    {"06-Weigela", kPetunia, "weigela: arching stems, pink funnel flowers", 618, 30, 7, 150, 1.0, 6, 1.0, 1.0},
    {"07-SpiderBush", kPrairieBlue, "spider bush: airy, thin-petalled flowers on long stalks", 671, 100, 3, 120, 1.0, 6, 1.0, 1.0},
    {"08-Cassie", kPetunia, "sweet acacia: thorny, puffball flowers", 724, 30, 7, 180, 1.0, 6, 1.0, 1.0},
    {"09-Ornithogalum", kAtkinsiana, "star-of-Bethlehem clump: starry white flowers above the leaves", 777, 30, 3, 60, 1.0, 6, 1.0, 1.0},
    {"10-Pennisetum", kLilyTurf, "fountain grass: arching clump of leaves", 830, 100, 25, 100, 1.0, 6, 1.0, 1.0},
    {"11-Hydrangea", kPrairieBlue, "mophead hydrangea: round heads on a mound", 883, 100, 3, 120, 1.0, 6, 1.0, 1.0},
    {"12-Peonies", kPetunia, "shrub peony: large cupped flowers", 936, 30, 7, 100, 1.0, 6, 1.0, 1.0},
    {"13-Salvia", kPrairieBlue, "shrubby sage: tall spikes of small flowers", 989, 100, 3, 80, 1.0, 6, 1.0, 1.0},
    {"14-Oleander", kPrairieBlue, "oleander: upright, narrow leaves, clustered flowers", 1042, 100, 3, 200, 1.0, 6, 1.0, 1.0},
    {"15-Tulip", kWideLeaf, "tulip clump: one flower on each stem", 1095, 12, 6, 50, 1.0, 6, 1.0, 1.0},
    {"16-Phlox", kPrairieBlue, "tall phlox: domed flower clusters", 1148, 100, 3, 90, 1.0, 6, 1.0, 1.0},
    {"17-Rhododendron", kPetunia, "rhododendron: dense mound, trusses of flowers", 1201, 30, 7, 180, 1.0, 6, 1.0, 1.0},
    {"18-Selloana", kDactylis, "pampas grass: tall plumes over a grassy clump", 1254, 30, 5, 220, 1.0, 6, 1.0, 1.0},
    {"19-Tagetes", kPetunia, "marigold bush: low, pompon heads", 1307, 30, 7, 60, 1.0, 6, 1.0, 1.0},
    {"20-Aloe", kDactylis, "aloe: rosette of blades, flower spikes", 1360, 30, 5, 80, 1.0, 6, 1.0, 1.0},
    {"21-Pisacan", kDittander, "invented: low cushion of small flowers", 1413, 30, 1, 60, 1.0, 6, 1.0, 1.0},
    {"22-Archillea", kFlowerGrass, "yarrow: flat flower heads on bare stalks", 1466, 24, 5, 80, 1.0, 6, 1.0, 1.0},
    {"23-Delphinium", kPetunia, "larkspur: tall spires of flowers", 1519, 30, 7, 150, 1.0, 6, 1.0, 1.0},
    {"24-Decora", kPrairieBlue, "invented: neat rounded shrub with bright heads", 1572, 100, 3, 100, 1.0, 6, 1.0, 1.0},
    {"25-Campanula", kDactylis, "bellflower clump: blades and hanging bells", 1625, 30, 5, 60, 1.0, 6, 1.0, 1.0},
    {"26-Alyssum", kPrairieBlue, "sweet alyssum: low mat of tiny flowers", 1678, 100, 3, 30, 1.0, 6, 1.0, 1.0},
    {"27-Feinlaubige", kPetunia, "fine-leaved shrub: airy, many small flowers", 1731, 30, 7, 120, 1.0, 6, 1.0, 1.0},
    {"28-Bellflower", kDactylis, "tall bellflower: stems of bells above blades", 1784, 30, 5, 90, 1.0, 6, 1.0, 1.0},
    {"29-Roses", kRosesRed, "rose bush: single roses on leafy stems", 1837, 18, 3, 120, 1.0, 6, 1.0, 1.0},
    {"30-Chamomile", kPetunia, "chamomile: daisies on thin branched stems", 1890, 30, 7, 50, 1.0, 6, 1.0, 1.0},
    {"31-Hydrangea", kPrairieBlue, "lacecap hydrangea: flat open heads", 1943, 100, 3, 140, 1.0, 6, 1.0, 1.0},
    {"32-Allium", kDactylis, "allium: round heads on tall bare stalks", 1996, 30, 5, 90, 1.0, 6, 1.0, 1.0},
    {"33-Lapinus", kPetunia, "lupin: dense upright flower spikes", 2049, 30, 7, 100, 1.0, 6, 1.0, 1.0},
    {"34-Thimble", kPetunia, "foxglove: tall stems of thimble flowers", 2102, 30, 7, 150, 1.0, 6, 1.0, 1.0},
    {"35-Dietes", kDactylis, "fortnight lily: sword blades, iris-like flowers", 2155, 30, 5, 90, 1.0, 6, 1.0, 1.0},
    {"36-Alpine", kPetunia, "alpine shrublet: low, dense, many flowers", 2208, 30, 7, 40, 1.0, 6, 1.0, 1.0},
    {"37-Echinacea", kPetunia, "coneflower: daisies with raised centres", 2261, 30, 7, 90, 1.0, 6, 1.0, 1.0},
    {"38-Cenizo", kDittander, "Texas sage: silver leaves, violet flowers", 2314, 30, 1, 150, 1.0, 6, 1.0, 1.0},
    {"39-Rosales", kPetunia, "shrub rose: arching canes, clustered flowers", 2367, 30, 7, 150, 1.0, 6, 1.0, 1.0},
    {"40-Lily", kDactylis, "lily clump: trumpets above strap blades", 2420, 30, 5, 100, 1.0, 6, 1.0, 1.0},
    {"41-Harebell", kPetunia, "harebell: thin stems, nodding bells", 2473, 30, 7, 40, 1.0, 6, 1.0, 1.0},
    {"42-Sakura", kPetunia, "dwarf flowering cherry: bare branches full of blossom", 2526, 30, 7, 250, 1.0, 6, 1.0, 1.0},
    {"43-Rosalita", kPetunia, "invented: small pink rose shrub", 2579, 30, 7, 100, 1.0, 6, 1.0, 1.0},
    {"44-Buddleia", kPrairieBlue, "butterfly bush: arching stems, long flower cones", 2632, 100, 3, 250, 1.0, 6, 1.0, 1.0},
    {"45-Gardenia", kPetunia, "gardenia: glossy leaves, white scented flowers", 2685, 30, 7, 120, 1.0, 6, 1.0, 1.0},
    {"46-Montbretia", kBlueStem, "montbretia: sword blades and arching flower sprays", 2738, 2, 15, 80, 1.0, 6, 1.0, 1.0},
    {"47-Leucophyllum", kPetunia, "barometer bush: grey leaves, purple flowers", 2791, 30, 7, 150, 1.0, 6, 1.0, 1.0},
    {"48-Lavandula", kPrairieBlue, "lavender: grey mound, flower spikes", 2844, 100, 3, 70, 1.0, 6, 1.0, 1.0},
    {"49-Muhlenbergia", kBlueStem, "muhly grass: fine clump with leafy stalks", 2897, 2, 15, 100, 1.0, 6, 1.0, 1.0},
    {"50-Lilium", kPrairieBlue, "lily bush: tall leafy stems, trumpet heads", 2950, 100, 3, 120, 1.0, 6, 1.0, 1.0},
    {"51-Lavender", kDittander, "English lavender: compact mound of spikes", 3003, 30, 1, 60, 1.0, 6, 1.0, 1.0},
};
static_assert(std::size(kShrubRecipes) == 51);

}  // namespace

std::span<const ShrubRecipe> ShrubRecipes() { return kShrubRecipes; }

}  // namespace packpresets
