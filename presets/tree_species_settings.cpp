#include "tree_species_settings.h"

#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

#include "tree/tree_params.h"

namespace packpresets {
namespace {

using namespace verdanix;
using enum SettingChange;

// 17-MonkeyPuzzle: a tall clear trunk carrying level whorls of long, hardly wandering arms, turned up at
// their ends, the upper ones shorter so the tiers make an open dome. Branches leave a trunk only at its
// points, so a trunk of few segments gives whorls of seven arms with light between the tiers. Each arm
// forks little, its few shoots running close along it from near its base, and it and they are clothed
// from base to tip in small cards held close to them: the arm reads as a thick rope of scale leaves
// rather than a bare limb with tufts, from the side and from above.
constexpr TreeSetting kMonkeyPuzzle[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 3.8},
    {TREE_TRUNK_NOISE_AMOUNT, kTimes, 0.3},
    {TREE_TRUNK_SEGMENTS, kInteger, 12},
    {TREE_TRUNK_CHILD_TIP_GAP, kInteger, 0},
    {TREE_TRUNK_CHILD_COUNT, kInteger, 42},
    {TREE_TRUNK_CHILD_START, kFloat, 0.56},
    {TREE_LEVEL1_ANGLE, kFloat, 84},
    {TREE_LEVEL1_ANGLE_FALLOFF, kFloat, 0.3},
    {TREE_LEVEL1_ROTATION_STEP, kFloat, 137.5},
    {TREE_LEVEL1_ROTATION_RANDOM, kFloat, 10},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 0.05},
    {TREE_LEVEL1_GRAVITY, kFloat, -1.5},
    {TREE_LEVEL1_DROOP, kFloat, 0},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.6},
    {TREE_LEVEL1_LENGTH, kTimes, 0.5},
    {TREE_LEVEL1_RADIUS, kTimes, 0.14},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 3},
    {TREE_LEVEL1_CHILD_START, kFloat, 0.05},
    {TREE_LEVEL2_LENGTH, kTimes, 0.25},
    {TREE_LEVEL2_RADIUS, kTimes, 0.25},
    {TREE_LEVEL2_NOISE_AMOUNT, kTimes, 0.1},
    {TREE_LEVEL2_DROOP, kFloat, 0},
    {TREE_LEVEL2_ANGLE, kFloat, 15},
    {TREE_LEAF_START_LEVEL, kInteger, 1},
    {TREE_LEAF_BASE_GAP, kInteger, 1},
    {TREE_LEAF_ANGLE, kFloat, 25},
    {TREE_LEAF_SIZE, kTimes, 1.1},
};

// The young monkey puzzle is a symmetrical cone of whorled arms from near the ground, the lowest longest,
// each held out level with its tip turned up: a shorter trunk of fewer points, so its whorls stay apart.
constexpr TreeSetting kMonkeyPuzzleYoung[] = {
    {TREE_TRUNK_SEGMENTS, kInteger, 8},
    {TREE_TRUNK_CHILD_COUNT, kInteger, 32},
    {TREE_TRUNK_CHILD_START, kFloat, 0.12},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.85},
    {TREE_LEVEL1_ANGLE, kFloat, 80},
    {TREE_LEVEL1_ANGLE_FALLOFF, kFloat, 0},
    {TREE_LEVEL1_GRAVITY, kFloat, -1.0},
};

// The low-polygon monkey puzzle keeps the trunk points its tiers leave from, and its larger, fewer cards
// are made a little smaller again so that the arms stay ropes rather than clumps.
constexpr TreeSetting kMonkeyPuzzleLowPoly[] = {
    {TREE_TRUNK_SEGMENTS, kInteger, 12},
    {TREE_LEAF_SIZE, kTimes, 0.8},
};

// 39-LombardyPoplar: a dense narrow flame: many steep branches all along the stem, the longest low down
// and shortening towards a pointed top, their leaves crowded so the stem does not show through.
constexpr TreeSetting kLombardyPoplar[] = {
    {TREE_TRUNK_CHILD_COUNT, kInteger, 26},
    {TREE_LEVEL1_ANGLE, kFloat, 34},
    {TREE_LEVEL1_ANGLE_FALLOFF, kFloat, 0.7},
    {TREE_LEVEL1_ANGLE_FALLOFF_EXPONENT, kFloat, 1},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.95},
    {TREE_LEVEL1_LENGTH, kTimes, 0.6},
    {TREE_LEVEL2_LENGTH, kTimes, 0.3},
    {TREE_LEVEL3_LENGTH, kTimes, 0.3},
    {TREE_LEVEL4_LENGTH, kTimes, 0.35},
    {TREE_LEVEL2_ANGLE, kFloat, 30},
    {TREE_LEVEL3_ANGLE, kFloat, 35},
    {TREE_LEVEL3_CHILD_COUNT, kInteger, 2},
    {TREE_LEAF_SIZE, kTimes, 1.8},
};

// 50-Piradona: an Italian cypress: a tight dark spire, its branches held close to the stem, the upper ones
// ever shorter so that it narrows from its widest, low down, to a point at the top.
constexpr TreeSetting kPiradona[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 1.15},
    {TREE_LEVEL1_ANGLE, kFloat, 10},
    {TREE_LEVEL1_LENGTH, kTimes, 0.4},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.8},
    {TREE_LEVEL2_LENGTH, kTimes, 0.4},
    {TREE_LEVEL2_LENGTH_ORDER_FALLOFF, kFloat, 0.8},
    {TREE_LEVEL3_LENGTH_ORDER_FALLOFF, kFloat, 0.8},
    {TREE_LEAF_SIZE, kTimes, 2.0},
    {TREE_LEAF_SIZE_FALLOFF, kFloat, 0.5},
    {TREE_LEAF_WIDTH, kTimes, 0.9},
};

// 43-OldOak: its few massive arms leave the trunk below its top.
constexpr TreeSetting kOldOak[] = {
    {TREE_TRUNK_CHILD_TIP_GAP, kInteger, 4},
    {TREE_LEVEL1_LENGTH, kTimes, 1.235},
    {TREE_LEVEL2_LENGTH, kTimes, 1.235},
};

