/*
 * Keeps the tree pack's 51 adult species as one compile-time table and returns a view of it. Each
 * row names one of the 46 button constants as its starting point and then gives the numbers that
 * turn that preset into this species; five constants serve two rows each. The row's file name is
 * also the key under which tree_species_settings.cpp holds further settings, and some of those
 * address the same parameters as the row, so both places must be read before a number is changed.
 * Rows are filled by position and found by index, so neither fields nor rows can be reordered
 * freely.
 */
#include <iterator>

#include "tree_recipes.h"

namespace packpresets {
namespace {

// The generator's species preset buttons that the pack's trees start from.
constexpr std::int32_t kAbiesFraseri = 10685;
// Shared by 04-AcerPlatanoides and 41-MontpellierMaple. Their rows have the same branching
// numbers, and neither has an entry among the species settings, so the size comes from scale
// alone: 0.46 against 1.01 makes the second a little under half the first.
constexpr std::int32_t kAcer = 10686;
constexpr std::int32_t kAlbizia = 10688;
constexpr std::int32_t kApple = 10689;
constexpr std::int32_t kAspen = 10691;
constexpr std::int32_t kBeech = 10695;
constexpr std::int32_t kBirch = 10696;
// Starts both 02-AbiesProcrea and 16-Araucaria, whose rows each give 82 trunk branches. The
// settings of 02 leave that count alone, while kAraucaria sets it to 45, so the same column does
// not carry the same weight in both rows.
constexpr std::int32_t kBlueSpruce = 10697;
constexpr std::int32_t kCork = 10701;
constexpr std::int32_t kCornus = 10702;
constexpr std::int32_t kDelonix = 10707;
constexpr std::int32_t kJapanesePine = 10709;
constexpr std::int32_t kJuniper = 10710;
// Used by 17-MonkeyPuzzle, whose row and kMonkeyPuzzle disagree on purposeful numbers: 3 trunk
// branches against 42, crown start 0.1 against 0.56, angle 29.7 against 84. Those settings replace
// a value rather than scale it, so whichever is written last stands.
constexpr std::int32_t kLebanonCedar = 10713;
constexpr std::int32_t kLemon = 10714;
// Its tree, 43-OldOak, leaves the seed sequence. Seeds otherwise run 1000 + 37 × i, which would
// give 2554 at i = 42, but the row has 2101; 45-Pineroca likewise has 2108 instead of 2628.
// Refilling the column by formula would change both trees.
constexpr std::int32_t kLiveOak = 10715;
constexpr std::int32_t kMaple = 10717;
constexpr std::int32_t kMorton = 10718;
constexpr std::int32_t kMountainMaple = 10719;
constexpr std::int32_t kOak = 10720;
constexpr std::int32_t kOleaceae = 10721;
constexpr std::int32_t kOlive = 10722;
// 29-Oradycia, and 30-Cordyline from kPonytailPalm, are the two rows that end in an extra true,
// for leavesAreTheCrown. The other rows stop at bark noise and take the field's default, false.
constexpr std::int32_t kPalmetto = 10724;
constexpr std::int32_t kPiceaAbies = 10727;
constexpr std::int32_t kPine = 10728;
constexpr std::int32_t kPinusLongaeva = 10729;
constexpr std::int32_t kPinusStrobus = 10730;
constexpr std::int32_t kPinusTaeda = 10731;
constexpr std::int32_t kPlatanus = 10732;
constexpr std::int32_t kPonytailPalm = 10734;
// The leaf factors of 39-LombardyPoplar multiply: 1.48 in its row and 1.8 in kLombardyPoplar make
// 2.664 times the species' leaf size when both are applied.
constexpr std::int32_t kPopulusNigra = 10735;
constexpr std::int32_t kPrunus = 10737;
constexpr std::int32_t kPseudoCamellia = 10738;
constexpr std::int32_t kPyrus = 10739;
constexpr std::int32_t kRedMaple = 10742;
constexpr std::int32_t kRedOak = 10743;
constexpr std::int32_t kSenegalia = 10745;
constexpr std::int32_t kSycamore = 10746;
constexpr std::int32_t kTaxodium = 10747;
constexpr std::int32_t kTilia = 10749;
constexpr std::int32_t kTupelo = 10750;
constexpr std::int32_t kTuscanCypress = 10751;
constexpr std::int32_t kUlmaceae = 10752;
constexpr std::int32_t kWhiteBirch = 10753;
constexpr std::int32_t kWillow = 10754;
constexpr std::int32_t kEucalyptus = 10756;

// file, species preset, habit, seed, scale, levels, trunk branches, branch children, twig children, crown
// start, branch angle, leaf scale, leaves per segment, bark noise. Scales bring each tree to about its
// habit's height once the click applies the pack's size factor.
constexpr TreeRecipe kTreeRecipes[] = {
    {"01-AbiesGrandis", kAbiesFraseri, "grand fir: tall narrow cone of level whorls", 1000, 1.191, 3, 45, 8, 2, 0.25, 115.5, 1.79, 5.9, 1.0},
    {"02-AbiesProcrea", kBlueSpruce, "noble fir: dense cone, branches turned up", 1037, 1.426, 2, 82, 13, 2, 0, 76.1, 1.5, 3.4, 1.0},
    {"03-NobleFir", kAbiesFraseri, "noble fir: broad cone, blue needles", 1074, 1.346, 3, 45, 8, 2, 0.25, 115.5, 1.68, 6.5, 1.0},
    {"04-AcerPlatanoides", kAcer, "Norway maple: broad round crown", 1111, 1.01, 4, 8, 7, 4, 0.61, 47.5, 1.21, 1.7, 1.0},
    {"05-FieldMaple", kMountainMaple, "field maple: small dense round tree", 1148, 0.37, 4, 13, 7, 3, 0.14, 50, 1.73, 6.9, 1.0},
    {"06-NorwayMaple", kMaple, "Norway maple: tall dome", 1185, 0.384, 4, 15, 3, 3, 0.5, 60.6, 2.33, 12.5, 1.0},
    {"07-Pseudoplatanus", kSycamore, "sycamore maple: wide domed crown", 1222, 0.22, 4, 7, 6, 6, 0.34, 53.7, 1.58, 3.9, 1.0},
    {"08-Aesculus", kMorton, "horse chestnut: heavy round crown", 1259, 0.55, 4, 8, 5, 5, 0.5, 50, 1.04, 2.2, 1.0},
    {"09-AesculusGlabra", kPyrus, "Ohio buckeye: small upright oval", 1296, 0.105, 4, 28, 4, 3, 0.16, 56.8, 1.31, 2.2, 1.0},
    {"10-Hippocastanum", kUlmaceae, "common horse chestnut: tall broad dome", 1333, 0.182, 4, 16, 5, 3, 0.4, 50, 3.4, 4.5, 1.0},
    {"11-Turbinata", kPrunus, "Japanese horse chestnut: spreading, open", 1370, 1.263, 4, 7, 4, 7, 0.53, 50.6, 1.59, 4, 1.0},
    {"12-Altissima", kAlbizia, "tree of heaven: open crown of long pinnate shoots", 1407, 1.02, 4, 8, 4, 4, 0.24, 29.7, 1.37, 4.5, 1.0},
    {"13-Pinasaka", kPinusTaeda, "invented: tall pine, bare trunk, flat-topped crown", 1444, 1.16, 4, 13, 4, 3, 0.62, 60, 1.54, 3.7, 1.0},
    {"14-Pinacalma", kJapanesePine, "invented: low umbrella pine with wide layered arms", 1481, 0.653, 4, 11, 4, 6, 0.19, 80, 2.56, 8.1, 1.0},
    {"15-Cordata", kTilia, "small-leaved lime: tall dense dome", 1518, 0.75, 4, 18, 3, 4, 0.2, 77.6, 1.5, 6.7, 1.0},
    {"16-Araucaria", kBlueSpruce, "Norfolk pine: tiers of level branches on a straight stem", 1555, 1.693, 2, 82, 13, 2, 0, 76.1, 1.59, 3.1, 0.8},
    {"17-MonkeyPuzzle", kLebanonCedar, "monkey puzzle: dome of long upcurving arms", 1592, 0.44, 4, 3, 4, 7, 0.1, 29.7, 1.73, 5.2, 1.0},
    {"18-Betula", kBirch, "silver birch: light narrow crown", 1629, 0.83, 4, 22, 3, 5, 0.31, 61.4, 1.71, 3.5, 0.7},
    {"19-BetulaUtilis", kWhiteBirch, "Himalayan birch: white stem, oval crown", 1666, 0.44, 4, 18, 3, 3, 0.26, 80, 1.75, 3.8, 0.6},
    {"20-BlackAlder", kAspen, "black alder: narrow cone, waterside tree", 1703, 0.91, 4, 18, 4, 3, 0.59, 80, 1.32, 2.3, 1.0},
    {"21-Catalpa", kPseudoCamellia, "catalpa: low broad crown, big leaves", 1740, 0.281, 4, 4, 6, 7, 0.89, 55, 2.36, 3.1, 1.0},
    {"22-SlashPine", kPinusTaeda, "slash pine: long bare trunk, rounded top", 1777, 0.848, 4, 13, 4, 3, 0.58, 45.2, 1.44, 3, 1.0},
    {"23-ScotsPine", kPine, "Scots pine: orange stem, flat irregular crown", 1814, 0.368, 4, 5, 6, 5, 0.75, 45, 1.95, 5.8, 1.0},
    {"24-WhitePine", kPinusStrobus, "white pine: layered plumes on a tall stem", 1851, 0.88, 4, 33, 3, 2, 0.14, 79.2, 1.32, 2.4, 1.0},
    {"25-CrackWillow", kWillow, "crack willow: broad, leaning, many stems", 1888, 0.378, 4, 9, 5, 3, 0.35, 55, 2.8, 7.5, 1.4},
    {"26-EnglishYew", kJuniper, "English yew: dark, broad, dense evergreen", 1925, 0.64, 4, 2, 12, 6, 0.5, 24.3, 1.96, 7.6, 1.0},
    {"27-Stratica", kDelonix, "invented: layered crown in flat tiers", 1962, 0.38, 4, 10, 5, 5, 0.36, 73.8, 1.52, 3.5, 1.0},
    {"28-Dyamona", kLemon, "invented: small round-headed ornamental", 1999, 0.34, 4, 3, 5, 4, 0.26, 16.6, 1.21, 1.8, 1.0},
    {"29-Oradycia", kPalmetto, "invented: fan palm with a short rough stem", 2036, 0.37, 1, 30, 9, 7, 0.7, 50, 1.0, 5, 1.0, true},
    {"30-Cordyline", kPonytailPalm, "cabbage tree: a few forks ending in leaf tufts", 2073, 0.262, 2, 5, 3, 6, 0.5, 30, 0.6, 16, 1.0, true},
    {"31-FagusSylvatica", kBeech, "European beech: vast dome", 2110, 0.19, 4, 11, 5, 3, 0.39, 69.9, 2.19, 4.9, 1.0},
    {"32-AcerCampestre", kRedMaple, "field maple: compact rounded crown", 2147, 0.3, 4, 19, 5, 3, 0.17, 83, 1.62, 4.2, 1.0},
    {"33-Fig", kOlive, "fig: low, wide, many-stemmed", 2184, 0.213, 4, 10, 6, 5, 0.5, 55, 4.1, 16, 1.3},
    {"34-Fraxinus", kOleaceae, "ash: tall open oval crown", 2221, 1.645, 4, 15, 5, 3, 0.3, 41.3, 1.57, 3.8, 1.0},
    {"35-Gyadecia", kSenegalia, "invented: savanna tree with a flat, wide crown", 2258, 0.238, 4, 14, 7, 4, 0.62, 78, 5.2, 2, 1.0},
    {"36-HornBeam", kCornus, "hornbeam: dense oval crown", 2295, 2.591, 4, 7, 8, 3, 0.26, 50, 0.7, 3.6, 1.0},
    {"37-LarixDecidua", kPiceaAbies, "European larch: narrow cone, drooping twigs", 2332, 0.98, 3, 24, 10, 2, 0.08, 75.3, 1.36, 3.9, 1.0},
    {"38-Liquidambar", kTupelo, "sweetgum: pyramid becoming oval", 2369, 0.713, 4, 10, 6, 4, 0.27, 42.9, 1.56, 3.8, 1.0},
    {"39-LombardyPoplar", kPopulusNigra, "Lombardy poplar: tall narrow column", 2406, 1.6, 4, 8, 3, 5, 0.04, 56, 1.48, 4.4, 1.0},
    {"40-Meadow", kOak, "invented: lone meadow oak, broad and low-branched", 2443, 0.252, 4, 12, 6, 4, 0.5, 50, 3.26, 8, 1.0},
    {"41-MontpellierMaple", kAcer, "Montpellier maple: small dense rounded tree", 2480, 0.46, 4, 8, 7, 4, 0.61, 47.5, 1.2, 1.7, 1.0},
    {"42-Medlar", kApple, "medlar: small crooked fruit tree", 2517, 0.14, 4, 10, 6, 4, 0.37, 50, 1.68, 3.6, 1.3},
    {"43-OldOak", kLiveOak, "old oak: massive trunk, wide gnarled arms", 2101, 0.591, 4, 17, 4, 4, 0.5, 10.4, 1.65, 4.5, 1.6},
    {"44-OldSpar", kTaxodium, "invented: old storm-worn conifer, sparse crown", 2591, 0.6, 4, 8, 5, 4, 0.27, 50, 1.56, 7.3, 1.5},
    {"45-Pineroca", kPinusLongaeva, "invented: twisted rock pine on a mountain ledge", 2108, 0.613, 4, 5, 7, 7, 0.72, 52.1, 1.16, 1.5, 1.5},
    {"46-PlatanusHispanica", kPlatanus, "London plane: tall broad crown", 2665, 0.68, 4, 18, 3, 3, 0.25, 73, 1.72, 2.6, 1.0},
    {"47-Acerifolia", kPlatanus, "plane: spreading crown, maple-like leaves", 2702, 0.82, 4, 18, 3, 3, 0.25, 73, 1.93, 2.1, 1.0},
    {"48-SessileOak", kRedOak, "sessile oak: tall, straight stem, open crown", 2739, 1.52, 4, 12, 8, 3, 0.25, 49.1, 1.66, 4.4, 1.0},
    {"49-LauriOak", kCork, "laurel oak: evergreen, rounded", 2776, 1.168, 4, 11, 3, 5, 0.3, 50, 1.59, 4, 1.0},
    {"50-Piradona", kTuscanCypress, "invented: slender cypress column", 2813, 0.509, 4, 32, 3, 3, 0.05, 90, 1.41, 2.8, 1.0},
    {"51-Filamentia", kEucalyptus, "invented: tall tree with thin hanging shoots", 2850, 0.78, 4, 7, 7, 3, 0.25, 44.4, 1.12, 1.3, 1.0},
};
// The array's length is deduced from its rows, so without this check a lost or extra row would
// compile and shift every species after it: dropping row 10 would put 11-Turbinata at index 9.
// Only the number is checked, not the order, so two swapped rows still pass.
static_assert(std::size(kTreeRecipes) == 51);

}  // namespace

// Callers find a species by position, so index 0 is 01-AbiesGrandis and index 50 is 51-Filamentia;
// there is no lookup by name here. The view points at static storage and remains valid for the
// whole run.
std::span<const TreeRecipe> TreeRecipes() { return kTreeRecipes; }

}  // namespace packpresets
