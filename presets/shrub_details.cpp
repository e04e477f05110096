#include "shrub_details.h"

#include "flower/flower_params.h"

namespace packpresets {
namespace {

using namespace verdanix;

// Mop heads: each flower a dome of many small floret cards, turned by the golden angle and tilted from
// straight up to a little below level so that the cards close into a rounded head; one head to a shoot,
// so the leaves show between: broad ones, opened out nearly flat rather than folded into narrow blades.
constexpr ShrubSetting kMopHeads[] = {
    {FLOWER_LEAF_WIDTH, 4.0},                {FLOWER_BRANCH_LEAF_WIDTH, 4.0},
    {FLOWER_LEAF_FOLD_ANGLE, 20.0},          {FLOWER_BRANCH_LEAF_FOLD_ANGLE, 20.0},
    {FLOWER_BRANCH_PETAL_COUNT, 56},         {FLOWER_BRANCH_PETAL_TILT, 0.0},
    {FLOWER_BRANCH_PETAL_TILT_END, 110.0},   {FLOWER_BRANCH_PETAL_EVEN_SPACING, 0.0},
    {FLOWER_BRANCH_PETAL_ANGLE_STEP, 137.5}, {FLOWER_BRANCH_PETAL_CURL, 0.0},
    {FLOWER_BRANCH_PETAL_LENGTH, 3.4},       {FLOWER_BRANCH_PETAL_WIDTH, 2.8},
    {FLOWER_SUBBRANCH_ENABLED, 0},
};

// Trusses: at each shoot's tip a dome of funnel flowers, each of five petals flaring from a narrow throat
// on a stalk of its own, the stalks crowded at the tip and spread from upright to out so that the funnels
// make one round truss; below it the shoot set with large broad leathery leaves in threes. The bush holds
// thousands of flowers, each seen small: few segments to a petal or leaf, a few stamens to a flower.
constexpr ShrubSetting kTrusses[] = {
    {FLOWER_LEAF_WIDTH, 4.5},                  {FLOWER_BRANCH_LEAF_WIDTH, 4.5},
    {FLOWER_BRANCH_LEAF_LENGTH, 12.0},         {FLOWER_BRANCH_LEAF_COUNT, 14},
    {FLOWER_BRANCH_LEAF_PER_NODE, 3},          {FLOWER_BRANCH_LEAF_TILT, 60.0},
    {FLOWER_BRANCH_LEAF_FOLD_ANGLE, 10.0},     {FLOWER_BRANCH_LEAF_CURL, 0.0},
    {FLOWER_BRANCH_PER_NODE, 1},               {FLOWER_BRANCH_COUNT, 6},
    {FLOWER_BRANCH_LENGTH, 40.0},              {FLOWER_BRANCH_TILT, 55.0},
    {FLOWER_SUBBRANCH_ENABLED, 1},             {FLOWER_SUBBRANCH_COUNT, 2},
    {FLOWER_SUBBRANCH_PER_NODE, 6},            {FLOWER_SUBBRANCH_PLACEMENT, 0.92},
    {FLOWER_SUBBRANCH_LENGTH, 4.0},            {FLOWER_SUBBRANCH_TILT, 60.0},
    {FLOWER_SUBBRANCH_TILT_FALLOFF, 0.8},      {FLOWER_SUBBRANCH_ANGLE_STEP, 137.5},
    {FLOWER_BRANCH_PETAL_COUNT, 5},            {FLOWER_BRANCH_PETAL_TILT, 40.0},
    {FLOWER_BRANCH_PETAL_TILT_END, 40.0},      {FLOWER_BRANCH_PETAL_EVEN_SPACING, 1.0},
    {FLOWER_BRANCH_PETAL_CURL, 10.0},          {FLOWER_BRANCH_PETAL_TIP_CURL, -30.0},
    {FLOWER_BRANCH_PETAL_LENGTH, 5.0},         {FLOWER_BRANCH_PETAL_WIDTH, 3.0},
    {FLOWER_BRANCH_PETAL_SIZE_FALLOFF, 0.0},   {FLOWER_BRANCH_PETAL_SEGMENTS, 4},
    {FLOWER_BRANCH_LEAF_SEGMENTS, 3},          {FLOWER_BRANCH_FILAMENT_COUNT, 8},
    {FLOWER_BRANCH_FILAMENT_SEGMENTS, 1},
};

// Double blooms: rings of broad cupped petals, the inner ones upright, the outer ones opening out flat;
// one bloom to a shoot, so that the mound of broad leaves shows between them.
constexpr ShrubSetting kPeonyBlooms[] = {
    {FLOWER_LEAF_WIDTH, 2.6},                {FLOWER_BRANCH_LEAF_WIDTH, 2.6},
    {FLOWER_BRANCH_PETAL_COUNT, 32},         {FLOWER_BRANCH_PETAL_TILT, 10.0},
    {FLOWER_BRANCH_PETAL_TILT_END, 85.0},    {FLOWER_BRANCH_PETAL_EVEN_SPACING, 0.0},
    {FLOWER_BRANCH_PETAL_ANGLE_STEP, 137.5}, {FLOWER_BRANCH_PETAL_CURL, 25.0},
    {FLOWER_BRANCH_PETAL_TIP_CURL, 0.0},     {FLOWER_BRANCH_PETAL_LENGTH, 5.0},
    {FLOWER_BRANCH_PETAL_WIDTH, 4.0},        {FLOWER_BRANCH_PETAL_SIZE_FALLOFF, 0.0},
    {FLOWER_BRANCH_PER_NODE, 1},
};

// Cone daisies: a ring of long rays held out and a little down, round a raised knob of upright florets,
// one daisy to each long side stalk.
constexpr ShrubSetting kConeDaisies[] = {
    {FLOWER_BRANCH_PETAL_COUNT, 13},       {FLOWER_BRANCH_PETAL_TILT, 100.0},
    {FLOWER_BRANCH_PETAL_TILT_END, 100.0}, {FLOWER_BRANCH_PETAL_EVEN_SPACING, 1.0},
    {FLOWER_BRANCH_PETAL_CURL, -10.0},     {FLOWER_BRANCH_PETAL_TIP_CURL, 0.0},
    {FLOWER_BRANCH_PETAL_LENGTH, 5.0},     {FLOWER_BRANCH_PETAL_WIDTH, 1.0},
    {FLOWER_BRANCH_PETAL_SIZE_FALLOFF, 0.0},
    {FLOWER_FILAMENT_COUNT, 40},           {FLOWER_FILAMENT_LENGTH, 1.6},
    {FLOWER_FILAMENT_CURL, 0.0},           {FLOWER_FILAMENT_SIZE, 1.0},
    {FLOWER_FILAMENT_SPREAD, 1.4},         {FLOWER_FILAMENT_WIDTH, 0.6},
    {FLOWER_SUBBRANCH_COUNT, 0},
    {FLOWER_BRANCH_PER_NODE, 1},
    {FLOWER_BRANCH_LENGTH, 36.0},          {FLOWER_BRANCH_TILT, 35.0},
};

// Globes: the stalk's few side shoots kept to a stub at its very top, each holding a ball of floret
// cards, so that together they make one round head on a bare stalk.
constexpr ShrubSetting kAlliumGlobes[] = {
    {FLOWER_BRANCH_LENGTH, 0.5},             {FLOWER_BRANCH_PLACEMENT_END, 0.97},
    {FLOWER_SUBBRANCH_ENABLED, 0},           {FLOWER_BRANCH_PETAL_COUNT, 30},
    {FLOWER_BRANCH_PETAL_TILT, 0.0},         {FLOWER_BRANCH_PETAL_TILT_END, 170.0},
    {FLOWER_BRANCH_PETAL_EVEN_SPACING, 0.0}, {FLOWER_BRANCH_PETAL_ANGLE_STEP, 137.5},
    {FLOWER_BRANCH_PETAL_CURL, 0.0},         {FLOWER_BRANCH_PETAL_LENGTH, 4.0},
    {FLOWER_BRANCH_PETAL_WIDTH, 3.2},        {FLOWER_BRANCH_PETAL_RING_RISE, 0.0},
    {FLOWER_BRANCH_PETAL_SIZE, 1.0},
};

// Trumpets: the stalk's side shoots crowded at its top and held out from it, each holding six long petals
// that flare out from a narrow base.
constexpr ShrubSetting kLilyTrumpets[] = {
    {FLOWER_BRANCH_LENGTH, 8.0},            {FLOWER_BRANCH_PLACEMENT_END, 0.85},
    {FLOWER_BRANCH_TILT, 70.0},             {FLOWER_BRANCH_PER_NODE, 1},
    {FLOWER_SUBBRANCH_ENABLED, 0},          {FLOWER_BRANCH_PETAL_COUNT, 6},
    {FLOWER_BRANCH_PETAL_TILT, 25.0},       {FLOWER_BRANCH_PETAL_TILT_END, 25.0},
    {FLOWER_BRANCH_PETAL_EVEN_SPACING, 1.0}, {FLOWER_BRANCH_PETAL_CURL, 0.0},
    {FLOWER_BRANCH_PETAL_TIP_CURL, -60.0},  {FLOWER_BRANCH_PETAL_LENGTH, 9.0},
    {FLOWER_BRANCH_PETAL_WIDTH, 3.4},
    {FLOWER_BRANCH_PETAL_RING_RISE, 0.0},   {FLOWER_BRANCH_PETAL_SIZE, 1.0},
    {FLOWER_BLADE_WIDTH, 2.5},
};

// Iris-like flowers: a few short shoots crowded at the stalk's top, each holding six broad white tepals
// spread nearly flat, over a fan of long sword blades rising from the foot of the stalks.
constexpr ShrubSetting kIrisFlowers[] = {
    {FLOWER_BRANCH_COUNT, 6},               {FLOWER_BRANCH_PER_NODE, 1},
    {FLOWER_BRANCH_LENGTH, 3.0},            {FLOWER_BRANCH_PLACEMENT_END, 0.9},
    {FLOWER_SUBBRANCH_ENABLED, 0},
    {FLOWER_BRANCH_PETAL_COUNT, 6},         {FLOWER_BRANCH_PETAL_TILT, 75.0},
    {FLOWER_BRANCH_PETAL_TILT_END, 75.0},   {FLOWER_BRANCH_PETAL_EVEN_SPACING, 1.0},
    {FLOWER_BRANCH_PETAL_CURL, 15.0},       {FLOWER_BRANCH_PETAL_TIP_CURL, 0.0},
    {FLOWER_BRANCH_PETAL_LENGTH, 4.0},      {FLOWER_BRANCH_PETAL_WIDTH, 2.4},
    {FLOWER_BRANCH_PETAL_RING_RISE, 0.0},   {FLOWER_BRANCH_PETAL_SIZE, 2.2},
    {FLOWER_BLADES_PER_STEM, 6},            {FLOWER_BLADE_PLACEMENT_START, 0.9},
    {FLOWER_BLADE_PLACEMENT_END, 0.0},      {FLOWER_BLADE_PLACEMENT_EXPONENT, 3.0},
    {FLOWER_BLADE_SIZE, 1.0},               {FLOWER_BLADE_LENGTH, 60.0},
    {FLOWER_BLADE_WIDTH, 2.5},              {FLOWER_BLADE_TILT, 15.0},
    {FLOWER_BLADE_TILT_VARIATION, 0.02},    {FLOWER_BLADE_ANGLE_STEP, 137.5},
};

// Bells: five petals held close round each side shoot's tip, so that they close into a tube with a
// flared lip; the shoots leave the top quarter of thin, straight, wiry stems and turn down, so that the
// bells nod from the top of upright stems instead of facing up from sprawling ones.
constexpr ShrubSetting kBells[] = {
    {FLOWER_BRANCH_PETAL_COUNT, 5},          {FLOWER_BRANCH_PETAL_TILT, 25.0},
    {FLOWER_BRANCH_PETAL_TILT_END, 25.0},    {FLOWER_BRANCH_PETAL_EVEN_SPACING, 1.0},
    {FLOWER_BRANCH_PETAL_CURL, 0.0},         {FLOWER_BRANCH_PETAL_TIP_CURL, -40.0},
    {FLOWER_BRANCH_PETAL_WIDTH, 2.2},
    {FLOWER_STEM_NOISE_AMOUNT, 0.0},         {FLOWER_STEM_RADIUS, 0.12},
    {FLOWER_BRANCH_TILT, 150.0},             {FLOWER_BRANCH_TILT_FALLOFF, 0.0},
    {FLOWER_BRANCH_PLACEMENT_END, 0.75},
};

// Bell spikes: the upper half of each straight stem set with short stalks held out and down, each with a
// bell of five petals closed into a tube with a flared lip, hanging from it; a tuft of narrow blades at
// the foot of the stems.
constexpr ShrubSetting kBellSpikes[] = {
    {FLOWER_BRANCH_PETAL_COUNT, 5},          {FLOWER_BRANCH_PETAL_TILT, 25.0},
    {FLOWER_BRANCH_PETAL_TILT_END, 25.0},    {FLOWER_BRANCH_PETAL_EVEN_SPACING, 1.0},
    {FLOWER_BRANCH_PETAL_CURL, 0.0},         {FLOWER_BRANCH_PETAL_TIP_CURL, -40.0},
    {FLOWER_BRANCH_PETAL_WIDTH, 2.2},
    {FLOWER_BRANCH_COUNT, 12},               {FLOWER_BRANCH_PER_NODE, 1},
    {FLOWER_BRANCH_LENGTH, 3.0},             {FLOWER_BRANCH_TILT, 135.0},
    {FLOWER_BRANCH_TILT_FALLOFF, 0.0},       {FLOWER_BRANCH_PLACEMENT_END, 0.5},
    {FLOWER_SUBBRANCH_ENABLED, 0},           {FLOWER_STEM_NOISE_AMOUNT, 0.0},
    {FLOWER_BLADES_PER_STEM, 8},             {FLOWER_BLADE_PLACEMENT_START, 0.9},
    {FLOWER_BLADE_PLACEMENT_END, 0.0},       {FLOWER_BLADE_PLACEMENT_EXPONENT, 3.0},
    {FLOWER_BLADE_SIZE, 1.0},                {FLOWER_BLADE_LENGTH, 22.0},
    {FLOWER_BLADE_WIDTH, 1.6},               {FLOWER_BLADE_TILT, 40.0},
    {FLOWER_BLADE_ANGLE_STEP, 137.5},
};

// Whorled spikes: straight upright stems whose top third carries whorls of short flower shoots, five to a
// ring, ring above ring, each shoot with a small tubular flower of five narrow petals, so that each stem
// ends in a dense spike of flower rings; the leaves low on the stems.
constexpr ShrubSetting kWhorledSpikes[] = {
    {FLOWER_STEM_NOISE_AMOUNT, 0.0},         {FLOWER_STEM_TILT_VARIATION, 2.0},
    {FLOWER_STEM_SEGMENTS, 60},
    {FLOWER_BRANCH_COUNT, 9},                {FLOWER_BRANCH_PER_NODE, 5},
    {FLOWER_BRANCH_LENGTH, 1.6},             {FLOWER_BRANCH_TILT, 60.0},
    {FLOWER_BRANCH_TILT_FALLOFF, 0.0},       {FLOWER_BRANCH_PLACEMENT_END, 0.66},
    {FLOWER_BRANCH_ANGLE_STEP, 36.0},        {FLOWER_SUBBRANCH_ENABLED, 0},
    {FLOWER_BRANCH_PETAL_COUNT, 5},          {FLOWER_BRANCH_PETAL_TILT, 30.0},
    {FLOWER_BRANCH_PETAL_TILT_END, 30.0},    {FLOWER_BRANCH_PETAL_EVEN_SPACING, 1.0},
    {FLOWER_BRANCH_PETAL_CURL, 0.0},         {FLOWER_BRANCH_PETAL_TIP_CURL, -30.0},
    {FLOWER_BRANCH_PETAL_LENGTH, 3.0},       {FLOWER_BRANCH_PETAL_WIDTH, 1.4},
    {FLOWER_LEAF_ENABLED, 1},                {FLOWER_BRANCH_LEAF_ENABLED, 0},
    {FLOWER_LEAF_COUNT, 12},                 {FLOWER_LEAF_PLACEMENT_START, 0.5},
    {FLOWER_LEAF_PLACEMENT_END, 0.05},       {FLOWER_LEAF_TILT, 40.0},
};

// A pink cloud over a mound of fine grass: the upper part of each stalk branched into an airy panicle of
// long thin shoots spread out and up, each set along its length with many tiny flower tufts (the plume
// image on small cards), so that together they make a diffuse haze; at the foot of the stalks a dense
// mound of long, very narrow blades arching out.
constexpr ShrubSetting kPinkCloud[] = {
    {FLOWER_STEM_NOISE_AMOUNT, 0.0},         {FLOWER_STEM_LENGTH_VARIATION, 0.1},
    {FLOWER_BRANCH_COUNT, 12},               {FLOWER_BRANCH_PER_NODE, 3},
    {FLOWER_BRANCH_LENGTH, 28.0},            {FLOWER_BRANCH_TILT, 32.0},
    {FLOWER_BRANCH_TILT_FALLOFF, 0.6},       {FLOWER_BRANCH_PLACEMENT_END, 0.66},
    {FLOWER_BRANCH_ANGLE_STEP, 137.5},       {FLOWER_SUBBRANCH_ENABLED, 0},
    {FLOWER_BRANCH_LEAF_COUNT, 9},           {FLOWER_BRANCH_LEAF_PER_NODE, 1},
    {FLOWER_BRANCH_LEAF_PLACEMENT_END, 0.0}, {FLOWER_BRANCH_LEAF_LENGTH, 2.4},
    {FLOWER_BRANCH_LEAF_WIDTH, 1.1},         {FLOWER_BRANCH_LEAF_TILT, 35.0},
    {FLOWER_BLADES_PER_STEM, 20},            {FLOWER_BLADE_PLACEMENT_START, 0.9},
    {FLOWER_BLADE_PLACEMENT_END, 0.0},       {FLOWER_BLADE_PLACEMENT_EXPONENT, 3.0},
    {FLOWER_BLADE_SIZE, 1.0},                {FLOWER_BLADE_LENGTH, 80.0},
    {FLOWER_BLADE_WIDTH, 0.9},               {FLOWER_BLADE_TILT, 38.0},
    {FLOWER_BLADE_CURL, -50.0},              {FLOWER_BLADE_ANGLE_STEP, 137.5},
};

// Bottlebrush plumes: the top quarter of each arching stalk crowded with many short bristly tufts (the
// plume image on small cards) held out and up all round it, so that each stalk ends in a fat fluffy
// plume over the fountain of blades.
constexpr ShrubSetting kBottlebrushPlumes[] = {
    {FLOWER_LEAF_COUNT, 70},                 {FLOWER_LEAF_PLACEMENT_START, 0.0},
    {FLOWER_LEAF_PLACEMENT_END, 0.74},       {FLOWER_LEAF_LENGTH, 5.5},
    {FLOWER_LEAF_WIDTH, 2.8},                {FLOWER_LEAF_TILT, 40.0},
    {FLOWER_LEAF_ANGLE_STEP, 137.5},         {FLOWER_STEM_DROOP, 0.25},
};

// Foxglove: the bells crowded on short shoots all from one side of the spike's upper half (no turn from
// one shoot to the next, only a little scatter, so that they do not wind round the spike in a helix that
// reads as a waving stalk), the shoots all pointing down along the spike, the top ones too, so that the
// bells hang from it rather than open upward like cups, each shoot at a stem point of its own (the stem
// has enough points for them) on a straight stalk; a rosette of large broad leaves only at the foot of the
// stems, turned by the golden angle, spread out and nearly flat rather than folded upright into spikes.
constexpr ShrubSetting kFoxgloveSpikes[] = {
    {FLOWER_BRANCH_PETAL_COUNT, 5},          {FLOWER_BRANCH_PETAL_TILT, 25.0},
    {FLOWER_BRANCH_PETAL_TILT_END, 25.0},    {FLOWER_BRANCH_PETAL_EVEN_SPACING, 1.0},
    {FLOWER_BRANCH_PETAL_CURL, 0.0},         {FLOWER_BRANCH_PETAL_TIP_CURL, -40.0},
    {FLOWER_BRANCH_PETAL_WIDTH, 2.6},
    {FLOWER_BRANCH_COUNT, 30},               {FLOWER_BRANCH_PER_NODE, 1},
    {FLOWER_BRANCH_ANGLE_STEP, 0.0},         {FLOWER_BRANCH_ROTATION_VARIATION, 9.0},
    {FLOWER_BRANCH_TILT, 135.0},             {FLOWER_BRANCH_TILT_FALLOFF, 0.0},
    {FLOWER_BRANCH_LENGTH, 3.5},             {FLOWER_BRANCH_PLACEMENT_END, 0.45},
    {FLOWER_SUBBRANCH_ENABLED, 0},           {FLOWER_STEM_SEGMENTS, 80},
    {FLOWER_STEM_NOISE_AMOUNT, 0.0},         {FLOWER_STEM_TILT_VARIATION, 1.0},
    {FLOWER_LEAF_ENABLED, 1},                {FLOWER_BRANCH_LEAF_ENABLED, 0},
    {FLOWER_LEAF_COUNT, 10},                 {FLOWER_LEAF_PLACEMENT_START, 0.95},
    {FLOWER_LEAF_PLACEMENT_END, 0.0},        {FLOWER_LEAF_LENGTH, 24.0},
    {FLOWER_LEAF_WIDTH, 10.0},               {FLOWER_LEAF_FOLD_ANGLE, 15.0},
    {FLOWER_LEAF_TILT, 60.0},                {FLOWER_LEAF_ANGLE_STEP, 137.5},
};

// Puffballs: a round fuzz of many long stamens at each shoot's tip over a few small petals, among many
// broad feathery leaves.
constexpr ShrubSetting kPuffballs[] = {
    {FLOWER_BRANCH_LEAF_COUNT, 16},        {FLOWER_BRANCH_LEAF_WIDTH, 5.0},
    {FLOWER_BRANCH_FILAMENT_COUNT, 40},    {FLOWER_BRANCH_FILAMENT_LENGTH, 6.5},
    {FLOWER_BRANCH_FILAMENT_WIDTH, 1.2},  {FLOWER_BRANCH_FILAMENT_SPREAD, 1.0},
    {FLOWER_BRANCH_FILAMENT_CURL, 0.0},    {FLOWER_BRANCH_FILAMENT_SIZE, 1.0},
    {FLOWER_BRANCH_PETAL_SIZE, 0.6},       {FLOWER_BRANCH_FILAMENT_ENABLED, 1},
};

// Cups: six broad smooth petals held upright round the top of each straight stem (their own quadrant of
// the image they share with the peonies' ruffled petals: the lower right), four long broad leaves rising
// nearly upright from the foot of the stem, opened out, unrippled and uncurled, so that they read as a
// tulip's few smooth leaves rather than a crumpled tuft (their image is shared, so the shape does it).
constexpr ShrubSetting kTulipCups[] = {
    {FLOWER_PETAL_COUNT, 6},              {FLOWER_PETAL_TILT, -72.0},
    {FLOWER_PETAL_TILT_END, -72.0},       {FLOWER_PETAL_EVEN_SPACING, 1.0},
    {FLOWER_PETAL_CURL, -20.0},           {FLOWER_PETAL_TIP_CURL, 0.0},
    {FLOWER_PETAL_LENGTH, 7.0},           {FLOWER_PETAL_WIDTH, 4.6},
    {FLOWER_PETAL_RING_RISE, 0.0},        {FLOWER_LEAF_PLACEMENT_START, 0.85},
    {FLOWER_LEAF_PLACEMENT_END, 0.0},     {FLOWER_STEM_NOISE_AMOUNT, 0.0},
    {FLOWER_SEPAL_SIZE, 0.3},             {FLOWER_LEAF_COUNT, 4},
    {FLOWER_LEAF_LENGTH, 28.0},           {FLOWER_LEAF_WIDTH, 11.0},
    {FLOWER_LEAF_TILT, 10.0},             {FLOWER_LEAF_CURL, 0.0},
    {FLOWER_LEAF_FOLD_ANGLE, 10.0},       {FLOWER_LEAF_NOISE_AMOUNT, 0.0},
    {FLOWER_PETAL_UV_WIDTH, 0.5},         {FLOWER_PETAL_UV_LENGTH, 0.5},
    {FLOWER_PETAL_UV_SIGN_A, 1},          {FLOWER_PETAL_UV_SIGN_B, 0},
};

// A fat conical spike: the stalk's upper half crowded with whorls of short shoots, the lower ones longest
// and shortening to the tip, their flowers broad and overlapping; at the foot of the stalks a rosette of
// narrow leaflets spread nearly flat, radiating as a lupin's hand-shaped leaves do.
constexpr ShrubSetting kLupinSpikes[] = {
    {FLOWER_STEM_NOISE_AMOUNT, 0.0},        {FLOWER_STEM_SEGMENTS, 60},
    {FLOWER_BRANCH_COUNT, 16},              {FLOWER_BRANCH_PER_NODE, 4},
    {FLOWER_BRANCH_LENGTH, 4.5},            {FLOWER_BRANCH_LENGTH_FALLOFF, 0.85},
    {FLOWER_BRANCH_TILT, 60.0},             {FLOWER_BRANCH_TILT_FALLOFF, 0.3},
    {FLOWER_BRANCH_PLACEMENT_END, 0.5},     {FLOWER_BRANCH_ANGLE_STEP, 45.0},
    {FLOWER_SUBBRANCH_ENABLED, 0},
    {FLOWER_BRANCH_PETAL_WIDTH, 2.8},
    {FLOWER_LEAF_ENABLED, 1},               {FLOWER_BRANCH_LEAF_ENABLED, 0},
    {FLOWER_LEAF_COUNT, 4},                 {FLOWER_LEAF_PER_NODE, 7},
    {FLOWER_LEAF_PLACEMENT_START, 0.92},    {FLOWER_LEAF_PLACEMENT_END, 0.0},
    {FLOWER_LEAF_LENGTH, 11.0},             {FLOWER_LEAF_WIDTH, 2.2},
    {FLOWER_LEAF_TILT, 70.0},               {FLOWER_LEAF_ANGLE_STEP, 20.0},
};

// Spires: straight stalks (no spine noise), their upper half crowded with short flower shoots held out
// and up, none with side shoots of its own, so that each ends in a tall dense tapering spire of open
// flowers; the leaves low on the stalks.
constexpr ShrubSetting kDelphiniumSpires[] = {
    {FLOWER_STEM_NOISE_AMOUNT, 0.0},     {FLOWER_STEM_TILT_VARIATION, 2.0},
    {FLOWER_BRANCH_COUNT, 28},           {FLOWER_BRANCH_PER_NODE, 1},
    {FLOWER_BRANCH_LENGTH, 4.0},         {FLOWER_BRANCH_TILT, 55.0},
    {FLOWER_BRANCH_PLACEMENT_END, 0.5},  {FLOWER_SUBBRANCH_ENABLED, 0},
    {FLOWER_BRANCH_ANGLE_STEP, 137.5},   {FLOWER_STEM_SEGMENTS, 60},
    {FLOWER_LEAF_PLACEMENT_START, 0.4},  {FLOWER_LEAF_PLACEMENT_END, 0.0},
};

// Lavender: leafy only low down, so that the leaves make a mound, and above it bare stalks ending in
// a spike of many short shoots, each with its small flowers.
constexpr ShrubSetting kLavenderSpikes[] = {
    {FLOWER_BRANCH_COUNT, 20},          {FLOWER_BRANCH_LENGTH, 1.5},
    {FLOWER_BRANCH_PLACEMENT_END, 0.75}, {FLOWER_SUBBRANCH_ENABLED, 0},
    {FLOWER_LEAF_COUNT, 24},            {FLOWER_LEAF_PLACEMENT_START, 0.55},
    {FLOWER_LEAF_PLACEMENT_END, 0.1},   {FLOWER_LEAF_ENABLED, 1},
    {FLOWER_BRANCH_LEAF_ENABLED, 0},    {FLOWER_LEAF_TILT, 25.0},
};

// Panicles: the arching stems' upper third crowded with short flower shoots, so that each ends in a long
// cone of florets; broad leaves on the stems below it.
constexpr ShrubSetting kPanicles[] = {
    {FLOWER_BRANCH_COUNT, 30},           {FLOWER_BRANCH_LENGTH, 3.0},
    {FLOWER_BRANCH_PLACEMENT_END, 0.68}, {FLOWER_SUBBRANCH_ENABLED, 0},
    {FLOWER_LEAF_ENABLED, 1},            {FLOWER_BRANCH_LEAF_ENABLED, 0},
    {FLOWER_LEAF_COUNT, 30},             {FLOWER_LEAF_PLACEMENT_START, 0.3},
    {FLOWER_LEAF_PLACEMENT_END, 0.25},   {FLOWER_LEAF_TILT, 30.0},
};

// Flat heads over ferny leaves: the inner stalks rise straight, without the spine noise that would make
// them wander, each leaning out a little more than the one before (the lean only partly ramped from the
// middle out) so that their heads stand clear of one another. Their shoots leave the top fifth, the lower
// ones longer and nearly along the stalk, the upper ones shorter and spread wider, so that their tips come
// level; each forks into a few stalklets that end in a tiny floret laid flat and facing up, so that the
// florets crowd into one small flat-topped head to a stalk. The outer stalks are the leaves: ever shorter
// and leaning out until they lie low, their shoots a little longer the further out they stand and with
// their stalklets a fine feathery spray, their florets shrunk away by the size falloff over the stalks
// (gone from all but the inner sixth), so that a ring of finely cut foliage stands round the heads.
constexpr ShrubSetting kFlatHeads[] = {
    {FLOWER_STEM_NOISE_AMOUNT, 0.0},          {FLOWER_STEM_DROOP_RAMP, 1.0},
    {FLOWER_STEM_TILT_RAMP, 0.5},             {FLOWER_BRANCH_FLOWER_UP_ALIGN, 1.0},
    {FLOWER_STEM_RADIUS, 0.3},
    {FLOWER_BRANCH_COUNT, 28},                {FLOWER_BRANCH_PER_NODE, 1},
    {FLOWER_BRANCH_PLACEMENT_END, 0.8},       {FLOWER_BRANCH_LENGTH, 13.0},
    {FLOWER_BRANCH_LENGTH_FALLOFF, 0.9},      {FLOWER_BRANCH_LENGTH_FALLOFF_BY_STEM, -0.2},
    {FLOWER_BRANCH_TILT, 8.0},                {FLOWER_BRANCH_TILT_FALLOFF, -6.0},
    {FLOWER_SUBBRANCH_ENABLED, 1},            {FLOWER_SUBBRANCH_COUNT, 3},
    {FLOWER_SUBBRANCH_PER_NODE, 1},           {FLOWER_SUBBRANCH_PLACEMENT, 0.3},
    {FLOWER_SUBBRANCH_LENGTH, 2.5},           {FLOWER_SUBBRANCH_TILT, 60.0},
    {FLOWER_SUBBRANCH_TILT_FALLOFF, 0.0},     {FLOWER_SUBBRANCH_RADIUS, 0.04},
    {FLOWER_BRANCH_PETAL_COUNT, 5},           {FLOWER_BRANCH_PETAL_SEGMENTS, 2},
    {FLOWER_BRANCH_PETAL_TILT, 85.0},         {FLOWER_BRANCH_PETAL_TILT_END, 85.0},
    {FLOWER_BRANCH_PETAL_EVEN_SPACING, 1.0},  {FLOWER_BRANCH_PETAL_CURL, 0.0},
    {FLOWER_BRANCH_PETAL_TIP_CURL, 0.0},      {FLOWER_BRANCH_PETAL_LENGTH, 2.4},
    {FLOWER_BRANCH_PETAL_WIDTH, 1.8},         {FLOWER_BRANCH_PETAL_RING_RISE, 0.0},
    {FLOWER_BRANCH_PETAL_SIZE_FALLOFF, 6.0},
};

// Daisies: a ring of many narrow white rays spread out level round the small yellow heart, one daisy to
// each shoot, flat enough to need few segments; the shoots set with more of the finely cut leaves.
constexpr ShrubSetting kDaisies[] = {
    {FLOWER_BRANCH_PETAL_COUNT, 15},         {FLOWER_BRANCH_PETAL_TILT, 95.0},
    {FLOWER_BRANCH_PETAL_TILT_END, 95.0},    {FLOWER_BRANCH_PETAL_EVEN_SPACING, 1.0},
    {FLOWER_BRANCH_PETAL_CURL, 0.0},         {FLOWER_BRANCH_PETAL_TIP_CURL, 0.0},
    {FLOWER_BRANCH_PETAL_LENGTH, 4.2},       {FLOWER_BRANCH_PETAL_WIDTH, 0.9},
    {FLOWER_BRANCH_PETAL_SEGMENTS, 3},       {FLOWER_BRANCH_LEAF_COUNT, 14},
};

// A glossy evergreen: the shoots thick with broad leaves opened out nearly flat, among which the white
// flowers of seven broad overlapping petals sit.
constexpr ShrubSetting kGlossyEvergreen[] = {
    {FLOWER_BRANCH_LEAF_COUNT, 20},          {FLOWER_BRANCH_LEAF_LENGTH, 8.0},
    {FLOWER_BRANCH_LEAF_WIDTH, 3.2},         {FLOWER_BRANCH_LEAF_FOLD_ANGLE, 20.0},
    {FLOWER_BRANCH_PETAL_COUNT, 7},          {FLOWER_BRANCH_PETAL_EVEN_SPACING, 1.0},
    {FLOWER_BRANCH_PETAL_WIDTH, 3.0},        {FLOWER_BRANCH_PETAL_CURL, 10.0},
    {FLOWER_BRANCH_PETAL_TIP_CURL, -10.0},   {FLOWER_BRANCH_PETAL_SEGMENTS, 4},
};

// Domed clusters: many short shoots close together round the stem's top, each with its flower, so that
// they make a rounded head of flowers.
constexpr ShrubSetting kDomedClusters[] = {
    {FLOWER_BRANCH_COUNT, 24},              {FLOWER_BRANCH_PER_NODE, 1},
    {FLOWER_BRANCH_LENGTH, 7.0},            {FLOWER_BRANCH_TILT, 60.0},
    {FLOWER_BRANCH_PLACEMENT_END, 0.8},     {FLOWER_SUBBRANCH_ENABLED, 0},
    {FLOWER_LEAF_COUNT, 16},                {FLOWER_LEAF_WIDTH, 2.6},
    {FLOWER_BRANCH_PETAL_COUNT, 5},         {FLOWER_BRANCH_PETAL_TILT, 80.0},
    {FLOWER_BRANCH_PETAL_TILT_END, 80.0},   {FLOWER_BRANCH_PETAL_EVEN_SPACING, 1.0},
    {FLOWER_BRANCH_PETAL_CURL, 0.0},        {FLOWER_BRANCH_PETAL_TIP_CURL, 0.0},
    {FLOWER_BRANCH_PETAL_WIDTH, 2.4},
};

// A rosette: many broad thick blades crowded at the foot of the few stalks (the rest of each stalk left bare
// of them), rising and spreading straight; each stalk ends in a dense spike of hanging tubes on short
// shoots along its upper third. The stalks rise straight and nearly parallel: no spine noise to bend them
// and hardly any scatter in their lean, which would splay them into an X.
constexpr ShrubSetting kAloeRosette[] = {
    {FLOWER_STEM_NOISE_AMOUNT, 0.0},    {FLOWER_STEM_TILT_VARIATION, 1.0},
    {FLOWER_BLADES_PER_STEM, 30},       {FLOWER_BLADE_PLACEMENT_START, 0.96},
    {FLOWER_BLADE_PLACEMENT_END, 0.0},  {FLOWER_BLADE_PLACEMENT_EXPONENT, 3.0},
    {FLOWER_BLADE_SIZE, 1.0},
    {FLOWER_BLADE_LENGTH, 55.0},        {FLOWER_BLADE_WIDTH, 9.0},
    {FLOWER_BLADE_LENGTH_VARIATION, 0.3},
    {FLOWER_BLADE_TILT, 65.0},          {FLOWER_BLADE_TILT_VARIATION, 0.02},
    {FLOWER_BLADE_CURL, 0.0},         {FLOWER_BLADE_ANGLE_STEP, 137.5},
    {FLOWER_BRANCH_COUNT, 30},          {FLOWER_BRANCH_LENGTH, 1.5},
    {FLOWER_BRANCH_PLACEMENT_END, 0.7}, {FLOWER_SUBBRANCH_ENABLED, 0},
    {FLOWER_BRANCH_PETAL_COUNT, 5},     {FLOWER_BRANCH_PETAL_TILT, 160.0},
    {FLOWER_BRANCH_PETAL_TILT_END, 160.0},
};

// A fountain: long blades crowded at the foot of the plume stalks, rising and arching out below the plumes.
constexpr ShrubSetting kPampasFountain[] = {
    {FLOWER_BLADES_PER_STEM, 40},       {FLOWER_BLADE_PLACEMENT_START, 0.9},
    {FLOWER_BLADE_PLACEMENT_END, 0.0},  {FLOWER_BLADE_PLACEMENT_EXPONENT, 3.0},
    {FLOWER_BLADE_SIZE, 1.0},
    {FLOWER_BLADE_LENGTH, 150.0},       {FLOWER_BLADE_WIDTH, 2.0},
    {FLOWER_BLADE_LENGTH_VARIATION, 0.3},
    {FLOWER_BLADE_CURL, -15.0},
    {FLOWER_BLADE_TILT, 25.0},          {FLOWER_BLADE_TILT_VARIATION, 0.02},
    {FLOWER_BLADE_ANGLE_STEP, 137.5},
};

// A low mat: short shoots held up from the stems, without side shoots of their own, so the flower heads
// lie in a low sheet over the ground instead of hanging into it.
constexpr ShrubSetting kLowMat[] = {
    {FLOWER_SUBBRANCH_ENABLED, 0}, {FLOWER_BRANCH_TILT, 25.0}, {FLOWER_BRANCH_FLOWER_UP_ALIGN, 1.0},
};

constexpr ShrubDetailRow kDetails[] = {
    {"08-Cassie", kPuffballs},         {"10-Pennisetum", kBottlebrushPlumes},         {"11-Hydrangea", kMopHeads},       {"12-Peonies", kPeonyBlooms},      {"13-Salvia", kWhorledSpikes},
    {"15-Tulip", kTulipCups},          {"16-Phlox", kDomedClusters},      {"17-Rhododendron", kTrusses},
    {"18-Selloana", kPampasFountain},  {"20-Aloe", kAloeRosette},         {"22-Archillea", kFlatHeads},
    {"23-Delphinium", kDelphiniumSpires}, {"25-Campanula", kBellSpikes},   {"26-Alyssum", kLowMat},
    {"28-Bellflower", kBellSpikes},    {"30-Chamomile", kDaisies},        {"31-Hydrangea", kMopHeads},
    {"32-Allium", kAlliumGlobes},      {"33-Lapinus", kLupinSpikes},      {"34-Thimble", kFoxgloveSpikes},
    {"35-Dietes", kIrisFlowers},       {"37-Echinacea", kConeDaisies},    {"40-Lily", kLilyTrumpets},
    {"41-Harebell", kBells},           {"44-Buddleia", kPanicles},        {"45-Gardenia", kGlossyEvergreen},
    {"48-Lavandula", kLavenderSpikes}, {"49-Muhlenbergia", kPinkCloud},
    {"51-Lavender", kLavenderSpikes},
};

}  // namespace

std::span<const ShrubDetailRow> ShrubDetailRows() { return kDetails; }

std::span<const ShrubSetting> SettingsOf(std::span<const ShrubDetailRow> rows, std::string_view file) {
  for (const ShrubDetailRow& row : rows) {
    if (row.file == file) return row.settings;
  }
  return {};
}

std::span<const ShrubSetting> ShrubDetails(std::string_view file) { return SettingsOf(kDetails, file); }

}  // namespace packpresets