// 01-AbiesGrandis: a straight leader carrying level whorls that shorten upwards into a narrow cone.
constexpr TreeSetting kAbiesGrandis[] = {
    {TREE_TRUNK_NOISE_AMOUNT, kTimes, 0.04},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 0.15},
    {TREE_LEVEL1_ANGLE, kFloat, 95},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.9},
    {TREE_LEVEL1_LENGTH, kTimes, 0.56},
    {TREE_LEVEL2_LENGTH, kTimes, 0.8},
};

// 02-AbiesProcrea: a dense cone, its branches shortening evenly up the stem.
constexpr TreeSetting kAbiesProcrea[] = {
    {TREE_LEVEL1_ANGLE, kFloat, 82},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.9},
    {TREE_LEVEL1_LENGTH, kTimes, 0.585},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 0.3},
    {TREE_LEVEL2_LENGTH, kTimes, 0.9},
};

// 03-NobleFir: a broad dense cone on a straight stem.
constexpr TreeSetting kNobleFir[] = {
    {TREE_TRUNK_NOISE_AMOUNT, kTimes, 0.04},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 0.15},
    {TREE_LEVEL1_ANGLE, kFloat, 92},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.9},
    {TREE_TRUNK_CHILD_COUNT, kInteger, 60},
    {TREE_LEVEL1_LENGTH, kTimes, 0.7},
};

// 13-Pinasaka: a tall bare trunk holding a flat-topped crown high: the lower limbs of the crown rise
// steeply and the upper ones spread level, so their tips end at about one height.
constexpr TreeSetting kPinasaka[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 1.5},
    {TREE_TRUNK_CHILD_START, kFloat, 0.78},
    {TREE_LEVEL1_ANGLE, kFloat, 38},
    {TREE_LEVEL1_ANGLE_FALLOFF, kFloat, -1.0},
    {TREE_LEVEL1_ANGLE_FALLOFF_EXPONENT, kFloat, 1},
    {TREE_LEVEL1_LENGTH, kTimes, 1.1},
    {TREE_LEVEL2_LENGTH, kTimes, 0.55},
    {TREE_LEVEL2_ANGLE, kFloat, 75},
};

// 24-WhitePine: layered plumes of level branches along a tall straight stem.
constexpr TreeSetting kWhitePine[] = {
    {TREE_TRUNK_NOISE_AMOUNT, kTimes, 0.2},
    {TREE_LEVEL1_ANGLE, kFloat, 84},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.5},
};

// 26-EnglishYew: a broad dense dome of dark foliage down to the ground on a few fluted stems: the stems
// part from a short trunk and lean out, their branches leave them from low down and spread wide, sagging
// a little, and the needles stand in flat two-ranked sprays along the branches as well as the twigs, so
// that no sky shows through; the sprays are crowded and large, so that the crown shades itself to a
// near-black green down to the ground.
constexpr TreeSetting kEnglishYew[] = {
    {TREE_TRUNK_RIB_COUNT, kInteger, 7},
    {TREE_TRUNK_RIB_DEPTH, kTimes, 3},
    {TREE_TRUNK_CHILD_COUNT, kInteger, 6},
    {TREE_TRUNK_HEIGHT, kTimes, 1.8},
    {TREE_TRUNK_CHILD_START, kFloat, 0.6},
    {TREE_LEVEL1_ANGLE, kFloat, 28},
    {TREE_LEVEL1_ANGLE_FALLOFF, kFloat, 0.5},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 0.25},
    {TREE_LEVEL2_NOISE_AMOUNT, kTimes, 0.4},
    {TREE_LEVEL3_NOISE_AMOUNT, kTimes, 0.3},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 14},
    {TREE_LEVEL1_CHILD_START, kFloat, 0.2},
    {TREE_LEVEL2_ANGLE, kFloat, 42},
    {TREE_LEVEL2_LENGTH, kTimes, 0.8},
    {TREE_LEVEL2_CHILD_START, kFloat, 0.2},
    {TREE_LEVEL3_ANGLE, kFloat, 50},
    {TREE_LEVEL2_GRAVITY, kFloat, -0.3},
    {TREE_LEVEL3_GRAVITY, kFloat, -0.5},
    {TREE_LEVEL4_GRAVITY, kFloat, -0.3},
    {TREE_LEAF_START_LEVEL, kInteger, 3},
    {TREE_LEAF_PER_SEGMENT, kInteger, 8},
    {TREE_LEAF_ALTERNATE, kSwitch, 1},
    {TREE_LEAF_ROTATION_STEP, kFloat, 0},
    {TREE_LEAF_ROTATION_OFFSET, kFloat, 30},
    {TREE_LEAF_ANGLE, kFloat, 70},
    {TREE_LEAF_ANGLE_FALLOFF, kFloat, 0.3},
    {TREE_LEAF_PITCH, kFloat, 0},
    {TREE_LEAF_PITCH_RANDOM, kFloat, 15},
    {TREE_LEAF_SIZE, kTimes, 1.5},
};

// 44-OldSpar: a storm-worn conifer: a leaning, thinner stem ending in a bare dead spike above a thin
// crown of short level limbs.
constexpr TreeSetting kOldSpar[] = {
    {TREE_TRUNK_RADIUS, kTimes, 0.6},
    {TREE_TRUNK_BEND, kFloat, 25},
    {TREE_LEVEL1_LENGTH, kTimes, 0.8},
    {TREE_LEVEL1_ANGLE, kFloat, 82},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.85},
    {TREE_TRUNK_CHILD_TIP_GAP, kInteger, 9},
};

// 45-Pineroca: a twisted pine on a rock ledge: a slender contorted trunk, its crown of needle tufts.
constexpr TreeSetting kPineroca[] = {
    {TREE_TRUNK_RADIUS, kTimes, 0.45},
    {TREE_TRUNK_RIB_DEPTH, kTimes, 0.3},
    {TREE_LEVEL1_RADIUS, kTimes, 0.5},
    {TREE_LEAF_WIDTH, kTimes, 0.6},
};

// 05-FieldMaple: its branches leafy along their length, so the young tree is not tufts on bare rods.
constexpr TreeSetting kFieldMaple[] = {
    {TREE_LEVEL1_CHILD_START, kFloat, 0.3},
    {TREE_LEVEL2_CHILD_START, kFloat, 0.3},
};

