/*
 * Holds the pack's species table and turns button ids and stored preset indices into its rows. A
 * row's position is the key to everything: it is the button's offset within its page, and the
 * stored index less 100. The adult, young and low-polygon trees of a species share one row and
 * differ in the file suffix, with one species also changing a spline height. Lookups go through
 * FindTreePresetRow, which holds the range check, so the callers only test for null. Rows should
 * be appended, since moving one changes the meaning of indices already written into trees.
 */
#include "tree_preset_table.h"

#include "tree_pack_ids.h"

namespace sylvanset1 {
namespace {

// The index written into a tree is this plus the species, so 51 species take 100 to 150. Trees
// carry the number with them, so another offset would make FindTreePresetRowByIndex pick a wrong
// species, or none, for trees made before.
constexpr std::int32_t kFirstPresetIndex = 100;
// Species 13 ("14-Pinacalma") has its own first spline height for its young and low-polygon trees.
constexpr std::int32_t kPinacalma = 13;
// Replaces only the first height, 0.68 in the row, which the adult tree keeps. The middle and last
// heights, 0.39 and 0.247, serve all three variants.
constexpr double kPinacalmaYoungFirst = 0.508;

// The generator's species presets that the pack's trees start from, by their buttons' names: the
// generator's preset table gives each its button.
constexpr std::string_view kAbiesFraseri = "TREE_PRESET_ABIES_FRASERI";
// Starts two species, rows 3 and 40. Both have 4 levels and 8 trunk branches; seeds 1111 and 2480,
// scales 1.01 and 0.46 and the leaf values set them apart.
constexpr std::string_view kAcer = "TREE_PRESET_ACER";
constexpr std::string_view kAlbizia = "TREE_PRESET_ALBIZIA";
constexpr std::string_view kApple = "TREE_PRESET_APPLE";
constexpr std::string_view kAspen = "TREE_PRESET_ASPEN";
constexpr std::string_view kBeech = "TREE_PRESET_BEECH";
constexpr std::string_view kBirch = "TREE_PRESET_BIRCH";
// Shared by rows 1 and 15, a noble fir and a Norfolk pine, with the same levels, branch counts and
// angle. Crown start, leaf values and bark noise tell them apart, besides seed and scale.
constexpr std::string_view kBlueSpruce = "TREE_PRESET_BLUE_SPRUCE";
constexpr std::string_view kCork = "TREE_PRESET_CORK";
// Its row 35 has the table's largest scale, 2.591, beside a size factor of just 1.
constexpr std::string_view kCornus = "TREE_PRESET_CORNUS";
constexpr std::string_view kDelonix = "TREE_PRESET_DELONIX";
// The start for species 13, the one whose first spline height depends on the variant.
constexpr std::string_view kJapanesePine = "TREE_PRESET_JAPANESE_PINE";
constexpr std::string_view kJuniper = "TREE_PRESET_JUNIPER";
constexpr std::string_view kLebanonCedar = "TREE_PRESET_LEBANON_CEDAR";
constexpr std::string_view kLemon = "TREE_PRESET_LEMON";
// Row 42 leaves the table's usual seed rule of 1000 + 37 * row: it has 2101, where the rule would
// give 2554. Do not regenerate the seeds from the rule, as a seed belongs to the tree's shape.
constexpr std::string_view kLiveOak = "TREE_PRESET_LIVE_OAK";
constexpr std::string_view kMaple = "TREE_PRESET_MAPLE";
constexpr std::string_view kMorton = "TREE_PRESET_MORTON";
constexpr std::string_view kMountainMaple = "TREE_PRESET_MOUNTAIN_MAPLE";
constexpr std::string_view kOak = "TREE_PRESET_OAK";
constexpr std::string_view kOleaceae = "TREE_PRESET_OLEACEAE";
constexpr std::string_view kOlive = "TREE_PRESET_OLIVE";
// Row 28 is the only one with a single level, and one of two whose recipe ends with an additional
// true.
constexpr std::string_view kPalmetto = "TREE_PRESET_PALMETTO";
constexpr std::string_view kPiceaAbies = "TREE_PRESET_PICEA_ABIES";
constexpr std::string_view kPine = "TREE_PRESET_PINE";
// Row 44 is the other exception to the seed rule, with 2108 instead of 2628.
constexpr std::string_view kPinusLongaeva = "TREE_PRESET_PINUS_LONGAEVA";
constexpr std::string_view kPinusStrobus = "TREE_PRESET_PINUS_STROBUS";
// Rows 12 and 21 share it and its branch counts. The first starts its crown at 0.62 with a branch
// angle of 60, the second at 0.58 with 45.2.
constexpr std::string_view kPinusTaeda = "TREE_PRESET_PINUS_TAEDA";
// Rows 45 and 46 use it with equal branching and the same leaf image; only seed, scale, leaf scale
// and leaves per segment differ within the recipe.
constexpr std::string_view kPlatanus = "TREE_PRESET_PLATANUS";
// Row 29 has the second recipe that ends with an additional true.
constexpr std::string_view kPonytailPalm = "TREE_PRESET_PONYTAIL_PALM";
// Row 38 has the smallest size factor, 0.8, set against a scale of 1.6: together 1.28.
constexpr std::string_view kPopulusNigra = "TREE_PRESET_POPULUS_NIGRA";
constexpr std::string_view kPrunus = "TREE_PRESET_PRUNUS";
constexpr std::string_view kPseudoCamellia = "TREE_PRESET_PSEUDO_CAMELLIA";
// Row 8 has the smallest scale, 0.105, which its size factor of 4 brings to 0.42.
constexpr std::string_view kPyrus = "TREE_PRESET_PYRUS";
constexpr std::string_view kRedMaple = "TREE_PRESET_RED_MAPLE";
constexpr std::string_view kRedOak = "TREE_PRESET_RED_OAK";
constexpr std::string_view kSenegalia = "TREE_PRESET_SENEGALIA";
// Row 6 has the largest size factor, 8, and so a small scale of 0.22: together 1.76. Changing one
// of the two without the other changes the tree's final height.
constexpr std::string_view kSycamore = "TREE_PRESET_SYCAMORE";
constexpr std::string_view kTaxodium = "TREE_PRESET_TAXODIUM";
constexpr std::string_view kTilia = "TREE_PRESET_TILIA";
constexpr std::string_view kTupelo = "TREE_PRESET_TUPELO";
constexpr std::string_view kTuscanCypress = "TREE_PRESET_TUSCAN_CYPRESS";
constexpr std::string_view kUlmaceae = "TREE_PRESET_ULMACEAE";
constexpr std::string_view kWhiteBirch = "TREE_PRESET_WHITE_BIRCH";
constexpr std::string_view kWillow = "TREE_PRESET_WILLOW";
constexpr std::string_view kEucalyptus = "TREE_PRESET_EUCALYPTUS";

// One row per species i = 0 to kPackSpeciesCount - 1: adult file, label, first, middle and last spline height, size factor,
// bark, leaf and alpha image ("" for none); then the recipe: species preset, habit, seed, scale, levels,
// trunk branches, branch children, twig children, crown start, branch angle, leaf scale, leaves per
// segment, bark noise. Scales bring each tree to about its habit's height once the click applies the
// pack's size factor.
constexpr TreePresetRow kTreePresets[] = {
    {"01-AbiesGrandis", "01-Abies Grandis", 0.766, 0.517, 0.117, 3, "bark-16", "leaf-28", "leaf-28-alpha",
     {kAbiesFraseri, "grand fir: tall narrow cone of level whorls", 1000, 1.191, 3, 45, 8, 2, 0.25, 115.5, 1.79, 5.9, 1.0}},
    {"02-AbiesProcrea", "02-Abies Procrea", 0.625, 0.517, 0.117, 2, "bark-1", "leaf-28", "leaf-28-alpha",
     {kBlueSpruce, "noble fir: dense cone, branches turned up", 1037, 1.426, 2, 82, 13, 2, 0.12, 76.1, 1.5, 3.4, 1.0}},
    {"03-NobleFir", "03-Noble Fir", 0.758, 0.517, 0.164, 2.25, "bark-5", "leaf-28", "leaf-28-alpha",
     {kAbiesFraseri, "noble fir: broad cone, blue needles", 1074, 1.346, 3, 45, 8, 2, 0.25, 115.5, 1.68, 6.5, 1.0}},
    {"04-AcerPlatanoides", "04-Acer Platanoides", 0.703, 0.509, 0.203, 1.8, "bark-22", "leaf-17", "leaf-17-alpha",
     {kAcer, "Norway maple: broad round crown", 1111, 1.01, 4, 8, 7, 5, 0.61, 47.5, 1.21, 3.2, 1.0}},
    {"05-FieldMaple", "05-Field Maple", 0.742, 0.509, 0.203, 2, "bark-7", "leaf-3", "leaf-3-alpha",
     {kMountainMaple, "field maple: small dense round tree", 1148, 0.37, 4, 13, 7, 3, 0.14, 50, 1.73, 6.9, 1.0}},
    {"06-NorwayMaple", "06-Norway Maple", 0.719, 0.49, 0.196, 2.7, "bark-13", "leaf-6", "leaf-6-alpha",
     {kMaple, "Norway maple: tall dome", 1185, 0.384, 4, 18, 3, 3, 0.5, 70, 2.6, 6, 1.0}},
    {"07-Pseudoplatanus", "07-Pseudoplatanus", 0.57, 0.418, 0.16, 8, "bark-7", "leaf-6", "leaf-6-alpha",
     {kSycamore, "sycamore maple: wide domed crown", 1222, 0.22, 4, 7, 6, 6, 0.4, 53.7, 2.1, 3.9, 1.0}},
    {"08-Aesculus", "08-Aesculus", 0.711, 0.537, 0.148, 3, "bark-30", "leaf-8", "leaf-29-alpha",
     {kMorton, "horse chestnut: heavy round crown", 1259, 0.55, 4, 14, 6, 4, 0.4, 62, 1.8, 2.4, 1.0}},
    {"09-AesculusGlabra", "09-Aesculus Glabra", 0.625, 0.379, 0.086, 4, "bark-22", "leaf-12", "leaf-12-alpha",
     {kPyrus, "Ohio buckeye: small rounded tree", 1296, 0.105, 4, 22, 5, 4, 0.22, 66, 2.5, 2.5, 1.0}},
    {"10-Hippocastanum", "10-Hippocastanum", 0.633, 0.418, 0.133, 3, "bark-22", "leaf-13", "leaf-13-alpha",
     {kUlmaceae, "common horse chestnut: tall broad dome", 1333, 0.182, 4, 16, 6, 4, 0.45, 62, 4.0, 2.6, 1.0}},
    {"11-Turbinata", "11-Turbinata", 0.805, 0.496, 0.133, 1.5, "bark-6", "leaf-12", "leaf-12-alpha",
     {kPrunus, "Japanese horse chestnut: spreading, open", 1370, 1.263, 4, 7, 4, 7, 0.53, 50.6, 1.59, 4, 1.0}},
    {"12-Altissima", "12-Altissima", 0.405, 0.281, 0.141, 1.5, "bark-5", "leaf-12", "leaf-12-alpha",
     {kAlbizia, "tree of heaven: open crown of long pinnate shoots", 1407, 1.02, 4, 8, 4, 3, 0.4, 40, 0.6, 8, 1.0}},
    {"13-Pinasaka", "13-Pinasaka", 0.774, 0.46, 0.23, 1.5, "bark-12", "leaf-28", "leaf-28-alpha",
     {kPinusTaeda, "invented: tall pine, bare trunk, flat-topped crown", 1444, 1.16, 4, 13, 4, 3, 0.62, 60, 1.25, 3.2, 1.0}},
    {"14-Pinacalma", "14-Pinacalma", 0.68, 0.39, 0.247, 1, "bark-13", "leaf-7", "leaf-7-alpha",
     {kJapanesePine, "invented: low umbrella pine with wide layered arms", 1481, 0.653, 4, 11, 4, 6, 0.19, 80, 2.56, 8.1, 1.0}},
    {"15-Cordata", "15-Cordata", 0.469, 0.333, 0.172, 2.2, "bark-18", "leaf-10", "leaf-10-alpha",
     {kTilia, "small-leaved lime: tall dense dome", 1518, 0.75, 4, 20, 5, 4, 0.38, 77.6, 3.0, 2.4, 1.0}},
    {"16-Araucaria", "16-Araucaria", 0.765, 0.517, 0.117, 1.7, "bark-31", "leaf-26", "",
     {kBlueSpruce, "Norfolk pine: tiers of level branches on a straight stem", 1555, 1.693, 2, 82, 13, 2, 0.16, 76.1, 1.59, 5, 0.8}},
    {"17-MonkeyPuzzle", "17-Monkey Puzzle", 0.4, 0.297, 0.094, 2, "bark-22", "leaf-28", "leaf-28-alpha",
     {kLebanonCedar, "monkey puzzle: dome of long upcurving arms", 1592, 0.44, 2, 3, 4, 7, 0.1, 29.7, 1.73, 30, 1.0}},
    {"18-Betula", "18-Betula", 0.828, 0.591, 0.086, 1.4, "bark-2", "leaf-16", "leaf-16-alpha",
     {kBirch, "silver birch: light narrow crown", 1629, 0.83, 4, 22, 3, 5, 0.31, 50, 1.35, 2.4, 0.7}},
    {"19-BetulaUtilis", "19-Betula Utilis", 0.93, 0.622, 0.164, 2, "bark-3", "leaf-16", "leaf-16-alpha",
     {kWhiteBirch, "Himalayan birch: white stem, oval crown", 1666, 0.44, 4, 18, 3, 3, 0.42, 80, 1.45, 2.4, 0.6}},
    {"20-BlackAlder", "20-Black Alder", 1, 0.65, 0.208, 1.25, "bark-24", "leaf-5", "leaf-5-alpha",
     {kAspen, "black alder: narrow cone, waterside tree", 1703, 0.91, 4, 18, 4, 3, 0.59, 80, 1.32, 2.3, 1.0}},
    {"21-Catalpa", "21-Catalpa", 0.469, 0.337, 0.094, 2.2, "bark-1", "leaf-9", "leaf-9-alpha",
     {kPseudoCamellia, "catalpa: low broad crown, big leaves", 1740, 0.281, 4, 4, 6, 7, 0.89, 55, 2.36, 3.1, 1.0}},
    {"22-SlashPine", "22-Slash Pine", 0.469, 0.307, 0.109, 2.2, "bark-11", "leaf-28", "leaf-28-alpha",
     {kPinusTaeda, "slash pine: long bare trunk, rounded top", 1777, 0.848, 4, 13, 4, 3, 0.58, 45.2, 1.3, 3.4, 1.0}},
    {"23-ScotsPine", "23-Scots Pine", 0.555, 0.355, 0.1, 2.5, "bark-16", "leaf-28", "leaf-28-alpha",
     {kPine, "Scots pine: orange stem, flat irregular crown", 1814, 0.368, 4, 5, 6, 5, 0.75, 45, 2.4, 3.3, 1.0}},
    {"24-WhitePine", "24-White Pine", 0.587, 0.324, 0.1, 2.4, "bark-12", "leaf-28", "leaf-28-alpha",
     {kPinusStrobus, "white pine: layered plumes on a tall stem", 1851, 0.88, 4, 33, 3, 2, 0.22, 79.2, 2.2, 4.5, 1.0}},
    {"25-CrackWillow", "25-Crack Willow", 1, 0.722, 0.109, 1.7, "bark-1", "leaf-4", "leaf-4-alpha",
     {kWillow, "crack willow: broad, leaning, many stems", 1888, 0.378, 4, 10, 6, 4, 0.6, 45, 3.2, 4, 1.4}},
    {"26-EnglishYew", "26-English Yew", 0.734, 0.555, 0.125, 1.3, "bark-16", "leaf-4", "leaf-4-alpha",
     {kJuniper, "English yew: dark, broad, dense evergreen", 1925, 0.64, 4, 2, 12, 6, 0.5, 24.3, 1.96, 10, 1.0}},
    {"27-Stratica", "27-Stratica", 0.68, 0.51, 0.015, 3.5, "bark-30", "leaf-28", "leaf-28-alpha",
     {kDelonix, "invented: layered crown in flat tiers", 1962, 0.38, 4, 12, 5, 5, 0.36, 73.8, 1.52, 2.5, 1.0}},
    {"28-Dyamona", "28-Dyamona", 0.688, 0.545, 0.304, 2, "bark-12", "leaf-7", "leaf-7-alpha",
     {kLemon, "invented: small round-headed ornamental", 1999, 0.34, 4, 3, 5, 4, 0.26, 16.6, 1.21, 1.8, 1.0}},
    {"29-Oradycia", "29-Oradycia", 0.655, 0.455, 0.2, 2, "bark-24", "leaf-27", "",
     {kPalmetto, "invented: fan palm with a short rough stem", 2036, 0.37, 1, 30, 9, 7, 0.7, 50, 1.0, 5, 1.0, true}},
    {"30-Cordyline", "30-Cordyline", 0.602, 0.39, 0.204, 4, "bark-20", "leaf-24", "",
     {kPonytailPalm, "cabbage tree: a few forks ending in leaf tufts", 2073, 0.262, 2, 5, 3, 6, 0.5, 30, 0.6, 16, 1.0, true}},
    {"31-FagusSylvatica", "31-Fagus Sylvatica", 0.625, 0.463, 0.15, 7, "bark-25", "leaf-2", "leaf-2-alpha",
     {kBeech, "European beech: vast dome", 2110, 0.19, 4, 13, 5, 3, 0.39, 69.9, 2.19, 3.2, 1.0}},
    {"32-AcerCampestre", "32-Acer Campestre", 0.734, 0.54, 0.3, 2.5, "bark-14", "leaf-5", "leaf-5-alpha",
     {kRedMaple, "field maple: compact rounded crown", 2147, 0.3, 4, 19, 5, 3, 0.17, 83, 1.62, 4.2, 1.0}},
    {"33-Fig", "33-Fig", 0.594, 0.34, 0.07, 1.25, "bark-8", "leaf-15", "leaf-15-alpha",
     {kOlive, "fig: low, wide, many-stemmed", 2184, 0.213, 4, 10, 6, 5, 0.5, 55, 4.1, 16, 1.3}},
    {"34-Fraxinus", "34-Fraxinus", 0.75, 0.557, 0.26, 1, "bark-11", "leaf-10", "leaf-10-alpha",
     {kOleaceae, "ash: tall open oval crown", 2221, 1.645, 4, 15, 5, 3, 0.3, 41.3, 1.57, 3.8, 1.0}},
    {"35-Gyadecia", "35-Gyadecia", 1, 0.65, 0.32, 1, "bark-10", "leaf-13", "leaf-13-alpha",
     {kSenegalia, "invented: savanna tree with a flat, wide crown", 2258, 0.238, 4, 14, 7, 4, 0.62, 78, 5.2, 2, 1.0}},
    {"36-HornBeam", "36-Hornbeam", 1, 0.65, 0.2, 1, "bark-14", "leaf-11", "leaf-11-alpha",
     {kCornus, "hornbeam: dense oval crown", 2295, 2.591, 4, 7, 8, 3, 0.36, 50, 0.7, 3.6, 1.0}},
    {"37-LarixDecidua", "37-Larix Decidua", 0.781, 0.517, 0.11, 2.5, "bark-22", "leaf-28", "leaf-28-alpha",
     {kPiceaAbies, "European larch: narrow cone, drooping twigs", 2332, 0.98, 3, 24, 10, 2, 0.22, 75.3, 1.15, 2.0, 1.0}},
    {"38-Liquidambar", "38-Liquidambar", 0.635, 0.395, 0.145, 2.5, "bark-10", "leaf-25", "leaf-25-alpha",
     {kTupelo, "sweetgum: pyramid becoming oval", 2369, 0.713, 4, 10, 6, 4, 0.4, 42.9, 1.56, 3.8, 1.0}},
    {"39-LombardyPoplar", "39-Lombardy Poplar", 0.695, 0.431, 0.03, 0.8, "bark-1", "leaf-11", "leaf-11-alpha",
     {kPopulusNigra, "Lombardy poplar: tall narrow column", 2406, 1.6, 4, 8, 3, 5, 0.11, 56, 1.48, 4.4, 1.0}},
    {"40-Meadow", "40-Meadow", 0.68, 0.428, 0.161, 1.8, "bark-17", "leaf-4", "leaf-4-alpha",
     {kOak, "invented: lone meadow oak, broad and low-branched", 2443, 0.252, 4, 12, 6, 4, 0.5, 50, 3.26, 8, 1.0}},
    {"41-MontpellierMaple", "41-Montpellier Maple", 0.921, 0.611, 0.286, 1.8, "bark-5", "leaf-18", "leaf-18-alpha",
     {kAcer, "Montpellier maple: small dense rounded tree", 2480, 0.46, 4, 8, 7, 4, 0.61, 47.5, 1.2, 1.7, 1.0}},
    {"42-Medlar", "42-Medlar", 0.625, 0.448, 0.094, 2.8, "bark-7", "leaf-14", "leaf-14-alpha",
     {kApple, "medlar: small crooked fruit tree", 2517, 0.14, 4, 10, 6, 4, 0.37, 50, 1.68, 3.6, 1.3}},
    {"43-OldOak", "43-Old Oak", 0.961, 0.62, 0.12, 2, "bark-21", "leaf-26", "",
     {kLiveOak, "old oak: massive trunk, wide gnarled arms", 2101, 0.591, 4, 17, 4, 4, 0.5, 10.4, 1.65, 4.5, 1.6}},
    {"44-OldSpar", "44-Old Spar", 0.655, 0.405, 0.116, 2, "bark-28", "leaf-28", "leaf-28-alpha",
     {kTaxodium, "invented: old storm-worn conifer, sparse crown", 2591, 0.6, 4, 8, 5, 4, 0.27, 50, 1.56, 7.3, 1.5}},
    {"45-Pineroca", "45-Pineroca", 0.81, 0.611, 0.2, 1.5, "bark-16", "leaf-26", "",
     {kPinusLongaeva, "invented: twisted rock pine on a mountain ledge", 2108, 0.613, 4, 5, 7, 7, 0.72, 52.1, 1.6, 2.6, 1.5}},
    {"46-PlatanusHispanica", "46-Platanus Hispanica", 0.711, 0.429, 0.149, 3, "bark-31", "leaf-20", "leaf-20-alpha",
     {kPlatanus, "London plane: tall broad crown", 2665, 0.68, 4, 18, 3, 3, 0.25, 73, 1.72, 2.6, 1.0}},
    {"47-Acerifolia", "47-Acerifolia", 0.773, 0.541, 0.01, 1, "bark-7", "leaf-20", "leaf-20-alpha",
     {kPlatanus, "plane: spreading crown, maple-like leaves", 2702, 0.82, 4, 18, 3, 3, 0.25, 73, 1.93, 2.1, 1.0}},
    {"48-SessileOak", "48-Sessile Oak", 1, 0.728, 0.317, 0.85, "bark-17", "leaf-21", "leaf-21-alpha",
     {kRedOak, "sessile oak: tall, straight stem, open crown", 2739, 1.52, 4, 12, 8, 3, 0.25, 49.1, 1.66, 4.4, 1.0}},
    {"49-LauriOak", "49-Lauri Oak", 1, 0.65, 0.17, 1.5, "bark-15", "leaf-21", "leaf-21-alpha",
     {kCork, "laurel oak: evergreen, rounded", 2776, 1.168, 4, 11, 3, 5, 0.4, 50, 1.59, 4, 1.0}},
    {"50-Piradona", "50-Piradona", 0.52, 0.305, 0.059, 1.5, "bark-23", "leaf-26", "",
     {kTuscanCypress, "invented: slender cypress column", 2813, 0.509, 4, 32, 3, 3, 0.14, 90, 1.41, 4, 1.0}},
    {"51-Filamentia", "51-Filamentia", 0.655, 0.376, 0.04, 1.3, "bark-16", "leaf-16", "leaf-16-alpha",
     {kEucalyptus, "invented: tall tree with thin hanging shoots", 2850, 0.78, 4, 7, 7, 3, 0.25, 44.4, 1.12, 1.3, 1.0}},
};

// Ties one block of button ids to the variant its page shows. Within a block the ids run in row
// order, so the first id is all that is needed to find the species.
struct VariantButtons {
  std::int32_t firstButton;
  TreeVariant variant;
  // Added to the end of the row's file name; the adult file has the bare name, so its suffix is
  // empty but not null.
  const char* fileSuffix;
};

// The blocks start 1000 apart and use 51 ids each, which leaves 20051 to 20999, for example,
// without a preset. With more than 1000 species the blocks would overlap, and the search would
// take the earlier one. The first ids must be those the dialog's pages are built with.
constexpr VariantButtons kVariants[] = {
    {PACK_PRESET_BUTTONS, TreeVariant::kAdult, ""},
    {PACK_YOUNG_BUTTONS, TreeVariant::kYoung, "-Y"},
    {PACK_LOWPOLY_BUTTONS, TreeVariant::kLowPoly, "-L"},
};

}  // namespace

// Taken from the table, so that a new row is counted without further change. The constant
// initialisation matters because other sources see only the extern declaration: code running
// during static initialisation still finds the final value, 51.
constinit const std::int32_t kPackSpeciesCount = static_cast<std::int32_t>(std::size(kTreePresets));

// Takes the zero-based position, one less than the number in the label: 13 gives "14-Pinacalma".
// The pointer leads into the constant table, so it stays valid and is not to be freed.
const TreePresetRow* FindTreePresetRow(std::int32_t species) {
  // Negative values do arrive here, as callers subtract a block's first id or the index offset
  // without testing the result.
  if (species < 0 || species >= kPackSpeciesCount) return nullptr;
  return &kTreePresets[species];
}

// Answers an empty view for a species outside the table, so that a caller can pass a number
// without checking it first.
std::string_view SpeciesLabel(std::int32_t species) {
  const TreePresetRow* row = FindTreePresetRow(species);
  return row == nullptr ? std::string_view() : row->label;
}

// The reverse of the index set in FindTreePresetByButton: 100 gives row 0 and 150 the last row,
// while 99 and 151 give nullptr. A value of 0 becomes -100 and so finds nothing either. The
// variant cannot be recovered, since all three of a species carry the same index.
const TreePresetRow* FindTreePresetRowByIndex(std::int32_t index) {
  return FindTreePresetRow(index - kFirstPresetIndex);
}

// Tries the three blocks in turn and builds the preset from the row of the first that fits. Button
// 21013 is 1013 past the adult block, so it is refused there; it is 13 past the young block, which
// gives file "14-Pinacalma-Y", first height 0.508 and index 113.
std::optional<TreePreset> FindTreePresetByButton(std::int32_t buttonId) {
  for (const VariantButtons& v : kVariants) {
    // Below zero for an id before this block and 51 or more for one past its last button; the row
    // lookup refuses both.
    const std::int32_t species = buttonId - v.firstButton;
    const TreePresetRow* row = FindTreePresetRow(species);
    // Not an error yet, because the id may still belong to a later block.
    if (row == nullptr) continue;
    // Filled by position, so the values must keep the order of TreePreset's fields; the three
    // spline heights in particular could be swapped without a compile error. The result is a copy,
    // which lets the next step alter it while the shared row stays as it is.
    TreePreset preset{std::string(row->file) + v.fileSuffix,
                      row->first,
                      row->middle,
                      row->last,
                      row->sizeFactor,
                      kFirstPresetIndex + species};
    // Has to come after the row's values are copied, or they would overwrite it. Buttons 21013 and
    // 22013 get 0.508; the adult button 20013 keeps 0.68.
    if (species == kPinacalma && v.variant != TreeVariant::kAdult) preset.first = kPinacalmaYoungFirst;
    return preset;
  }
  // Reached for ids in none of the blocks, such as 19999 or 22051. Callers rely on this to tell
  // preset buttons from the dialog's other gadgets.
  return std::nullopt;
}

}  // namespace sylvanset1
