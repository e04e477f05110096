// Everything one flower build reads from the object's settings, read once at the start of the build into
// plain values grouped by the part of the plant they shape. The phases take this struct and never touch
// the container; tests fill it directly.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "host/container.h"
#include "host/spline_data.h"

namespace verdanix::flower {

// The plant parts in assembly order: the order of the point blocks, the polygon runs and the selections.
enum class Part : std::uint8_t {
  kGrass,
  kStem,
  kBlade,
  kLeaf,
  kStigma,
  kFilament,
  kSepal,
  kPetal,
  kBranch,
  kSubBranch,
  kBranchLeaf,
  kBranchStigma,
  kBranchFilament,
  kBranchPetal,
};
inline constexpr int kPartCount = 14;
constexpr int Index(Part part) { return static_cast<int>(part); }

template <typename T>
using PerPart = std::array<T, kPartCount>;

// The least length, width or radius a piece of a part is built with: a size that the settings or their
// variations bring to zero or below keeps this much, so no piece folds into a point.
inline constexpr double kMinSize = 0.001;

// A profile curve of the settings; null when the setting holds no spline data.
using ProfileCurve = std::shared_ptr<const host::SplineData>;

// Texture coordinates of one part: the sign settings are read as +1 (on) or -1 (off).
struct UvSettings {
  double length = 1.0;
  double width = 1.0;
  bool swap = false;
  double signA = -1.0;
  double signB = -1.0;
};

// What every part has: its switch, its grid, its detail reduction, its texture coordinates and profile.
struct PartSettings {
  bool enabled = false;
  std::int32_t segments = 0;       // spine points are segments + 1
  std::int32_t widthSegments = 0;  // strips: 2 * widthSegments + 1 cross points
  std::int32_t sides = 0;          // tubes: points round each ring
  double detailThreshold = 0.0;
  double detailGain = 0.0;  // the stigma parts have none
  UvSettings uv;
  ProfileCurve profile;  // the tubes have none
};

struct GlobalSettings {
  std::int32_t axisMode = 0;
  double detailLevel = 0.0;
  double scale = 0.0;
  std::int32_t seed = 0;
  std::int32_t count = 0;  // grass blades per grass plant
  std::int32_t countMultiplier = 0;
  std::int32_t renderCountMultiplier = 0;
  std::int32_t stemPlantCount = 0;
  std::int32_t renderStemPlantMultiplier = 0;
  double grassDiscRadius = 0.0;
  double grassDiscAngle = 0.0;  // degrees
  double stemDiscRadius = 0.0;
  double stemDiscAngle = 0.0;  // degrees
};

struct DistributionSettings {
  bool useObject = false;
  double density = 0.0;
  bool byCount = false;
  double upright = 0.0;
  bool useSelection = false;
  bool invertSelection = false;
  bool noiseMask = false;
  double noiseMaskThreshold = 0.0;
  double noiseMaskScale = 0.0;
  double noiseMaskOffset = 0.0;
  bool slopeLimit = false;
  bool slopeLimitInvert = false;
  double slopeLimitAngle = 0.0;  // degrees
  bool heightLimit = false;
  bool heightLimitUseY = false;
  bool heightLimitInvert = false;
  double heightLimitValue = 0.0;
};

struct WindSettings {
  bool animate = false;
  double speed = 0.0;
  double strength = 0.0;
  double direction = 0.0;  // degrees
  double directionVariation = 0.0;
  double wavePhaseStep = 0.0;
  double gustContrast = 0.0;
  double gustOffset = 0.0;
  double gustScale = 0.0;
  bool altMode = false;
  std::int32_t altPeriod = 0;  // frames
};

// How a part moves in the wind.
struct PartWindSettings {
  bool enabled = false;
  double factor = 0.0;
  double bend = 0.0;
  double wave = 0.0;
  double waveFrequency = 0.0;
  double waveSpeed = 0.0;
};

// What the grass blades and the stem blades read alike, each from settings of its own: the blades' noise,
// where their curl starts and ends along the spine, their fold and section, and how much their profile
// curve shapes them. One builder (blade_strips.h) sweeps both from these; angles in degrees.
struct BladeLook {
  double noiseStep = 0.0;
  double noiseScale = 0.0;
  double noiseAmount = 0.0;
  double curlStart = 0.0;
  double curlEnd = 0.0;
  double foldAngle = 0.0;
  double foldFadeStart = 0.0;
  double foldFadeEnd = 0.0;
  double foldTip = 0.0;
  double sectionRotation = 0.0;
  double profileAmount = 0.0;
};

// The grass blades ("grass1"); angles in degrees.
struct GrassSettings {
  double size = 0.0;
  double length = 0.0;
  double lengthVariation = 0.0;
  double lengthFalloff = 0.0;
  double lengthFalloffCount = 0.0;
  double width = 0.0;
  double tilt = 0.0;
  double tiltVariation = 0.0;
  double tiltRamp = 0.0;
  double curl = 0.0;
  double curlRamp = 0.0;
  double curlVariation = 0.0;
  BladeLook look;
  double spread = 0.0;
  double plantRotationStep = 0.0;
  double bladeRotationStep = 0.0;
  double bend = 0.0;
  double bendDirection = 0.0;
  double bendVariation = 0.0;
  double flatten = 0.0;
  PartWindSettings wind;
};

// The stems, one tube per kept stem plant; angles in degrees.
struct StemSettings {
  double length = 0.0;
  double lengthVariation = 0.0;
  double lengthFalloff = 0.0;
  double radius = 0.0;
  double taper = 0.0;
  double taperExponent = 0.0;  // held at 0 and above (held_settings.h)
  double ringUpBlend = 0.0;
  double curl = 0.0;
  double curlRamp = 0.0;
  double curlVariation = 0.0;
  double curlStart = 0.0;
  double curlEnd = 0.0;
  double noiseStep = 0.0;
  double noiseAmount = 0.0;
  double noiseScale = 0.0;
  double rotationVariation = 0.0;
  double leanOutward = 0.0;
  double tilt = 0.0;
  double tiltRamp = 0.0;
  double tiltVariation = 0.0;
  double spread = 0.0;
  double gather = 0.0;
  double bend = 0.0;
  double bendDirection = 0.0;
  double bendDirectionRandom = 0.0;
  double bendVariation = 0.0;
  double droop = 0.0;
  double droopRamp = 0.0;
  PartWindSettings wind;
  double windDirectionVariation = 0.0;
};

// The blades along the stems ("blade"); angles in degrees.
struct BladeSettings {
  std::int32_t perStem = 0;
  double placementStart = 0.0;  // kept free at the top, as a fraction of the stem's points
  double placementEnd = 0.0;    // the lowest blade, as a fraction of the stem's points
  double placementExponent = 0.0;
  double followStem = 0.0;
  double size = 0.0;
  double sizeRamp = 0.0;
  double sizeVariation = 0.0;
  double length = 0.0;
  double lengthFalloffOnStem = 0.0;
  double lengthFalloff = 0.0;
  double lengthVariation = 0.0;
  double width = 0.0;
  double widthFalloff = 0.0;
  double curl = 0.0;
  double curlRamp = 0.0;
  double curlVariation = 0.0;
  BladeLook look;
  double tilt = 0.0;
  double tiltVariation = 0.0;
  double tiltFalloff = 0.0;
  double angleStep = 0.0;
  double rotationVariation = 0.0;
  double rotationOffset = 0.0;
  PartWindSettings wind;
  double windDirectionVariation = 0.0;
};

// The leaves on the stems ("leaf"); angles in degrees.
struct LeafSettings {
  std::int32_t count = 0;    // nodes per stem
  std::int32_t perNode = 0;  // leaves per node
  double placementStart = 0.0;
  double placementEnd = 0.0;
  double followStem = 0.0;
  double angleStep = 0.0;
  double size = 0.0;
  double sizeEnd = 0.0;
  double sizeVariation = 0.0;
  double length = 0.0;
  double lengthVariation = 0.0;
  double width = 0.0;
  double curl = 0.0;
  double curlFalloff = 0.0;
  double tilt = 0.0;
  double tiltFalloff = 0.0;
  double tiltVariation = 0.0;
  double alternateOffset = 0.0;
  double noiseStep = 0.0;
  double noiseScale = 0.0;
  double noiseAmount = 0.0;
  double foldAngle = 0.0;
  double foldFadeStart = 0.0;
  double foldFadeEnd = 0.0;
  double foldTip = 0.0;
  double sectionRotation = 0.0;
  double profileAmount = 0.0;
  bool wind = false;
  double flutter = 0.0;
  double flutterSpeed = 0.0;
};

// The branches and the sub-branches on them ("branch"); angles in degrees.
struct BranchSettings {
  std::int32_t count = 0;    // nodes per stem (per branch for sub-branches)
  std::int32_t perNode = 0;  // branches per node
  double placementEnd = 0.0;
  double placementStart = 0.0;  // branches only; the sub-branches' nodes run to the branch's last point
  double rotation = 0.0;
  double rotationVariation = 0.0;
  double angleStep = 0.0;
  double tilt = 0.0;
  double tiltFalloff = 0.0;
  double length = 0.0;
  double lengthFalloff = 0.0;
  double lengthFalloffByBranch = 0.0;  // sub-branches only
  double lengthFalloffByStem = 0.0;
  double lengthVariation = 0.0;
  double curl = 0.0;
  double curlFalloff = 0.0;
  double droop = 0.0;
  double noiseStep = 0.0;
  double noiseScale = 0.0;
  double noiseAmount = 0.0;
  double radius = 0.0;
  double taper = 0.0;
  double ringUpBlend = 0.0;
  PartWindSettings wind;
  double windDirectionVariation = 0.0;
};

// The stigma on a flower head ("stigma"), and the one on a branch flower.
struct StigmaSettings {
  double size = 0.0;
  double length = 0.0;
  double width = 0.0;
  double offset = 0.0;
};

// The filaments of a flower head ("filament"), and those of a branch flower; angles in degrees.
struct FilamentSettings {
  std::int32_t count = 0;
  double spread = 0.0;
  double size = 0.0;
  double sizeFalloff = 0.0;
  double sizeFalloffDirection = 0.0;
  double length = 0.0;
  double lengthFalloff = 0.0;
  double width = 0.0;
  double curl = 0.0;
  double curlRamp = 0.0;
  double offset = 0.0;
};

// The strips of a ring round a tip that the sepals and petals share; angles in degrees.
struct RingStripSettings {
  std::int32_t count = 0;
  double size = 0.0;
  double length = 0.0;
  double lengthVariation = 0.0;
  double width = 0.0;
  double curl = 0.0;
  double curlVariation = 0.0;
  double tilt = 0.0;
  double tiltVariation = 0.0;
  double alternateOffset = 0.0;
  double offset = 0.0;
  double noiseStep = 0.0;
  double noiseScale = 0.0;
  double noiseAmount = 0.0;
  double foldAngle = 0.0;
  double foldFadeStart = 0.0;
  double foldFadeEnd = 0.0;
  double foldTip = 0.0;
  double profileAmount = 0.0;
};

// The petal ring ("petal"), and the ring of a branch flower: the shared strip settings and the ring's own.
struct PetalSettings {
  RingStripSettings strip;
  double sizeRamp = 0.0;
  double lengthRamp = 0.0;
  double widthRamp = 0.0;
  double curlRamp = 0.0;
  double tipCurl = 0.0;
  double tipCurlRamp = 0.0;
  double tiltEnd = 0.0;
  double alternateTilt = 0.0;
  double angleStep = 0.0;
  double evenSpacing = 0.0;
  double ringExponent = 0.0;  // held at 0 and above (held_settings.h)
  double ringRise = 0.0;
  double radialOffset = 0.0;
  bool wind = false;
  double flutter = 0.0;
  double flutterSpeed = 0.0;
};

struct FlowerSettings {
  GlobalSettings global;
  DistributionSettings distribution;
  WindSettings wind;
  PerPart<PartSettings> parts{};
  GrassSettings grass;
  StemSettings stem;
  BladeSettings blade;
  LeafSettings leaf;
  BranchSettings branch;
  BranchSettings subBranch;
  double branchFlowerUpAlign = 0.0;
  StigmaSettings stigma;
  StigmaSettings branchStigma;
  FilamentSettings filament;
  RingStripSettings sepal;
  PetalSettings petal;
  LeafSettings branchLeaf;
  FilamentSettings branchFilament;
  PetalSettings branchPetal;
  double branchPetalSizeFalloff = 0.0;
  double branchPetalRingRotationStep = 0.0;

  const PartSettings& operator[](Part part) const { return parts[Index(part)]; }
  PartSettings& operator[](Part part) { return parts[Index(part)]; }
};

// Reads every setting the build uses from the object's container. Each profile curve is a copy of the
// container's spline data, so the snapshot stays valid while the container changes.
FlowerSettings ReadFlowerSettings(const host::BaseContainer& data);

}  // namespace verdanix::flower