// 06-NorwayMaple: one broad dense dome: fewer limbs rising at a moderate angle, the upper ones no longer
// than the lower, each branching again and again along its length, not only at its end, so that the
// crown fills between them instead of fanning out as bare-tipped arms with leaf clumps along them.
constexpr TreeSetting kNorwayMaple[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 1.3},
    {TREE_TRUNK_CHILD_COUNT, kInteger, 12},
    {TREE_LEVEL1_ANGLE, kFloat, 55},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.25},
    {TREE_LEVEL1_LENGTH, kTimes, 1.35},
    {TREE_LEVEL2_LENGTH, kTimes, 4.2},
    {TREE_LEVEL3_LENGTH, kTimes, 1.8},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 9},
    {TREE_LEVEL1_CHILD_START, kFloat, 0.15},
    {TREE_LEVEL2_CHILD_START, kFloat, 0.2},
    {TREE_LEVEL2_CHILD_COUNT, kInteger, 5},
    {TREE_LEVEL2_ANGLE, kFloat, 55},
    {TREE_LEVEL3_CHILD_START, kFloat, 0.3},
    {TREE_ALL_LEVELS_ANGLE_OFFSET, kFloat, 0},
    {TREE_LEVEL1_GRAVITY, kFloat, 0.3},
};

// 09-AesculusGlabra: its crown widened to a rounded dome.
constexpr TreeSetting kAesculusGlabra[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 1.45},
    {TREE_LEVEL2_LENGTH, kTimes, 1.45},
};

// 10-Hippocastanum: a heavy dome on a short stout clear stem: its crown widened to its habit, its limbs
// branching along their length so the dome fills instead of fanning out from one point, and its trunk
// and limbs as thick as a tree of its height carries.
constexpr TreeSetting kHippocastanum[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 1.4},
    {TREE_TRUNK_RADIUS, kTimes, 3.8},
    {TREE_LEVEL1_RADIUS, kTimes, 3.0},
    {TREE_LEVEL2_RADIUS, kTimes, 2.0},
    {TREE_LEVEL1_LENGTH, kTimes, 1.7},
    {TREE_LEVEL2_LENGTH, kTimes, 1.7},
    {TREE_LEVEL1_CHILD_START, kFloat, 0.2},
    {TREE_LEVEL2_CHILD_START, kFloat, 0.25},
};

// 11-Turbinata: its crown narrowed to its habit.
constexpr TreeSetting kTurbinata[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.487},
    {TREE_LEVEL2_LENGTH, kTimes, 0.487},
};

// 14-Pinacalma: an umbrella pine: a bare trunk whose limbs leave it high up and rise in a fan, their
// shoots only on the limbs' outer half and spread level, so that the crown is a broad flat canopy held
// high over the trunk.
constexpr TreeSetting kPinacalma[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 1.3},
    {TREE_TRUNK_CHILD_START, kFloat, 0.84},
    {TREE_LEVEL1_ANGLE, kFloat, 50},
    {TREE_LEVEL1_GRAVITY, kFloat, 1.0},
    {TREE_LEVEL1_LENGTH, kTimes, 2.6},
    {TREE_LEVEL1_CHILD_START, kFloat, 0.6},
    {TREE_LEVEL2_LENGTH, kTimes, 1.5},
    {TREE_LEVEL2_ANGLE, kFloat, 80},
    {TREE_LEVEL2_UP_ALIGN, kFloat, 1},
    {TREE_LEVEL3_UP_ALIGN, kFloat, 1},
    {TREE_LEVEL3_GRAVITY, kFloat, 0},
    {TREE_LEVEL4_GRAVITY, kFloat, 0},
    {TREE_LEVEL3_ANGLE, kFloat, 75},
};

// 16-Araucaria: tiers of level branches on a straight stem, set in five straight ranks round it and
// shortening upwards into a cone; their twigs clad in short cords of needles.
constexpr TreeSetting kAraucaria[] = {
    {TREE_TRUNK_CHILD_COUNT, kInteger, 45},
    {TREE_LEVEL1_ANGLE, kFloat, 90},
    {TREE_LEVEL1_ROTATION_STEP, kFloat, 137.5},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.9},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 0.2},
    {TREE_LEVEL1_LENGTH, kTimes, 0.53},
    {TREE_LEVEL2_LENGTH, kTimes, 0.9},
    {TREE_LEAF_SIZE, kTimes, 1.5},
    {TREE_LEAF_WIDTH, kTimes, 0.65},
};

// 18-Betula: a light, narrow crown whose fine twigs hang from upswept branches.
constexpr TreeSetting kBetula[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.8},
    {TREE_LEVEL2_GRAVITY, kFloat, 0.4},
    {TREE_LEVEL3_GRAVITY, kFloat, 0.9},
};

// 12-Altissima: an open crown raised on a taller stem; its leaves stand out level in two rows along
// the long end shoots, so each shoot reads as one long pinnate leaf.
constexpr TreeSetting kAltissima[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 2.0},
    {TREE_LEAF_SPIRAL_ANGLE, kFloat, 180},
    {TREE_LEAF_ANGLE, kFloat, 80},
    {TREE_LEAF_PITCH, kFloat, 0},
    {TREE_LEAF_PITCH_RANDOM, kFloat, 8},
};

// 21-Catalpa: its crown widened to its habit.
constexpr TreeSetting kCatalpa[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 2.512},
    {TREE_LEVEL2_LENGTH, kTimes, 2.512},
};

