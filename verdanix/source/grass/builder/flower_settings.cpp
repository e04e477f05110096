/*
 * Copies a flower's parameters out of the host container into one FlowerSettings value, from which
 * the build phases work. ReadFlowerSettings is the way in: it calls one reader per group of
 * settings and runs the reader for the common part settings once for each part. Values are passed
 * on nearly as stored; the exceptions are sign switches, which become 1 or -1, a few exponents
 * that go through NonNegativeExponent, and profile curves, which are cloned. The readers share no
 * state beyond the container they read, so their order is free.
 */
#include "grass/builder/flower_settings.h"

#include "grass/builder/part_param_ids.h"
#include "grass/flower_params.h"
#include "shared/held_settings.h"

namespace verdanix::flower {
namespace {

// Makes a switch into a factor: on gives 1.0 and off gives -1.0. The assembly multiplies texture
// coordinates by it, so an off switch mirrors a coordinate about zero, for example 0.25 to -0.25.
double Sign(const host::BaseContainer& data, std::int32_t id) { return data.GetBool(id) ? 1.0 : -1.0; }

// Gives back a curve that the settings own, or a null curve when the part has no curve id, when
// nothing is stored under the id, or when cloning fails. The three cases look the same to the
// caller, so code that uses a profile must accept null. Cloning keeps the settings independent of
// the container's own data.
ProfileCurve CurveOf(const host::BaseContainer& data, std::int32_t id) {
  // Id 0 marks a part without a profile parameter, so the container is not asked for it.
  if (id == 0) return nullptr;
  const host::CustomData* stored = data.GetCustomData(id, host::ID_HOST_SPLINE_DATA);
  if (stored == nullptr) return nullptr;
  std::unique_ptr<host::CustomData> copy = stored->Clone();
  if (!copy) return nullptr;
  // The cast relies on the type id passed to GetCustomData above; the two must be changed
  // together. Ownership goes from the temporary pointer straight to the ProfileCurve, so the copy
  // has one owner throughout.
  return ProfileCurve(static_cast<const host::SplineData*>(copy.release()));
}

// The ids of one part's wind response, in the order of PartWindSettings.
struct PartWindIds {
  // The fields share one integer type and the tables below fill them by position. Two ids in the
  // wrong order would therefore compile without complaint and feed one wind value into the other,
  // so a new field needs its place checked in each table.
  std::int32_t enabled;
  std::int32_t factor;
  std::int32_t bend;
  std::int32_t wave;
  std::int32_t waveFrequency;
  std::int32_t waveSpeed;
};

// One table per part lets ReadPartWind serve all five parts that respond to wind in this way.
// Leaves and petals have no table: their readers take a switch and two flutter values instead.
constexpr PartWindIds kGrassWindIds = {
    FLOWER_GRASS1_WIND,      FLOWER_GRASS1_WIND_FACTOR,         FLOWER_GRASS1_WIND_BEND,
    FLOWER_GRASS1_WIND_WAVE, FLOWER_GRASS1_WIND_WAVE_FREQUENCY, FLOWER_GRASS1_WIND_WAVE_SPEED};
constexpr PartWindIds kStemWindIds = {
    FLOWER_STEM_WIND,      FLOWER_STEM_WIND_FACTOR,         FLOWER_STEM_WIND_BEND,
    FLOWER_STEM_WIND_WAVE, FLOWER_STEM_WIND_WAVE_FREQUENCY, FLOWER_STEM_WIND_WAVE_SPEED};
constexpr PartWindIds kBladeWindIds = {
    FLOWER_BLADE_WIND,      FLOWER_BLADE_WIND_FACTOR,         FLOWER_BLADE_WIND_BEND,
    FLOWER_BLADE_WIND_WAVE, FLOWER_BLADE_WIND_WAVE_FREQUENCY, FLOWER_BLADE_WIND_WAVE_SPEED};
constexpr PartWindIds kBranchWindIds = {
    FLOWER_BRANCH_WIND,      FLOWER_BRANCH_WIND_FACTOR,         FLOWER_BRANCH_WIND_BEND,
    FLOWER_BRANCH_WIND_WAVE, FLOWER_BRANCH_WIND_WAVE_FREQUENCY, FLOWER_BRANCH_WIND_WAVE_SPEED};
constexpr PartWindIds kSubBranchWindIds = {
    FLOWER_SUBBRANCH_WIND,      FLOWER_SUBBRANCH_WIND_FACTOR,         FLOWER_SUBBRANCH_WIND_BEND,
    FLOWER_SUBBRANCH_WIND_WAVE, FLOWER_SUBBRANCH_WIND_WAVE_FREQUENCY, FLOWER_SUBBRANCH_WIND_WAVE_SPEED};

// Builds the result by position, so the order here must follow the declaration of
// PartWindSettings. Five of the six values are floats, and a swap among those would go unnoticed
// by the compiler. The variation of wind direction is not among them; the readers of the parts
// that have one fetch it separately.
PartWindSettings ReadPartWind(const host::BaseContainer& data, const PartWindIds& ids) {
  return {data.GetBool(ids.enabled), data.GetFloat(ids.factor),        data.GetFloat(ids.bend),
          data.GetFloat(ids.wave),   data.GetFloat(ids.waveFrequency), data.GetFloat(ids.waveSpeed)};
}

// Reads what the parts have in common: the switch, the grid resolution, the detail values, the
// texture layout and the profile. The ids come from a table looked up by part, so supporting
// another part means extending that table rather than this function. What is special to a part,
// such as its lengths or tilts, is left to that part's own reader.
PartSettings ReadPart(const host::BaseContainer& data, Part part) {
  const PartParamIds& ids = PartParamIdsOf(part);
  PartSettings s;
  s.enabled = data.GetBool(ids.enabled);
  s.segments = data.GetInt32(ids.segments);
  s.widthSegments = data.GetInt32(ids.widthSegments);
  s.sides = data.GetInt32(ids.sides);
  s.detailThreshold = data.GetFloat(ids.detailThreshold);
  s.detailGain = data.GetFloat(ids.detailGain);
  // Filled by position: length, width, swap, then the two signs. Length scales the coordinate
  // along the rows and width the one across the columns, so a width of 2 repeats a texture twice
  // across the part if the material tiles.
  s.uv = {data.GetFloat(ids.uvLength), data.GetFloat(ids.uvWidth), data.GetBool(ids.uvSwap), Sign(data, ids.uvSignA),
          Sign(data, ids.uvSignB)};
  s.profile = CurveOf(data, ids.profile);
  return s;
}

// Takes the plant counts and their multipliers as separate raw numbers. Nothing is multiplied or
// limited here; StartFlowerBuild derives the counts, and BuildFlower stops when it reports them
// out of range.
GlobalSettings ReadGlobal(const host::BaseContainer& data) {
  GlobalSettings s;
  s.axisMode = data.GetInt32(FLOWER_AXIS_MODE);
  s.detailLevel = data.GetFloat(FLOWER_DETAIL_LEVEL);
  s.scale = data.GetFloat(FLOWER_SCALE);
  // Besides feeding the noise object in BuildFlower, the seed goes to the placing of grass on a
  // distribution mesh, so a change of seed can alter both the positions and the shapes.
  s.seed = data.GetInt32(FLOWER_SEED);
  s.count = data.GetInt32(FLOWER_COUNT);
  s.countMultiplier = data.GetInt32(FLOWER_COUNT_MULTIPLIER);
  s.renderCountMultiplier = data.GetInt32(FLOWER_RENDER_COUNT_MULTIPLIER);
  s.stemPlantCount = data.GetInt32(FLOWER_STEM_PLANT_COUNT);
  s.renderStemPlantMultiplier = data.GetInt32(FLOWER_RENDER_STEM_PLANT_MULTIPLIER);
  // Grass and stems each have a disc radius and angle of their own. The angles go directly to
  // PlaceOnDisc, while the radii reach it through the start values.
  s.grassDiscRadius = data.GetFloat(FLOWER_GRASS1_DISC_RADIUS);
  s.grassDiscAngle = data.GetFloat(FLOWER_GRASS1_DISC_ANGLE);
  s.stemDiscRadius = data.GetFloat(FLOWER_STEM_DISC_RADIUS);
  s.stemDiscAngle = data.GetFloat(FLOWER_STEM_DISC_ANGLE);
  return s;
}

// Collects how plants are spread over a distribution object and which of them are filtered out.
// The object itself is not read here: PrepareDistribution gets the raw container as well as these
// settings and fetches it from there.
DistributionSettings ReadDistribution(const host::BaseContainer& data) {
  DistributionSettings s;
  // This switch has a second effect in BuildFlower: when it is on, the assembled points keep a
  // scale of 1.0 and the global scale is ignored at that step.
  s.useObject = data.GetBool(FLOWER_USE_DISTRIBUTION_OBJECT);
  s.density = data.GetFloat(FLOWER_DISTRIBUTION_DENSITY);
  s.byCount = data.GetBool(FLOWER_DISTRIBUTION_BY_COUNT);
  s.upright = data.GetFloat(FLOWER_DISTRIBUTION_UPRIGHT);
  s.useSelection = data.GetBool(FLOWER_USE_DISTRIBUTION_SELECTION);
  s.invertSelection = data.GetBool(FLOWER_INVERT_DISTRIBUTION_SELECTION);
  // Each filter has its own switch, and its values are read even when that switch is off. A stored
  // threshold or angle is thus no sign that the filter is active; test the switch first.
  s.noiseMask = data.GetBool(FLOWER_NOISE_MASK);
  s.noiseMaskThreshold = data.GetFloat(FLOWER_NOISE_MASK_THRESHOLD);
  s.noiseMaskScale = data.GetFloat(FLOWER_NOISE_MASK_SCALE);
  s.noiseMaskOffset = data.GetFloat(FLOWER_NOISE_MASK_OFFSET);
  s.slopeLimit = data.GetBool(FLOWER_SLOPE_LIMIT);
  s.slopeLimitInvert = data.GetBool(FLOWER_SLOPE_LIMIT_INVERT);
  s.slopeLimitAngle = data.GetFloat(FLOWER_SLOPE_LIMIT_ANGLE);
  s.heightLimit = data.GetBool(FLOWER_HEIGHT_LIMIT);
  s.heightLimitUseY = data.GetBool(FLOWER_HEIGHT_LIMIT_USE_Y);
  s.heightLimitInvert = data.GetBool(FLOWER_HEIGHT_LIMIT_INVERT);
  s.heightLimitValue = data.GetFloat(FLOWER_HEIGHT_LIMIT_VALUE);
  return s;
}

// Holds the wind shared by the whole flower; how strongly a part answers to it is in that part's
// own wind settings. No time is read here: the moment to build for comes with the WindClock passed
// to BuildFlower.
WindSettings ReadWind(const host::BaseContainer& data) {
  WindSettings s;
  s.animate = data.GetBool(FLOWER_WIND_ANIMATE);
  s.speed = data.GetFloat(FLOWER_WIND_SPEED);
  s.strength = data.GetFloat(FLOWER_WIND_STRENGTH);
  s.direction = data.GetFloat(FLOWER_WIND_DIRECTION);
  s.directionVariation = data.GetFloat(FLOWER_WIND_DIRECTION_VARIATION);
  s.wavePhaseStep = data.GetFloat(FLOWER_WIND_WAVE_PHASE_STEP);
  s.gustContrast = data.GetFloat(FLOWER_WIND_GUST_CONTRAST);
  s.gustOffset = data.GetFloat(FLOWER_WIND_GUST_OFFSET);
  s.gustScale = data.GetFloat(FLOWER_WIND_GUST_SCALE);
  s.altMode = data.GetBool(FLOWER_WIND_ALT_MODE);
  // The period is an integer, unlike the other wind values, so a fraction cannot be expressed in
  // it.
  s.altPeriod = data.GetInt32(FLOWER_WIND_ALT_PERIOD);
  return s;
}

// Grass blade settings come from the ids with the GRASS1 prefix. The grass switch and its segment
// counts are not here but in the common part settings, so a change to the blade grid belongs in
// ReadPart and its id table.
GrassSettings ReadGrass(const host::BaseContainer& data) {
  GrassSettings s;
  s.size = data.GetFloat(FLOWER_GRASS1_SIZE);
  s.length = data.GetFloat(FLOWER_GRASS1_LENGTH);
  s.lengthVariation = data.GetFloat(FLOWER_GRASS1_LENGTH_VARIATION);
  s.lengthFalloff = data.GetFloat(FLOWER_GRASS1_LENGTH_FALLOFF);
  // Read as a float in spite of the word count in its name; reading it with GetInt32 would lose
  // any fraction.
  s.lengthFalloffCount = data.GetFloat(FLOWER_GRASS1_LENGTH_FALLOFF_COUNT);
  s.width = data.GetFloat(FLOWER_GRASS1_WIDTH);
  s.tilt = data.GetFloat(FLOWER_GRASS1_TILT);
  s.tiltVariation = data.GetFloat(FLOWER_GRASS1_TILT_VARIATION);
  s.tiltRamp = data.GetFloat(FLOWER_GRASS1_TILT_RAMP);
  s.curl = data.GetFloat(FLOWER_GRASS1_CURL);
  s.curlRamp = data.GetFloat(FLOWER_GRASS1_CURL_RAMP);
  s.curlVariation = data.GetFloat(FLOWER_GRASS1_CURL_VARIATION);
  s.curlStart = data.GetFloat(FLOWER_GRASS1_CURL_START);
  s.curlEnd = data.GetFloat(FLOWER_GRASS1_CURL_END);
  s.noiseStep = data.GetFloat(FLOWER_GRASS1_NOISE_STEP);
  s.noiseAmount = data.GetFloat(FLOWER_GRASS1_NOISE_AMOUNT);
  s.noiseScale = data.GetFloat(FLOWER_GRASS1_NOISE_SCALE);
  s.foldAngle = data.GetFloat(FLOWER_GRASS1_FOLD_ANGLE);
  s.foldFadeStart = data.GetFloat(FLOWER_GRASS1_FOLD_FADE_START);
  s.foldFadeEnd = data.GetFloat(FLOWER_GRASS1_FOLD_FADE_END);
  s.foldTip = data.GetFloat(FLOWER_GRASS1_FOLD_TIP);
  s.profileAmount = data.GetFloat(FLOWER_GRASS1_PROFILE_AMOUNT);
  s.sectionRotation = data.GetFloat(FLOWER_GRASS1_SECTION_ROTATION);
  s.spread = data.GetFloat(FLOWER_GRASS1_SPREAD);
  s.plantRotationStep = data.GetFloat(FLOWER_GRASS1_PLANT_ROTATION_STEP);
  s.bladeRotationStep = data.GetFloat(FLOWER_GRASS1_BLADE_ROTATION_STEP);
  s.bend = data.GetFloat(FLOWER_GRASS1_BEND);
  s.bendDirection = data.GetFloat(FLOWER_GRASS1_BEND_DIRECTION);
  s.bendVariation = data.GetFloat(FLOWER_GRASS1_BEND_VARIATION);
  s.flatten = data.GetFloat(FLOWER_GRASS1_FLATTEN);
  // The six wind values are read through the grass table. Grass has no wind direction variation of
  // its own, unlike stems, stem blades, branches and sub-branches.
  s.wind = ReadPartWind(data, kGrassWindIds);
  return s;
}

// Stem settings matter beyond the stems themselves, since stem blades and leaves are placed on the
// stems built from them. A change in how a value is read here can therefore move those parts too.
StemSettings ReadStem(const host::BaseContainer& data) {
  StemSettings s;
  s.length = data.GetFloat(FLOWER_STEM_LENGTH);
  s.lengthVariation = data.GetFloat(FLOWER_STEM_LENGTH_VARIATION);
  s.lengthFalloff = data.GetFloat(FLOWER_STEM_LENGTH_FALLOFF);
  s.radius = data.GetFloat(FLOWER_STEM_RADIUS);
  s.taper = data.GetFloat(FLOWER_STEM_TAPER);
  // The one stem value that is not taken as stored. With a negative exponent, a power of 0 would
  // be infinite, for example 0 to the power -1, and a single such radius could spoil a whole ring
  // of points.
  s.taperExponent = NonNegativeExponent(data.GetFloat(FLOWER_STEM_TAPER_EXPONENT));
  s.ringUpBlend = data.GetFloat(FLOWER_STEM_RING_UP_BLEND);
  s.curl = data.GetFloat(FLOWER_STEM_CURL);
  s.curlRamp = data.GetFloat(FLOWER_STEM_CURL_RAMP);
  s.curlVariation = data.GetFloat(FLOWER_STEM_CURL_VARIATION);
  s.curlStart = data.GetFloat(FLOWER_STEM_CURL_START);
  s.curlEnd = data.GetFloat(FLOWER_STEM_CURL_END);
  s.noiseStep = data.GetFloat(FLOWER_STEM_NOISE_STEP);
  s.noiseAmount = data.GetFloat(FLOWER_STEM_NOISE_AMOUNT);
  s.noiseScale = data.GetFloat(FLOWER_STEM_NOISE_SCALE);
  s.rotationVariation = data.GetFloat(FLOWER_STEM_ROTATION_VARIATION);
  s.leanOutward = data.GetFloat(FLOWER_STEM_LEAN_OUTWARD);
  s.tilt = data.GetFloat(FLOWER_STEM_TILT);
  s.tiltRamp = data.GetFloat(FLOWER_STEM_TILT_RAMP);
  s.tiltVariation = data.GetFloat(FLOWER_STEM_TILT_VARIATION);
  s.spread = data.GetFloat(FLOWER_STEM_SPREAD);
  s.gather = data.GetFloat(FLOWER_STEM_GATHER);
  s.bend = data.GetFloat(FLOWER_STEM_BEND);
  s.bendDirection = data.GetFloat(FLOWER_STEM_BEND_DIRECTION);
  s.bendDirectionRandom = data.GetFloat(FLOWER_STEM_BEND_DIRECTION_RANDOM);
  s.bendVariation = data.GetFloat(FLOWER_STEM_BEND_VARIATION);
  s.droop = data.GetFloat(FLOWER_STEM_DROOP);
  s.droopRamp = data.GetFloat(FLOWER_STEM_DROOP_RAMP);
  s.wind = ReadPartWind(data, kStemWindIds);
  // Kept beside the wind settings rather than inside them, because the shared wind structure holds
  // only the six values common to the parts with a table.
  s.windDirectionVariation = data.GetFloat(FLOWER_STEM_WIND_DIRECTION_VARIATION);
  return s;
}

// Settings for the blades that grow on stems, separate from the grass blades on the ground even
// where the field names agree. The two sets use different ids, so altering one leaves the other as
// it was.
BladeSettings ReadBlade(const host::BaseContainer& data) {
  BladeSettings s;
  // A number per stem, not a total: 3 here with 200 stems asks for 600 blades.
  s.perStem = data.GetInt32(FLOWER_BLADES_PER_STEM);
  s.placementStart = data.GetFloat(FLOWER_BLADE_PLACEMENT_START);
  s.placementEnd = data.GetFloat(FLOWER_BLADE_PLACEMENT_END);
  s.placementExponent = data.GetFloat(FLOWER_BLADE_PLACEMENT_EXPONENT);
  s.followStem = data.GetFloat(FLOWER_BLADE_FOLLOW_STEM);
  s.size = data.GetFloat(FLOWER_BLADE_SIZE);
  s.sizeRamp = data.GetFloat(FLOWER_BLADE_SIZE_RAMP);
  s.sizeVariation = data.GetFloat(FLOWER_BLADE_SIZE_VARIATION);
  s.length = data.GetFloat(FLOWER_BLADE_LENGTH);
  s.lengthFalloffOnStem = data.GetFloat(FLOWER_BLADE_LENGTH_FALLOFF_ON_STEM);
  s.lengthFalloff = data.GetFloat(FLOWER_BLADE_LENGTH_FALLOFF);
  s.lengthVariation = data.GetFloat(FLOWER_BLADE_LENGTH_VARIATION);
  s.width = data.GetFloat(FLOWER_BLADE_WIDTH);
  s.widthFalloff = data.GetFloat(FLOWER_BLADE_WIDTH_FALLOFF);
  s.curl = data.GetFloat(FLOWER_BLADE_CURL);
  s.curlRamp = data.GetFloat(FLOWER_BLADE_CURL_RAMP);
  s.curlVariation = data.GetFloat(FLOWER_BLADE_CURL_VARIATION);
  s.curlStart = data.GetFloat(FLOWER_BLADE_CURL_START);
  s.curlEnd = data.GetFloat(FLOWER_BLADE_CURL_END);
  s.noiseStep = data.GetFloat(FLOWER_BLADE_NOISE_STEP);
  s.noiseAmount = data.GetFloat(FLOWER_BLADE_NOISE_AMOUNT);
  s.noiseScale = data.GetFloat(FLOWER_BLADE_NOISE_SCALE);
  s.tilt = data.GetFloat(FLOWER_BLADE_TILT);
  s.tiltVariation = data.GetFloat(FLOWER_BLADE_TILT_VARIATION);
  s.tiltFalloff = data.GetFloat(FLOWER_BLADE_TILT_FALLOFF);
  s.angleStep = data.GetFloat(FLOWER_BLADE_ANGLE_STEP);
  s.rotationVariation = data.GetFloat(FLOWER_BLADE_ROTATION_VARIATION);
  s.rotationOffset = data.GetFloat(FLOWER_BLADE_ROTATION_OFFSET);
  s.foldAngle = data.GetFloat(FLOWER_BLADE_FOLD_ANGLE);
  s.foldFadeStart = data.GetFloat(FLOWER_BLADE_FOLD_FADE_START);
  s.foldFadeEnd = data.GetFloat(FLOWER_BLADE_FOLD_FADE_END);
  s.foldTip = data.GetFloat(FLOWER_BLADE_FOLD_TIP);
  s.sectionRotation = data.GetFloat(FLOWER_BLADE_SECTION_ROTATION);
  s.profileAmount = data.GetFloat(FLOWER_BLADE_PROFILE_AMOUNT);
  // Blades have a wind table of their own, so they can respond differently from the stem that
  // carries them.
  s.wind = ReadPartWind(data, kBladeWindIds);
  s.windDirectionVariation = data.GetFloat(FLOWER_BLADE_WIND_DIRECTION_VARIATION);
  return s;
}

// Settings for the leaves on stems. ReadBranchLeaf fills the same structure from other ids, so a
// field added here usually needs a matching line there, or branch leaves will keep the structure's
// default.
LeafSettings ReadLeaf(const host::BaseContainer& data) {
  LeafSettings s;
  s.count = data.GetInt32(FLOWER_LEAF_COUNT);
  s.perNode = data.GetInt32(FLOWER_LEAF_PER_NODE);
  s.placementStart = data.GetFloat(FLOWER_LEAF_PLACEMENT_START);
  s.placementEnd = data.GetFloat(FLOWER_LEAF_PLACEMENT_END);
  s.followStem = data.GetFloat(FLOWER_LEAF_FOLLOW_STEM);
  s.angleStep = data.GetFloat(FLOWER_LEAF_ANGLE_STEP);
  s.size = data.GetFloat(FLOWER_LEAF_SIZE);
  s.sizeEnd = data.GetFloat(FLOWER_LEAF_SIZE_END);
  s.sizeVariation = data.GetFloat(FLOWER_LEAF_SIZE_VARIATION);
  s.length = data.GetFloat(FLOWER_LEAF_LENGTH);
  s.lengthVariation = data.GetFloat(FLOWER_LEAF_LENGTH_VARIATION);
  s.width = data.GetFloat(FLOWER_LEAF_WIDTH);
  s.curl = data.GetFloat(FLOWER_LEAF_CURL);
  s.curlFalloff = data.GetFloat(FLOWER_LEAF_CURL_FALLOFF);
  s.tilt = data.GetFloat(FLOWER_LEAF_TILT);
  s.tiltFalloff = data.GetFloat(FLOWER_LEAF_TILT_FALLOFF);
  s.tiltVariation = data.GetFloat(FLOWER_LEAF_TILT_VARIATION);
  s.alternateOffset = data.GetFloat(FLOWER_LEAF_ALTERNATE_OFFSET);
  s.noiseStep = data.GetFloat(FLOWER_LEAF_NOISE_STEP);
  s.noiseScale = data.GetFloat(FLOWER_LEAF_NOISE_SCALE);
  s.noiseAmount = data.GetFloat(FLOWER_LEAF_NOISE_AMOUNT);
  s.foldAngle = data.GetFloat(FLOWER_LEAF_FOLD_ANGLE);
  s.foldFadeStart = data.GetFloat(FLOWER_LEAF_FOLD_FADE_START);
  s.foldFadeEnd = data.GetFloat(FLOWER_LEAF_FOLD_FADE_END);
  s.foldTip = data.GetFloat(FLOWER_LEAF_FOLD_TIP);
  s.sectionRotation = data.GetFloat(FLOWER_LEAF_SECTION_ROTATION);
  s.profileAmount = data.GetFloat(FLOWER_LEAF_PROFILE_AMOUNT);
  // Leaves use a switch and two flutter values in place of the six-value wind response.
  // ReadBranchLeaf reads these same three ids, so a change to them affects both kinds of leaf.
  s.wind = data.GetBool(FLOWER_LEAF_WIND);
  s.flutter = data.GetFloat(FLOWER_LEAF_WIND_FLUTTER);
  s.flutterSpeed = data.GetFloat(FLOWER_LEAF_WIND_FLUTTER_SPEED);
  return s;
}

// Filled by position in the order size, length, width, offset. All four are floats, so a reordered
// field in StigmaSettings would compile and quietly exchange values.
StigmaSettings ReadStigma(const host::BaseContainer& data) {
  return {data.GetFloat(FLOWER_STIGMA_SIZE), data.GetFloat(FLOWER_STIGMA_LENGTH), data.GetFloat(FLOWER_STIGMA_WIDTH),
          data.GetFloat(FLOWER_STIGMA_OFFSET)};
}

// Same structure and same order as ReadStigma, but with ids of its own; the two must stay in step
// when a field is added.
StigmaSettings ReadBranchStigma(const host::BaseContainer& data) {
  return {data.GetFloat(FLOWER_BRANCH_STIGMA_SIZE), data.GetFloat(FLOWER_BRANCH_STIGMA_LENGTH),
          data.GetFloat(FLOWER_BRANCH_STIGMA_WIDTH), data.GetFloat(FLOWER_BRANCH_STIGMA_OFFSET)};
}

// Filaments carry neither noise nor wind values, so this structure is shorter than those of leaves
// and petals. The fields match those in ReadBranchFilament one for one.
FilamentSettings ReadFilament(const host::BaseContainer& data) {
  FilamentSettings s;
  s.count = data.GetInt32(FLOWER_FILAMENT_COUNT);
  s.spread = data.GetFloat(FLOWER_FILAMENT_SPREAD);
  s.size = data.GetFloat(FLOWER_FILAMENT_SIZE);
  s.sizeFalloff = data.GetFloat(FLOWER_FILAMENT_SIZE_FALLOFF);
  s.sizeFalloffDirection = data.GetFloat(FLOWER_FILAMENT_SIZE_FALLOFF_DIRECTION);
  s.length = data.GetFloat(FLOWER_FILAMENT_LENGTH);
  s.lengthFalloff = data.GetFloat(FLOWER_FILAMENT_LENGTH_FALLOFF);
  s.width = data.GetFloat(FLOWER_FILAMENT_WIDTH);
  s.curl = data.GetFloat(FLOWER_FILAMENT_CURL);
  s.curlRamp = data.GetFloat(FLOWER_FILAMENT_CURL_RAMP);
  s.offset = data.GetFloat(FLOWER_FILAMENT_OFFSET);
  return s;
}

// Sepals and petals share RingStripSettings. For sepals that structure is the whole result, while
// petals wrap it in a larger one with further values. A field added to the strip has to be read
// here and in both petal readers.
RingStripSettings ReadSepal(const host::BaseContainer& data) {
  RingStripSettings s;
  s.count = data.GetInt32(FLOWER_SEPAL_COUNT);
  s.size = data.GetFloat(FLOWER_SEPAL_SIZE);
  s.length = data.GetFloat(FLOWER_SEPAL_LENGTH);
  s.lengthVariation = data.GetFloat(FLOWER_SEPAL_LENGTH_VARIATION);
  s.width = data.GetFloat(FLOWER_SEPAL_WIDTH);
  s.curl = data.GetFloat(FLOWER_SEPAL_CURL);
  s.curlVariation = data.GetFloat(FLOWER_SEPAL_CURL_VARIATION);
  s.tilt = data.GetFloat(FLOWER_SEPAL_TILT);
  s.tiltVariation = data.GetFloat(FLOWER_SEPAL_TILT_VARIATION);
  s.alternateOffset = data.GetFloat(FLOWER_SEPAL_ALTERNATE_OFFSET);
  s.offset = data.GetFloat(FLOWER_SEPAL_OFFSET);
  s.noiseStep = data.GetFloat(FLOWER_SEPAL_NOISE_STEP);
  s.noiseScale = data.GetFloat(FLOWER_SEPAL_NOISE_SCALE);
  s.noiseAmount = data.GetFloat(FLOWER_SEPAL_NOISE_AMOUNT);
  s.foldAngle = data.GetFloat(FLOWER_SEPAL_FOLD_ANGLE);
  s.foldFadeStart = data.GetFloat(FLOWER_SEPAL_FOLD_FADE_START);
  s.foldFadeEnd = data.GetFloat(FLOWER_SEPAL_FOLD_FADE_END);
  s.foldTip = data.GetFloat(FLOWER_SEPAL_FOLD_TIP);
  s.profileAmount = data.GetFloat(FLOWER_SEPAL_PROFILE_AMOUNT);
  return s;
}

// Fills two layers: the strip values shared with sepals, then the values that only petals have.
PetalSettings ReadPetal(const host::BaseContainer& data) {
  PetalSettings s;
  // A reference, not a copy, so what is written through it lands in the result. Dropping the
  // ampersand would still compile but leave the returned strip at its defaults.
  RingStripSettings& r = s.strip;
  r.count = data.GetInt32(FLOWER_PETAL_COUNT);
  r.size = data.GetFloat(FLOWER_PETAL_SIZE);
  r.length = data.GetFloat(FLOWER_PETAL_LENGTH);
  r.lengthVariation = data.GetFloat(FLOWER_PETAL_LENGTH_VARIATION);
  r.width = data.GetFloat(FLOWER_PETAL_WIDTH);
  r.curl = data.GetFloat(FLOWER_PETAL_CURL);
  r.curlVariation = data.GetFloat(FLOWER_PETAL_CURL_VARIATION);
  r.tilt = data.GetFloat(FLOWER_PETAL_TILT);
  r.tiltVariation = data.GetFloat(FLOWER_PETAL_TILT_VARIATION);
  r.alternateOffset = data.GetFloat(FLOWER_PETAL_ALTERNATE_OFFSET);
  r.offset = data.GetFloat(FLOWER_PETAL_OFFSET);
  r.noiseStep = data.GetFloat(FLOWER_PETAL_NOISE_STEP);
  r.noiseScale = data.GetFloat(FLOWER_PETAL_NOISE_SCALE);
  r.noiseAmount = data.GetFloat(FLOWER_PETAL_NOISE_AMOUNT);
  r.foldAngle = data.GetFloat(FLOWER_PETAL_FOLD_ANGLE);
  r.foldFadeStart = data.GetFloat(FLOWER_PETAL_FOLD_FADE_START);
  r.foldFadeEnd = data.GetFloat(FLOWER_PETAL_FOLD_FADE_END);
  r.foldTip = data.GetFloat(FLOWER_PETAL_FOLD_TIP);
  r.profileAmount = data.GetFloat(FLOWER_PETAL_PROFILE_AMOUNT);
  // From here on the values belong to the petals alone and go into the outer structure, so they
  // are written through s rather than r.
  s.sizeRamp = data.GetFloat(FLOWER_PETAL_SIZE_RAMP);
  s.lengthRamp = data.GetFloat(FLOWER_PETAL_LENGTH_RAMP);
  s.widthRamp = data.GetFloat(FLOWER_PETAL_WIDTH_RAMP);
  s.curlRamp = data.GetFloat(FLOWER_PETAL_CURL_RAMP);
  s.tipCurl = data.GetFloat(FLOWER_PETAL_TIP_CURL);
  s.tipCurlRamp = data.GetFloat(FLOWER_PETAL_TIP_CURL_RAMP);
  s.tiltEnd = data.GetFloat(FLOWER_PETAL_TILT_END);
  s.alternateTilt = data.GetFloat(FLOWER_PETAL_ALTERNATE_TILT);
  s.angleStep = data.GetFloat(FLOWER_PETAL_ANGLE_STEP);
  s.evenSpacing = data.GetFloat(FLOWER_PETAL_EVEN_SPACING);
  // Guarded like the stem's taper exponent; the branch petals get the same treatment, so keep the
  // two alike.
  s.ringExponent = NonNegativeExponent(data.GetFloat(FLOWER_PETAL_RING_EXPONENT));
  s.ringRise = data.GetFloat(FLOWER_PETAL_RING_RISE);
  s.radialOffset = data.GetFloat(FLOWER_PETAL_RADIAL_OFFSET);
  // Read again by ReadBranchPetal from the same ids, so one switch governs the petals on stems and
  // on branches.
  s.wind = data.GetBool(FLOWER_PETAL_WIND);
  s.flutter = data.GetFloat(FLOWER_PETAL_WIND_FLUTTER);
  s.flutterSpeed = data.GetFloat(FLOWER_PETAL_WIND_FLUTTER_SPEED);
  return s;
}

// Branches and sub-branches share BranchSettings. The falloff by branch is not set here, since it
// concerns only branches that sit on another branch; it keeps the value the structure starts with.
BranchSettings ReadBranch(const host::BaseContainer& data) {
  BranchSettings s;
  s.count = data.GetInt32(FLOWER_BRANCH_COUNT);
  s.perNode = data.GetInt32(FLOWER_BRANCH_PER_NODE);
  s.placementEnd = data.GetFloat(FLOWER_BRANCH_PLACEMENT_END);
  s.placementStart = data.GetFloat(FLOWER_BRANCH_PLACEMENT_START);
  s.rotation = data.GetFloat(FLOWER_BRANCH_ROTATION);
  s.rotationVariation = data.GetFloat(FLOWER_BRANCH_ROTATION_VARIATION);
  s.angleStep = data.GetFloat(FLOWER_BRANCH_ANGLE_STEP);
  s.tilt = data.GetFloat(FLOWER_BRANCH_TILT);
  s.tiltFalloff = data.GetFloat(FLOWER_BRANCH_TILT_FALLOFF);
  s.length = data.GetFloat(FLOWER_BRANCH_LENGTH);
  s.lengthFalloff = data.GetFloat(FLOWER_BRANCH_LENGTH_FALLOFF);
  s.lengthFalloffByStem = data.GetFloat(FLOWER_BRANCH_LENGTH_FALLOFF_BY_STEM);
  s.lengthVariation = data.GetFloat(FLOWER_BRANCH_LENGTH_VARIATION);
  s.curl = data.GetFloat(FLOWER_BRANCH_CURL);
  s.curlFalloff = data.GetFloat(FLOWER_BRANCH_CURL_FALLOFF);
  s.droop = data.GetFloat(FLOWER_BRANCH_DROOP);
  s.noiseStep = data.GetFloat(FLOWER_BRANCH_NOISE_STEP);
  s.noiseScale = data.GetFloat(FLOWER_BRANCH_NOISE_SCALE);
  s.noiseAmount = data.GetFloat(FLOWER_BRANCH_NOISE_AMOUNT);
  s.radius = data.GetFloat(FLOWER_BRANCH_RADIUS);
  s.taper = data.GetFloat(FLOWER_BRANCH_TAPER);
  s.ringUpBlend = data.GetFloat(FLOWER_BRANCH_RING_UP_BLEND);
  s.wind = ReadPartWind(data, kBranchWindIds);
  // As with stems and blades, this value has its own field because the shared wind structure has
  // no place for it.
  s.windDirectionVariation = data.GetFloat(FLOWER_BRANCH_WIND_DIRECTION_VARIATION);
  return s;
}

// Reads the second level of branching into the structure used for the first. Two fields differ
// from ReadBranch: the falloff by branch is set, and the placement start is not.
BranchSettings ReadSubBranch(const host::BaseContainer& data) {
  BranchSettings s;
  s.count = data.GetInt32(FLOWER_SUBBRANCH_COUNT);
  s.perNode = data.GetInt32(FLOWER_SUBBRANCH_PER_NODE);
  // Sub-branches have a single placement parameter, and it fills the end of the range. The start
  // keeps the value the structure gives it, so code that handles both levels must not take it for
  // a user's setting.
  s.placementEnd = data.GetFloat(FLOWER_SUBBRANCH_PLACEMENT);
  s.rotation = data.GetFloat(FLOWER_SUBBRANCH_ROTATION);
  s.rotationVariation = data.GetFloat(FLOWER_SUBBRANCH_ROTATION_VARIATION);
  s.angleStep = data.GetFloat(FLOWER_SUBBRANCH_ANGLE_STEP);
  s.tilt = data.GetFloat(FLOWER_SUBBRANCH_TILT);
  s.tiltFalloff = data.GetFloat(FLOWER_SUBBRANCH_TILT_FALLOFF);
  s.length = data.GetFloat(FLOWER_SUBBRANCH_LENGTH);
  s.lengthFalloff = data.GetFloat(FLOWER_SUBBRANCH_LENGTH_FALLOFF);
  // Length can fall off along the parent branch and also along the stem, each with its own value.
  // Only the second exists for first-level branches.
  s.lengthFalloffByBranch = data.GetFloat(FLOWER_SUBBRANCH_LENGTH_FALLOFF_BY_BRANCH);
  s.lengthFalloffByStem = data.GetFloat(FLOWER_SUBBRANCH_LENGTH_FALLOFF_BY_STEM);
  s.lengthVariation = data.GetFloat(FLOWER_SUBBRANCH_LENGTH_VARIATION);
  s.curl = data.GetFloat(FLOWER_SUBBRANCH_CURL);
  s.curlFalloff = data.GetFloat(FLOWER_SUBBRANCH_CURL_FALLOFF);
  s.droop = data.GetFloat(FLOWER_SUBBRANCH_DROOP);
  s.noiseStep = data.GetFloat(FLOWER_SUBBRANCH_NOISE_STEP);
  s.noiseScale = data.GetFloat(FLOWER_SUBBRANCH_NOISE_SCALE);
  s.noiseAmount = data.GetFloat(FLOWER_SUBBRANCH_NOISE_AMOUNT);
  s.radius = data.GetFloat(FLOWER_SUBBRANCH_RADIUS);
  s.taper = data.GetFloat(FLOWER_SUBBRANCH_TAPER);
  s.ringUpBlend = data.GetFloat(FLOWER_SUBBRANCH_RING_UP_BLEND);
  s.wind = ReadPartWind(data, kSubBranchWindIds);
  s.windDirectionVariation = data.GetFloat(FLOWER_SUBBRANCH_WIND_DIRECTION_VARIATION);
  return s;
}

// The branch leaves: the leaf settings of their own; the flutter is the stem leaves'.
LeafSettings ReadBranchLeaf(const host::BaseContainer& data) {
  // Every value but the last three comes from branch leaf ids, so size, curl or tilt can be
  // changed without touching the stem leaves.
  LeafSettings s;
  s.count = data.GetInt32(FLOWER_BRANCH_LEAF_COUNT);
  s.perNode = data.GetInt32(FLOWER_BRANCH_LEAF_PER_NODE);
  s.placementStart = data.GetFloat(FLOWER_BRANCH_LEAF_PLACEMENT_START);
  s.placementEnd = data.GetFloat(FLOWER_BRANCH_LEAF_PLACEMENT_END);
  // The field is named for the stem, but here it holds how far a leaf follows its branch. The
  // shared structure has one field for whichever part carries the leaf.
  s.followStem = data.GetFloat(FLOWER_BRANCH_LEAF_FOLLOW_BRANCH);
  s.angleStep = data.GetFloat(FLOWER_BRANCH_LEAF_ANGLE_STEP);
  s.size = data.GetFloat(FLOWER_BRANCH_LEAF_SIZE);
  s.sizeEnd = data.GetFloat(FLOWER_BRANCH_LEAF_SIZE_END);
  s.sizeVariation = data.GetFloat(FLOWER_BRANCH_LEAF_SIZE_VARIATION);
  s.length = data.GetFloat(FLOWER_BRANCH_LEAF_LENGTH);
  s.lengthVariation = data.GetFloat(FLOWER_BRANCH_LEAF_LENGTH_VARIATION);
  s.width = data.GetFloat(FLOWER_BRANCH_LEAF_WIDTH);
  s.curl = data.GetFloat(FLOWER_BRANCH_LEAF_CURL);
  s.curlFalloff = data.GetFloat(FLOWER_BRANCH_LEAF_CURL_FALLOFF);
  s.tilt = data.GetFloat(FLOWER_BRANCH_LEAF_TILT);
  s.tiltFalloff = data.GetFloat(FLOWER_BRANCH_LEAF_TILT_FALLOFF);
  s.tiltVariation = data.GetFloat(FLOWER_BRANCH_LEAF_TILT_VARIATION);
  s.alternateOffset = data.GetFloat(FLOWER_BRANCH_LEAF_ALTERNATE_OFFSET);
  s.noiseStep = data.GetFloat(FLOWER_BRANCH_LEAF_NOISE_STEP);
  s.noiseScale = data.GetFloat(FLOWER_BRANCH_LEAF_NOISE_SCALE);
  s.noiseAmount = data.GetFloat(FLOWER_BRANCH_LEAF_NOISE_AMOUNT);
  s.foldAngle = data.GetFloat(FLOWER_BRANCH_LEAF_FOLD_ANGLE);
  s.foldFadeStart = data.GetFloat(FLOWER_BRANCH_LEAF_FOLD_FADE_START);
  s.foldFadeEnd = data.GetFloat(FLOWER_BRANCH_LEAF_FOLD_FADE_END);
  s.foldTip = data.GetFloat(FLOWER_BRANCH_LEAF_FOLD_TIP);
  s.sectionRotation = data.GetFloat(FLOWER_BRANCH_LEAF_SECTION_ROTATION);
  s.profileAmount = data.GetFloat(FLOWER_BRANCH_LEAF_PROFILE_AMOUNT);
  // The switch is shared along with the flutter: turning leaf wind off stills the leaves on stems
  // and branches together.
  s.wind = data.GetBool(FLOWER_LEAF_WIND);
  s.flutter = data.GetFloat(FLOWER_LEAF_WIND_FLUTTER);
  s.flutterSpeed = data.GetFloat(FLOWER_LEAF_WIND_FLUTTER_SPEED);
  return s;
}

// The branch counterpart of ReadFilament, field for field, with no value shared between the two.
// Filaments on branches can thus differ in count as well as in shape.
FilamentSettings ReadBranchFilament(const host::BaseContainer& data) {
  FilamentSettings s;
  s.count = data.GetInt32(FLOWER_BRANCH_FILAMENT_COUNT);
  s.spread = data.GetFloat(FLOWER_BRANCH_FILAMENT_SPREAD);
  s.size = data.GetFloat(FLOWER_BRANCH_FILAMENT_SIZE);
  s.sizeFalloff = data.GetFloat(FLOWER_BRANCH_FILAMENT_SIZE_FALLOFF);
  s.sizeFalloffDirection = data.GetFloat(FLOWER_BRANCH_FILAMENT_SIZE_FALLOFF_DIRECTION);
  s.length = data.GetFloat(FLOWER_BRANCH_FILAMENT_LENGTH);
  s.lengthFalloff = data.GetFloat(FLOWER_BRANCH_FILAMENT_LENGTH_FALLOFF);
  s.width = data.GetFloat(FLOWER_BRANCH_FILAMENT_WIDTH);
  s.curl = data.GetFloat(FLOWER_BRANCH_FILAMENT_CURL);
  s.curlRamp = data.GetFloat(FLOWER_BRANCH_FILAMENT_CURL_RAMP);
  s.offset = data.GetFloat(FLOWER_BRANCH_FILAMENT_OFFSET);
  return s;
}

// The branch petals: the petal settings of their own; the flutter is the stem petals'.
PetalSettings ReadBranchPetal(const host::BaseContainer& data) {
  PetalSettings s;
  // Writes into the strip inside the result, as in ReadPetal, so the reference must stay a
  // reference.
  RingStripSettings& r = s.strip;
  r.count = data.GetInt32(FLOWER_BRANCH_PETAL_COUNT);
  r.size = data.GetFloat(FLOWER_BRANCH_PETAL_SIZE);
  r.length = data.GetFloat(FLOWER_BRANCH_PETAL_LENGTH);
  r.lengthVariation = data.GetFloat(FLOWER_BRANCH_PETAL_LENGTH_VARIATION);
  r.width = data.GetFloat(FLOWER_BRANCH_PETAL_WIDTH);
  r.curl = data.GetFloat(FLOWER_BRANCH_PETAL_CURL);
  r.curlVariation = data.GetFloat(FLOWER_BRANCH_PETAL_CURL_VARIATION);
  r.tilt = data.GetFloat(FLOWER_BRANCH_PETAL_TILT);
  r.tiltVariation = data.GetFloat(FLOWER_BRANCH_PETAL_TILT_VARIATION);
  r.alternateOffset = data.GetFloat(FLOWER_BRANCH_PETAL_ALTERNATE_OFFSET);
  r.offset = data.GetFloat(FLOWER_BRANCH_PETAL_OFFSET);
  r.noiseStep = data.GetFloat(FLOWER_BRANCH_PETAL_NOISE_STEP);
  r.noiseScale = data.GetFloat(FLOWER_BRANCH_PETAL_NOISE_SCALE);
  r.noiseAmount = data.GetFloat(FLOWER_BRANCH_PETAL_NOISE_AMOUNT);
  r.foldAngle = data.GetFloat(FLOWER_BRANCH_PETAL_FOLD_ANGLE);
  r.foldFadeStart = data.GetFloat(FLOWER_BRANCH_PETAL_FOLD_FADE_START);
  r.foldFadeEnd = data.GetFloat(FLOWER_BRANCH_PETAL_FOLD_FADE_END);
  r.foldTip = data.GetFloat(FLOWER_BRANCH_PETAL_FOLD_TIP);
  r.profileAmount = data.GetFloat(FLOWER_BRANCH_PETAL_PROFILE_AMOUNT);
  s.sizeRamp = data.GetFloat(FLOWER_BRANCH_PETAL_SIZE_RAMP);
  s.lengthRamp = data.GetFloat(FLOWER_BRANCH_PETAL_LENGTH_RAMP);
  s.widthRamp = data.GetFloat(FLOWER_BRANCH_PETAL_WIDTH_RAMP);
  s.curlRamp = data.GetFloat(FLOWER_BRANCH_PETAL_CURL_RAMP);
  s.tipCurl = data.GetFloat(FLOWER_BRANCH_PETAL_TIP_CURL);
  s.tipCurlRamp = data.GetFloat(FLOWER_BRANCH_PETAL_TIP_CURL_RAMP);
  s.tiltEnd = data.GetFloat(FLOWER_BRANCH_PETAL_TILT_END);
  s.alternateTilt = data.GetFloat(FLOWER_BRANCH_PETAL_ALTERNATE_TILT);
  s.angleStep = data.GetFloat(FLOWER_BRANCH_PETAL_ANGLE_STEP);
  s.evenSpacing = data.GetFloat(FLOWER_BRANCH_PETAL_EVEN_SPACING);
  // Goes through the same guard as the exponent of the stem petals, so a stored negative value is
  // treated alike for both.
  s.ringExponent = NonNegativeExponent(data.GetFloat(FLOWER_BRANCH_PETAL_RING_EXPONENT));
  s.ringRise = data.GetFloat(FLOWER_BRANCH_PETAL_RING_RISE);
  s.radialOffset = data.GetFloat(FLOWER_BRANCH_PETAL_RADIAL_OFFSET);
  // These three ids are those of the stem petals. Giving branch petals a flutter of their own
  // would need new parameters, not just a change here.
  s.wind = data.GetBool(FLOWER_PETAL_WIND);
  s.flutter = data.GetFloat(FLOWER_PETAL_WIND_FLUTTER);
  s.flutterSpeed = data.GetFloat(FLOWER_PETAL_WIND_FLUTTER_SPEED);
  return s;
}

}  // namespace

// Reads every group whether or not its part is enabled, so a filled group says nothing about
// whether a part is to be built; the enabled flag in the common part settings does. The result is
// returned by value and owns its curves, so the build can use it without going back to the
// container for these parameters.
FlowerSettings ReadFlowerSettings(const host::BaseContainer& data) {
  FlowerSettings s;
  s.global = ReadGlobal(data);
  s.distribution = ReadDistribution(data);
  s.wind = ReadWind(data);
  // Runs over the part indices, so the position in parts must equal the numeric value of Part.
  // BuildFlower relies on the same numbering when it copies the texture settings for the assembly.
  for (int p = 0; p < kPartCount; ++p) s.parts[p] = ReadPart(data, static_cast<Part>(p));
  s.grass = ReadGrass(data);
  s.stem = ReadStem(data);
  s.blade = ReadBlade(data);
  s.leaf = ReadLeaf(data);
  s.branch = ReadBranch(data);
  s.subBranch = ReadSubBranch(data);
  // Belongs to the flowers on branches as a whole rather than to one of their parts, so it sits
  // directly in the settings.
  s.branchFlowerUpAlign = data.GetFloat(FLOWER_BRANCH_FLOWER_UP_ALIGN);
  s.stigma = ReadStigma(data);
  s.branchStigma = ReadBranchStigma(data);
  s.filament = ReadFilament(data);
  s.sepal = ReadSepal(data);
  s.petal = ReadPetal(data);
  s.branchLeaf = ReadBranchLeaf(data);
  s.branchFilament = ReadBranchFilament(data);
  s.branchPetal = ReadBranchPetal(data);
  // These two have no counterpart among the stem petals, so they are kept outside PetalSettings,
  // which both kinds of petal share.
  s.branchPetalSizeFalloff = data.GetFloat(FLOWER_BRANCH_PETAL_SIZE_FALLOFF);
  s.branchPetalRingRotationStep = data.GetFloat(FLOWER_BRANCH_PETAL_RING_ROTATION_STEP);
  return s;
}

}  // namespace verdanix::flower