// 22-SlashPine: a long bare trunk, stout for its height, under an open, irregular, flat-topped crown: a
// few long crooked limbs leave the top quarter of the stem, all of them reaching nearly as far, the lower
// rising and the upper spreading nearly level and sagging, so that their ends meet in one flat top rather
// than a ball; they carry the needle tufts on short shoots along their outer half only, so that the limbs
// show between the tufts.
constexpr TreeSetting kSlashPine[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 1.75},
    {TREE_TRUNK_RADIUS, kTimes, 2.0},
    {TREE_TRUNK_CHILD_START, kFloat, 0.74},
    {TREE_TRUNK_CHILD_COUNT, kInteger, 7},
    {TREE_LEVEL1_ANGLE, kFloat, 58},
    {TREE_LEVEL1_ANGLE_FALLOFF, kFloat, -0.5},
    {TREE_LEVEL1_ANGLE_FALLOFF_EXPONENT, kFloat, 1},
    {TREE_LEVEL1_LENGTH, kTimes, 1.0},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.15},
    {TREE_LEVEL1_RADIUS, kTimes, 1.8},
    {TREE_LEVEL1_GRAVITY, kFloat, 0.5},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 2.2},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 3},
    {TREE_LEVEL1_CHILD_START, kFloat, 0.5},
    {TREE_LEVEL2_CHILD_COUNT, kInteger, 3},
    {TREE_LEVEL2_LENGTH, kTimes, 0.7},
    {TREE_LEVEL3_CHILD_COUNT, kInteger, 4},
    {TREE_LEVEL2_DROOP, kFloat, 0.5},
    {TREE_LEVEL3_DROOP, kFloat, 0.7},
    {TREE_LEAF_START_LEVEL, kInteger, 3},
    {TREE_LEAF_BASE_GAP, kInteger, 6},
    {TREE_LEAF_SIZE, kTimes, 1.35},
};

// 23-ScotsPine: a tall clear stem under a flat, irregular crown of spreading limbs.
constexpr TreeSetting kScotsPine[] = {
    {TREE_TRUNK_CHILD_COUNT, kInteger, 7},
    {TREE_TRUNK_CHILD_START, kFloat, 0.68},
    {TREE_LEVEL1_ANGLE, kFloat, 62},
    {TREE_LEVEL1_LENGTH, kTimes, 1.0},
    {TREE_LEVEL2_LENGTH, kTimes, 1.181},
};

// 25-CrackWillow: a broad rounded tree, not a bush: a short, stout, slightly leaning trunk whose limbs leave
// it high up and ascend without sagging, their shoots hanging only at their ends; its leafy shoots spread
// along the branches rather than tufted at their tips, long enough to close the crown.
constexpr TreeSetting kCrackWillow[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 1.3},
    {TREE_TRUNK_RADIUS, kTimes, 1.6},
    {TREE_TRUNK_CHILD_START, kFloat, 0.7},
    {TREE_LEVEL1_ANGLE, kFloat, 44},
    {TREE_LEVEL1_RADIUS, kTimes, 1.4},
    {TREE_LEVEL3_CHILD_COUNT, kInteger, 4},
    {TREE_LEVEL3_CHILD_START, kFloat, 0.2},
    {TREE_LEVEL1_LENGTH, kTimes, 2.3},
    {TREE_LEVEL2_LENGTH, kTimes, 2.6},
    {TREE_TRUNK_BEND, kFloat, 12},
    {TREE_TRUNK_BEND_TWIST, kFloat, 90},
    {TREE_LEVEL1_CHILD_START, kFloat, 0.3},
    {TREE_LEVEL2_CHILD_START, kFloat, 0.2},
    {TREE_LEVEL1_GRAVITY, kFloat, 0},
    {TREE_LEVEL2_GRAVITY, kFloat, 0.2},
    {TREE_LEVEL3_GRAVITY, kFloat, 0.35},
    {TREE_LEVEL4_GRAVITY, kFloat, 1.5},
    {TREE_LEAF_SIZE, kTimes, 1.3},
};

// 27-Stratica: a layered crown in flat tiers: a straight stem of few segments, so that its branches leave it
// in whorls, held out level and shortening upwards, their short twigs spread flat along the outer part of
// each arm, so that each tier is a thin plate with light between it and the next.
constexpr TreeSetting kStratica[] = {
    {TREE_TRUNK_NOISE_AMOUNT, kTimes, 0.1},
    {TREE_TRUNK_HEIGHT, kTimes, 1.4},
    {TREE_TRUNK_SEGMENTS, kInteger, 6},
    {TREE_TRUNK_CHILD_TIP_GAP, kInteger, 0},
    {TREE_LEVEL1_ANGLE, kFloat, 88},
    {TREE_LEVEL1_BEND, kFloat, 0},
    {TREE_LEVEL1_GRAVITY, kFloat, 0},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 0.2},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.85},
    {TREE_LEVEL1_LENGTH, kTimes, 2.2},
    {TREE_LEVEL1_CHILD_START, kFloat, 0.3},
    {TREE_LEVEL2_LENGTH, kTimes, 0.5},
    {TREE_LEVEL3_LENGTH, kTimes, 0.7},
    {TREE_LEVEL2_NOISE_AMOUNT, kTimes, 0.3},
    {TREE_LEVEL2_ANGLE, kFloat, 85},
    {TREE_LEVEL3_ANGLE, kFloat, 85},
    {TREE_LEVEL2_GRAVITY, kFloat, 0},
    {TREE_LEVEL3_GRAVITY, kFloat, 0},
    {TREE_LEVEL4_GRAVITY, kFloat, 0},
    {TREE_LEVEL4_DROOP, kFloat, 0},
};

// 29-Oradycia: a fan palm: a short stem whose long leaf stalks radiate from its top, each ending in a
// fan: leaves only on a stalk's last, short segment, turned out to both sides of it, the first furthest
// and the last straight on, so that they spread from one point; broad enough to close on one another,
// tapering to their tips and folded along their middles, so that the fan reads as one pleated blade split
// into stiff pointed segments towards its rim.
constexpr TreeSetting kOradycia[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 0.5},
    {TREE_TRUNK_RADIUS, kTimes, 0.6},
    {TREE_TRUNK_CHILD_START, kFloat, 0.85},
    {TREE_LEVEL1_LENGTH, kTimes, 0.9},
    {TREE_LEVEL1_RADIUS, kTimes, 0.5},
    {TREE_LEVEL1_ANGLE, kFloat, 70},
    {TREE_LEVEL1_BEND, kFloat, 0},
    {TREE_LEVEL1_GRAVITY, kFloat, 0.3},
    {TREE_LEVEL1_DROOP, kFloat, 0},
    {TREE_LEAF_BASE_GAP, kInteger, 11},
    {TREE_LEAF_PER_SEGMENT, kInteger, 80},
    {TREE_LEAF_REDUCTION, kFloat, 0.2},
    {TREE_LEAF_ALTERNATE, kSwitch, 1},
    {TREE_LEAF_ANGLE, kFloat, 90},
    {TREE_LEAF_ANGLE_FALLOFF, kFloat, 1},
    {TREE_LEAF_ANGLE_RANDOM, kFloat, 2},
    {TREE_LEAF_SIZE, kTimes, 1.54},
    {TREE_LEAF_LENGTH, kFloat, 70},
    {TREE_LEAF_WIDTH, kFloat, 6.0},
    {TREE_LEAF_SHAPE_AMOUNT, kFloat, 0.9},
    {TREE_LEAF_CURL, kFloat, 8},
    {TREE_LEAF_FOLD, kFloat, 3},
    {TREE_LEAF_NOISE_AMOUNT, kFloat, 0.5},
};

// 30-Cordyline: a stem forking into a few upright arms, each arm ending in short forks that carry a dense
// tuft of long narrow leaves: leaves only on a fork's last segment, spiralling round it and spread from
// pointing out and down at the tuft's base to upright at its tip.
constexpr TreeSetting kCordyline[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.6},
    {TREE_LEVEL1_ANGLE, kFloat, 22},
    {TREE_LEVEL2_ANGLE, kFloat, 28},
    {TREE_LEVEL2_RADIUS, kTimes, 3},
    {TREE_LEAF_TRIM, kFloat, 0},
    {TREE_LEAF_BASE_GAP, kInteger, 11},
    {TREE_LEAF_PER_SEGMENT, kInteger, 120},
    {TREE_LEAF_REDUCTION, kFloat, 0},
    {TREE_LEAF_ALTERNATE, kSwitch, 0},
    {TREE_LEAF_SPIRAL_ANGLE, kFloat, 137.5},
    {TREE_LEAF_ANGLE, kFloat, 120},
    {TREE_LEAF_ANGLE_FALLOFF, kFloat, 1},
    {TREE_LEAF_ANGLE_RANDOM, kFloat, 8},
    {TREE_LEAF_WIDTH, kFloat, 18},
    {TREE_LEAF_SHAPE_AMOUNT, kFloat, 0.15},
    {TREE_LEAF_CURL, kFloat, 20},
};

// 31-FagusSylvatica: a vast dense dome on a short stem: the limbs rise at a moderate angle without
// sagging, the upper ones shorter than the lower so the crown rounds into a dome over the stem's top, and the
// long twigs spread larger leaves into a full, layered crown instead of clusters on short twigs.
constexpr TreeSetting kFagusSylvatica[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 1.15},
    {TREE_TRUNK_CHILD_START, kFloat, 0.3},
    {TREE_LEVEL1_ANGLE, kFloat, 52},
    {TREE_LEVEL1_LENGTH, kTimes, 1.05},
    {TREE_LEVEL1_GRAVITY, kFloat, 0},
    {TREE_LEVEL2_GRAVITY, kFloat, 0},
    {TREE_LEVEL3_LENGTH, kTimes, 1.8},
    {TREE_LEVEL4_LENGTH, kTimes, 1.5},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.4},
    {TREE_LEAF_SIZE, kTimes, 2.3},
};

// 32-AcerCampestre: a compact round tree on a short clear stem, not a bush from the ground.
constexpr TreeSetting kAcerCampestre[] = {
    {TREE_TRUNK_CHILD_START, kFloat, 0.45},
    {TREE_LEVEL1_ANGLE, kFloat, 58},
};

// 33-Fig: low, wide and many-stemmed: stems leave the short trunk near the ground and spread, their
// shoots long enough to hold the big leaves apart in a full, broad crown instead of clumps; the leaves
// held out flat to the light, not turned on edge.
constexpr TreeSetting kFig[] = {
    {TREE_TRUNK_CHILD_START, kFloat, 0.3},
    {TREE_LEVEL1_LENGTH, kTimes, 3.754},
    {TREE_LEVEL2_LENGTH, kTimes, 2.6},
    {TREE_LEVEL3_LENGTH, kTimes, 2.5},
    {TREE_LEVEL4_LENGTH, kTimes, 2.0},
    {TREE_LEAF_ALTERNATE_ROTATION, kFloat, 0},
    {TREE_LEAF_PITCH_RANDOM, kFloat, 20},
    {TREE_LEAF_SIZE, kTimes, 1.3},
};

// 34-Fraxinus: its crown narrowed to its habit; its leaves leaflets held flat in two rows along the twigs,
// opposite one another, so that each twig reads as one long pinnate leaf.
constexpr TreeSetting kFraxinus[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.699},
    {TREE_LEVEL2_LENGTH, kTimes, 0.699},
    {TREE_LEAF_ALTERNATE, kSwitch, 1},
    {TREE_LEAF_ROTATION_STEP, kFloat, 0},
    {TREE_LEAF_ANGLE, kFloat, 62},
    {TREE_LEAF_ANGLE_FALLOFF, kFloat, 0.6},
    {TREE_LEAF_PITCH, kFloat, 0},
    {TREE_LEAF_PITCH_RANDOM, kFloat, 20},
    {TREE_LEAF_ROTATION_OFFSET, kFloat, 40},
    {TREE_LEAF_SIZE, kTimes, 0.9},
    {TREE_LEAF_WIDTH, kTimes, 0.42},
    {TREE_LEAF_REDUCTION, kFloat, 0.0},
    {TREE_LEAF_PER_SEGMENT, kInteger, 5},
    {TREE_LEAF_START_LEVEL, kInteger, 3},
    {TREE_LEVEL3_CHILD_START, kFloat, 0.25},
};

// 35-Gyadecia: a savanna thorn tree: a clear stem that divides over its upper half into limbs rising in a
// vase, the upper ones spreading wider, turned by the golden angle so they fan out all round and bowed out
// by their weight; each limb forks along its outer two thirds, and the last shoots are pressed flat and
// level, their leaves facing the sky, so that the crown is one continuous flat canopy, wider than it is
// tall, with no leader or lump through it.
constexpr TreeSetting kGyadecia[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 1.5},
    {TREE_TRUNK_RADIUS, kTimes, 1.4},
    {TREE_TRUNK_CHILD_COUNT, kInteger, 9},
    {TREE_TRUNK_CHILD_START, kFloat, 0.5},
    {TREE_LEVEL1_ROTATION_STEP, kFloat, 137.5},
    {TREE_LEVEL1_ANGLE, kFloat, 38},
    {TREE_LEVEL1_ANGLE_FALLOFF, kFloat, -0.6},
    {TREE_LEVEL1_ANGLE_FALLOFF_EXPONENT, kFloat, 1},
    {TREE_LEVEL1_GRAVITY, kFloat, 1.6},
    {TREE_LEVEL1_ORDER_WEIGHT, kFloat, 0},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.3},
    {TREE_LEVEL1_LENGTH, kTimes, 6.0},
    {TREE_LEVEL1_RADIUS, kTimes, 2.5},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 9},
    {TREE_LEVEL1_CHILD_START, kFloat, 0.35},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 0.3},
    {TREE_LEVEL2_LENGTH, kTimes, 4.0},
    {TREE_LEVEL2_ANGLE, kFloat, 60},
    {TREE_LEVEL3_LENGTH, kTimes, 4.0},
    {TREE_LEVEL2_GRAVITY, kFloat, 0},
    {TREE_LEVEL2_UP_ALIGN, kFloat, 1},
    {TREE_LEVEL2_DROOP, kFloat, 0.4},
    {TREE_LEVEL3_ANGLE, kFloat, 85},
    {TREE_LEVEL3_GRAVITY, kFloat, 0},
    {TREE_LEVEL3_UP_ALIGN, kFloat, 1},
    {TREE_LEVEL3_DROOP, kFloat, 1},
    {TREE_LEVEL4_DROOP, kFloat, 1},
    {TREE_LEAF_ALTERNATE, kSwitch, 1},
    {TREE_LEAF_ROTATION_STEP, kFloat, 0},
    {TREE_LEAF_ANGLE, kFloat, 60},
    {TREE_LEAF_PITCH, kFloat, 0},
    {TREE_LEAF_PITCH_RANDOM, kFloat, 15},
    {TREE_LEAF_SIZE, kTimes, 0.95},
};

// 36-HornBeam: its crown narrowed to its habit.
constexpr TreeSetting kHornBeam[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 1.4},
    {TREE_LEVEL1_LENGTH, kTimes, 0.145},
    {TREE_LEVEL2_LENGTH, kTimes, 0.145},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 0.3},
    {TREE_LEVEL2_NOISE_AMOUNT, kTimes, 0.4},
};

// 37-LarixDecidua: a narrow open cone on a straight stem: its level branches spaced wider near the ground and
// crowding towards the top as they shorten, so that the outline tapers from a wide base to a narrow tip and
// the light shows between the soft tufts, their twigs hanging. Its needles are short and soft: the shared
// tuft image on smaller cards, held out from the twigs, so that the tufts stay apart instead of massing
// into dark clumps.
constexpr TreeSetting kLarixDecidua[] = {
    {TREE_TRUNK_NOISE_AMOUNT, kTimes, 0.1},
    {TREE_LEVEL1_ANGLE, kFloat, 84},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 0.95},
    {TREE_LEVEL1_LENGTH, kTimes, 0.78},
    {TREE_LEVEL2_LENGTH, kTimes, 0.87},
    {TREE_LEVEL2_GRAVITY, kFloat, 0.8},
    {TREE_TRUNK_CHILD_COUNT, kInteger, 30},
    {TREE_TRUNK_CHILD_DISTRIBUTION, kFloat, 2},
    {TREE_LEVEL1_WAVE_Z, kFloat, 0},
    {TREE_LEAF_SIZE, kTimes, 0.85},
    {TREE_LEAF_ANGLE, kFloat, 75},
};

// 38-Liquidambar: its crown narrowed to its habit.
constexpr TreeSetting kLiquidambar[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.43},
    {TREE_LEVEL2_LENGTH, kTimes, 0.43},
};

// 40-Meadow: a lone oak, broad and low-branched: heavy limbs leave a short trunk low down and spread
// wide, their branches short and thickly twigged, their sprays large, so the crown is a dense broad dome.
constexpr TreeSetting kMeadow[] = {
    {TREE_TRUNK_CHILD_START, kFloat, 0.35},
    {TREE_LEVEL1_ANGLE, kFloat, 55},
    {TREE_LEVEL1_LENGTH, kTimes, 2.6},
    {TREE_LEVEL2_LENGTH, kTimes, 1.3},
    {TREE_LEVEL3_LENGTH, kTimes, 2.2},
    {TREE_LEVEL4_LENGTH, kTimes, 1.6},
    {TREE_LEVEL3_CHILD_COUNT, kInteger, 6},
    {TREE_LEAF_SIZE, kTimes, 1.35},
};

// 46-PlatanusHispanica: a tall broad crown on a tall clear stem, where its mottled bark shows.
constexpr TreeSetting kPlatanusHispanica[] = {
    {TREE_TRUNK_CHILD_START, kFloat, 0.42},
    {TREE_LEVEL1_ANGLE, kFloat, 55},
};

// 47-Acerifolia: a spreading crown on a short clear stem.
constexpr TreeSetting kAcerifolia[] = {
    {TREE_TRUNK_CHILD_START, kFloat, 0.4},
    {TREE_LEVEL1_ANGLE, kFloat, 62},
};

// 49-LauriOak: an evergreen oak with a rounded crown: its crown narrowed to its habit, its stem and limbs
// only a little crooked so the crown stands upright on its stem instead of leaning out on one long arm.
constexpr TreeSetting kLauriOak[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.576},
    {TREE_LEVEL2_LENGTH, kTimes, 0.576},
    {TREE_TRUNK_NOISE_AMOUNT, kTimes, 0.3},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 0.08},
};

// 51-Filamentia: a tall tree whose thin outer shoots hang: the twigs long and pulled down by their
// weight from the spreading branches.
constexpr TreeSetting kFilamentia[] = {
    {TREE_LEVEL1_ANGLE, kFloat, 30},
    {TREE_LEVEL2_GRAVITY, kFloat, 0.4},
    {TREE_LEVEL3_LENGTH, kTimes, 2.2},
    {TREE_LEVEL3_GRAVITY, kFloat, 1.2},
    {TREE_LEVEL4_GRAVITY, kFloat, 0.4},
};

// A species' settings, keyed by its adult preset's file name as the pack's table lists it.
struct SpeciesSettings {
  std::string_view file;
  std::span<const TreeSetting> settings;
};

constexpr SpeciesSettings kSpeciesSettings[] = {
    {"01-AbiesGrandis", kAbiesGrandis},
    {"02-AbiesProcrea", kAbiesProcrea},
    {"03-NobleFir", kNobleFir},
    {"05-FieldMaple", kFieldMaple},
    {"06-NorwayMaple", kNorwayMaple},
    {"09-AesculusGlabra", kAesculusGlabra},
    {"10-Hippocastanum", kHippocastanum},
    {"11-Turbinata", kTurbinata},
    {"12-Altissima", kAltissima},
    {"13-Pinasaka", kPinasaka},
    {"14-Pinacalma", kPinacalma},
    {"16-Araucaria", kAraucaria},
    {"17-MonkeyPuzzle", kMonkeyPuzzle},
    {"18-Betula", kBetula},
    {"21-Catalpa", kCatalpa},
    {"22-SlashPine", kSlashPine},
    {"23-ScotsPine", kScotsPine},
    {"24-WhitePine", kWhitePine},
    {"25-CrackWillow", kCrackWillow},
    {"26-EnglishYew", kEnglishYew},
    {"27-Stratica", kStratica},
    {"29-Oradycia", kOradycia},
    {"30-Cordyline", kCordyline},
    {"31-FagusSylvatica", kFagusSylvatica},
    {"32-AcerCampestre", kAcerCampestre},
    {"33-Fig", kFig},
    {"34-Fraxinus", kFraxinus},
    {"35-Gyadecia", kGyadecia},
    {"36-HornBeam", kHornBeam},
    {"37-LarixDecidua", kLarixDecidua},
    {"38-Liquidambar", kLiquidambar},
    {"39-LombardyPoplar", kLombardyPoplar},
    {"40-Meadow", kMeadow},
    {"43-OldOak", kOldOak},
    {"44-OldSpar", kOldSpar},
    {"45-Pineroca", kPineroca},
    {"46-PlatanusHispanica", kPlatanusHispanica},
    {"47-Acerifolia", kAcerifolia},
    {"49-LauriOak", kLauriOak},
    {"50-Piradona", kPiradona},
    {"51-Filamentia", kFilamentia},
};

// The low-polygon yew: its wood is most of its polygons, so its stems carry a few branches fewer, and
// its branches a few sprays fewer.
constexpr TreeSetting kEnglishYewLowPoly[] = {
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 12},
    {TREE_LEAF_REDUCTION, kFloat, 0.77},
};

// The young Norway maple: the young rule leaves its few limbs too bare between them; it keeps nearly the
// grown tree's, so that its smaller crown is as closed a dome.
constexpr TreeSetting kNorwayMapleYoung[] = {
    {TREE_TRUNK_CHILD_COUNT, kInteger, 11},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 8},
};

// The young Scots pine is a cone: whorls of limbs from low on a straight stem, held out nearly level and
// hardly wandering, the lowest longest and shortening up to the leader, with short side shoots so that
// its needles stay in tufts along the limbs; fewer limbs than the grown tree's children, so that it stays
// the smaller build. The flat crown of spreading limbs comes with age.
constexpr TreeSetting kScotsPineYoung[] = {
    {TREE_TRUNK_CHILD_COUNT, kInteger, 12},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 3},
    {TREE_TRUNK_CHILD_START, kFloat, 0.15},
    {TREE_TRUNK_NOISE_AMOUNT, kTimes, 0.3},
    {TREE_LEVEL1_ANGLE, kFloat, 85},
    {TREE_LEVEL1_ANGLE_FALLOFF, kFloat, 0},
    {TREE_LEVEL1_LENGTH_ORDER_FALLOFF, kFloat, 1.0},
    {TREE_TRUNK_HEIGHT, kTimes, 1.3},
    {TREE_LEVEL1_LENGTH, kTimes, 1.0},
    {TREE_LEVEL2_LENGTH, kTimes, 0.45},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 0.25},
    {TREE_LEVEL1_GRAVITY, kFloat, 0.1},
    {TREE_LEVEL1_CHILD_START, kFloat, 0.2},
    {TREE_LEVEL2_GRAVITY, kFloat, 0},
    {TREE_LEVEL3_GRAVITY, kFloat, 0},
    {TREE_LEAF_SIZE, kTimes, 1.0},
};

// The low-polygon cypress: its fewer cards, grown larger by the low-polygon rule, would broaden the
// spire; they grow a little less.
constexpr TreeSetting kPiradonaLowPoly[] = {
    {TREE_LEAF_SIZE, kTimes, 0.85},
};

// The low-polygon fig: its fewer leaves, grown larger by the low-polygon rule, would reach under the
// ground from its lowest stems; they grow a little less.
constexpr TreeSetting kFigLowPoly[] = {
    {TREE_LEAF_SIZE, kTimes, 0.8},
};

// The low-polygon slash pine: its fewer tufts, grown larger by the low-polygon rule, and its limbs,
// straighter on fewer points, would broaden the crown past its habit; both reach a little less.
constexpr TreeSetting kSlashPineLowPoly[] = {
    {TREE_LEAF_SIZE, kTimes, 0.8},
    {TREE_LEVEL1_LENGTH, kTimes, 0.92},
};

// The low-polygon fan palm keeps fewer segments to each fan, one flat quad each: they are broader, so the
// fans stay closed blades.
constexpr TreeSetting kOradyciaLowPoly[] = {
    {TREE_LEAF_WIDTH, kTimes, 1.5},
};

// The young horse chestnut: the young rule leaves it a few limbs fanning apart, lobes with sky between from
// above; it keeps nearly the grown tree's limbs, turned evenly round the stem and shorter, their branches
// longer, so that its smaller crown is one closed, rounded dome.
constexpr TreeSetting kHippocastanumYoung[] = {
    {TREE_TRUNK_CHILD_COUNT, kInteger, 15},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 6},
    {TREE_LEVEL1_ROTATION_STEP, kFloat, 137.5},
    {TREE_LEVEL1_ROTATION_RANDOM, kFloat, 10},
    {TREE_LEVEL1_LENGTH, kTimes, 0.7},
    {TREE_LEVEL2_LENGTH, kTimes, 1.3},
};
// The young ash: the young rule leaves it a few lanky limbs with sky between; it keeps nearly the grown
// tree's, so that its smaller crown is as full an oval.
constexpr TreeSetting kFraxinusYoung[] = {
    {TREE_TRUNK_CHILD_COUNT, kInteger, 14},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 5},
    {TREE_TRUNK_CHILD_START, kFloat, 0.5},
};
// The young slash pine: the young rule leaves it three or four limbs to one side; it keeps nearly the
// grown tree's, so that its smaller crown spreads as evenly round the stem and as flat on top; its tufts
// grow less than the young rule gives, so that they do not close into a ball round the limbs, and its stem
// is a little longer and stouter, so that it stays taller than it is wide.
constexpr TreeSetting kSlashPineYoung[] = {
    {TREE_TRUNK_CHILD_COUNT, kInteger, 6},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 3},
    {TREE_TRUNK_HEIGHT, kTimes, 1.15},
    {TREE_TRUNK_RADIUS, kTimes, 1.15},
    {TREE_LEVEL1_LENGTH, kTimes, 1.05},
    {TREE_LEAF_SIZE, kTimes, 0.75},
};
// The young crack willow: the young rule leaves it a star of a few bare-tipped limbs; it keeps nearly the
// grown tree's limbs, turned evenly round the stem and shorter, their branches longer, so that the lobes
// close into one broad rounded crown from above; the limbs keep the grown tree's angle, so the shoots do
// not hang to the ground, and leave its shorter stem a little higher, so that the lowest hang clear of it.
constexpr TreeSetting kCrackWillowYoung[] = {
    {TREE_TRUNK_CHILD_COUNT, kInteger, 13},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 4},
    {TREE_TRUNK_CHILD_START, kFloat, 0.7},
    {TREE_LEVEL1_ROTATION_STEP, kFloat, 137.5},
    {TREE_LEVEL1_ROTATION_RANDOM, kFloat, 10},
    {TREE_LEVEL1_LENGTH, kTimes, 0.8},
    {TREE_LEVEL2_LENGTH, kTimes, 1.25},
};
// The young savanna tree: the young rule leaves its limbs too few forks to close its canopy; it keeps
// nearly the grown tree's, so that its smaller canopy is as continuous from above.
constexpr TreeSetting kGyadeciaYoung[] = {
    {TREE_TRUNK_CHILD_COUNT, kInteger, 7},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 8},
};

// The young umbrella pine: the pull that bows its limbs is no length, so the young's take it in the share
// of their size and bow as the adult's, and they reach a little less far than the young rule gives, so
// its canopy stays flat over the stem instead of one long limb hanging down beside it.
constexpr TreeSetting kPinacalmaYoung[] = {
    {TREE_LEVEL1_GRAVITY, kTimes, 0.55},
    {TREE_LEVEL1_LENGTH, kTimes, 0.8},
};

// The variants' own settings: a species' file name and variant with the settings that variant takes after
// its rule.
struct VariantSettings {
  std::string_view file;
  sylvanset1::TreeVariant variant;
  std::span<const TreeSetting> settings;
};

constexpr VariantSettings kVariantSettings[] = {
    {"06-NorwayMaple", sylvanset1::TreeVariant::kYoung, kNorwayMapleYoung},
    {"10-Hippocastanum", sylvanset1::TreeVariant::kYoung, kHippocastanumYoung},
    {"14-Pinacalma", sylvanset1::TreeVariant::kYoung, kPinacalmaYoung},
    {"17-MonkeyPuzzle", sylvanset1::TreeVariant::kYoung, kMonkeyPuzzleYoung},
    {"17-MonkeyPuzzle", sylvanset1::TreeVariant::kLowPoly, kMonkeyPuzzleLowPoly},
    {"22-SlashPine", sylvanset1::TreeVariant::kYoung, kSlashPineYoung},
    {"22-SlashPine", sylvanset1::TreeVariant::kLowPoly, kSlashPineLowPoly},
    {"23-ScotsPine", sylvanset1::TreeVariant::kYoung, kScotsPineYoung},
    {"25-CrackWillow", sylvanset1::TreeVariant::kYoung, kCrackWillowYoung},
    {"26-EnglishYew", sylvanset1::TreeVariant::kLowPoly, kEnglishYewLowPoly},
    {"29-Oradycia", sylvanset1::TreeVariant::kLowPoly, kOradyciaLowPoly},
    {"33-Fig", sylvanset1::TreeVariant::kLowPoly, kFigLowPoly},
    {"34-Fraxinus", sylvanset1::TreeVariant::kYoung, kFraxinusYoung},
    {"35-Gyadecia", sylvanset1::TreeVariant::kYoung, kGyadeciaYoung},
    {"50-Piradona", sylvanset1::TreeVariant::kLowPoly, kPiradonaLowPoly},
};

}  // namespace

std::vector<std::string_view> TreeSettingsKeys() {
  std::vector<std::string_view> keys;
  for (const SpeciesSettings& entry : kSpeciesSettings) keys.push_back(entry.file);
  return keys;
}

std::vector<std::string_view> TreeVariantSettingsKeys() {
  std::vector<std::string_view> keys;
  for (const VariantSettings& entry : kVariantSettings) keys.push_back(entry.file);
  return keys;
}

std::span<const TreeSetting> TreeSpeciesSettings(std::string_view file) {
  for (const SpeciesSettings& entry : kSpeciesSettings) {
    if (entry.file == file) return entry.settings;
  }
  return {};
}

std::span<const TreeSetting> TreeVariantSettings(std::string_view file, sylvanset1::TreeVariant variant) {
  for (const VariantSettings& entry : kVariantSettings) {
    if (entry.file == file && entry.variant == variant) return entry.settings;
  }
  return {};
}

void ApplyTreeSettings(host::BaseContainer& data, std::span<const TreeSetting> settings) {
  for (const TreeSetting& s : settings) {
    switch (s.change) {
      case kTimes: data.SetFloat(s.id, data.GetFloat(s.id) * s.value); break;
      case kFloat: data.SetFloat(s.id, s.value); break;
      case kInteger: data.SetInt32(s.id, static_cast<std::int32_t>(std::lround(s.value))); break;
      case kSwitch: data.SetBool(s.id, s.value != 0.0); break;
    }
  }
}

}  // namespace packpresets
