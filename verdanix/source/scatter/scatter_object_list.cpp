/*
 * Adds clones along the splines of the object list to the clones already placed.
 * PlaceScatterListClones collects positions and frames, jitters them, lays them onto the mesh if
 * asked, moves them by noise and then appends one matrix for each position the mask keeps. The
 * order matters, because most noise is sampled at the position the step before has left.
 * CountScatterListPositions works out the number of positions without building them and repeats
 * the collector's spacing rules, so the two have to change together.
 */
#include "scatter/scatter_object_list.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/colour.h"
#include "host/ray_collider.h"
#include "host/spline_form.h"
#include "scatter/scatter_child_choice.h"
#include "scatter/scatter_params.h"
#include "scatter/scatter_transforms.h"
#include "seeded_random.h"
#include "shapeworks_client.h"

namespace verdanix {
namespace {

using host::Vector;

constexpr double kMinSpacing = 0.1;
constexpr double kRayLift = 100000.0;
constexpr double kRayLength = 1000000.0;
constexpr double kQuarterTurn = 1.5707963267948966;
constexpr double kListTilt = 90.0;  // degrees about X that every list frame adds
constexpr std::int32_t kListRandomSeedOffset = 456;
constexpr std::int32_t kSamplerFlags = host::HOST_SPLINE_SAMPLER_UNIFORM | host::HOST_SPLINE_SAMPLER_GLOBAL;

// Per list position: its direction, or none (a single position, or no geometry library).
struct ListPath {
  std::vector<Vector> directions;
  std::vector<char> hasDirection;
};

void AppendDirections(const std::vector<Vector>& entry, ListPath& path) {
  host::VectorArray points;
  for (const Vector& p : entry) points.Append(p);
  // A direction needs two points. If the library does not return one direction for each point, the
  // whole entry is marked as having none.
  const host::VectorArray directions = entry.size() >= 2 ? shapeworks::PolylineDirections(points) : host::VectorArray{};
  const bool known = directions.Count() == static_cast<std::int64_t>(entry.size());
  for (std::size_t k = 0; k < entry.size(); ++k) {
    path.directions.push_back(known ? directions[static_cast<std::int64_t>(k)] : Vector{});
    path.hasDirection.push_back(known ? 1 : 0);
  }
}

double ScatterListNoise(const ScatterInputs& inputs, const Vector& at) {
  const ScatterSettings& s = *inputs.settings;
  const double o = s.noiseOffset;
  const double sigma = std::max(s.noiseScale, kMinNoiseScale);
  // The offset is added before the division, so it is measured in the units of the position and
  // not in those of the noise.
  return ScatterNoise(inputs.noise, (at + Vector{o, o, o}) / sigma, s.noiseOctaves);
}

// 2 (n - 0.5) of the raw noise at `at`.
double Centred(const ScatterInputs& inputs, const Vector& at) { return 2.0 * (ScatterListNoise(inputs, at) - 0.5); }

// With v = 0.5, an X variation of 20 and an X rotation of 10, the X angle is 10 + 90 + 10 = 110
// degrees.
Vector ListAngles(const ScatterSettings& s, double v) {
  return {v * s.rotationVariation.x + kListTilt + s.rotation.x, v * s.rotationVariation.y + s.rotation.y,
          v * s.rotationVariation.z + s.rotation.z};
}

// Lays the points onto the distribution mesh with vertical rays; a miss leaves the point and its frame.
void ProjectListPoints(const ScatterInputs& inputs, const Vector& reference, ScatterListPoints& points) {
  const double u = inputs.settings->upright;
  const host::Matrix toMesh = host::Inverse(inputs.distributionMatrix);
  std::unique_ptr<host::RayCollider> collider = host::AllocRayCollider();
  // A collider that cannot be set up is let go, and each point is then treated as a miss.
  if (collider && !collider->Init(*inputs.currentState, true)) collider.reset();
  for (std::size_t k = 0; k < points.positions.size(); ++k) {
    Vector p = toMesh * points.positions[k];
    host::RayHit hit;
    // The ray starts 100000 units above the point in the mesh's own space and runs straight down
    // for 1000000, so it also finds surfaces above the point and as far as 900000 below it.
    if (collider && collider->Intersect(p + Vector{0.0, kRayLift, 0.0}, {0.0, -1.0, 0.0}, kRayLength, false) &&
        collider->GetNearestIntersection(&hit)) {
      p = hit.point;
      const Vector& n = hit.faceNormal;
      // An upright of 0 keeps the face normal, 0.5 leaves three quarters of its sideways part, and
      // 1 leaves only the vertical part, so the clone no longer leans with the surface.
      const Vector w{n.x * (1.0 - u * u), n.y, n.z * (1.0 - u * u)};
      points.frames[k] = shapeworks::MatrixFromDirection(w, reference) * host::RotX(-kQuarterTurn);
    }
    points.positions[k] = inputs.distributionMatrix * p;
  }
}

// The object list when the pass runs: switched on and holding entries.
const host::InExcludeData* ActiveList(const ScatterSettings& s, const host::BaseObject& op) {
  const auto* list = static_cast<const host::InExcludeData*>(
      op.Data().GetCustomData(SCATTER_OBJECT_LIST, host::ID_HOST_INEXCLUDE_DATA));
  return s.useObjectList && list != nullptr && list->Count() > 0 ? list : nullptr;
}

}  // namespace

// The spacing returned is handed on to the next entry and can shrink on the way. A spline of
// length 5 with a carried spacing of 10 gets spacing 5 and one position; a following one of length
// 20 then gets 4 positions and not 2. After an entry of length 0 the next one starts from the
// minimum of 0.1.
ScatterListSpacing ScatterListSpacingFor(double length, double carriedSpacing) {
  ScatterListSpacing out;
  out.spacing = std::min(length, std::max(kMinSpacing, carriedSpacing));
  // Written as negated comparisons so that a length that is not a number also ends here.
  if (!(length > 0.0) || !(out.spacing > 0.0)) return out;
  // The limit is applied before the cast, as a very large quotient would not fit the integer. The
  // cast drops the fraction: 25 / 10 gives 2 positions.
  out.count = static_cast<std::int64_t>(std::min(length / out.spacing, static_cast<double>(kMaxScatterCandidates)));
  return out;
}

// An open spline has a position on both ends, a closed one stops a step short so that its last
// position does not fall on its first. For a count of 5, k = 4 gives 4 / 4 = 1 when open and 4 / 5
// = 0.8 when closed. A single position on an open spline would divide by 0 and gets 0.
double ScatterListParameter(std::int64_t k, std::int64_t count, bool closed) {
  const std::int64_t divisor = count - 1 + (closed ? 1 : 0);
  if (divisor <= 0) return 0.0;
  const double t = static_cast<double>(k) / static_cast<double>(divisor);
  return t > 1.0 ? std::fmod(t, 1.0) : t;
}

ScatterListPoints CollectScatterListPoints(const ScatterSettings& s, const host::InExcludeData& list,
                                           const host::BaseDocument& document, const host::Matrix& toGenerator) {
  ScatterListPoints out;
  ListPath path;
  double spacing = std::max(kMinSpacing, s.listSpacing);
  host::Matrix lastTurn;  // the rotation of the last entry's spline, for global frames
  for (std::int32_t e = 0; e < list.Count(); ++e) {
    // Cleared for each entry, so a last entry without a spline leaves the global frames unturned.
    lastTurn = host::Matrix{};
    const host::BaseObject* object = list.ObjectAt(e, &document);
    const host::SplineObject* form = object != nullptr ? host::GetSplineForm(*object) : nullptr;
    if (form == nullptr) continue;
    const host::Matrix formMatrix = toGenerator * host::SplineFormMatrix(*object, *form);
    lastTurn = formMatrix;
    // Only the turn is wanted; the offset would move the frames away from the origin.
    lastTurn.offset = {};
    std::vector<Vector> entry;
    if (s.listPoints) {
      for (const Vector& p : form->Points()) entry.push_back(formMatrix * p);
    } else {
      host::SplineLengthData measure;
      const double length = measure.Init(*form, 0, 0) ? measure.GetLength() : 0.0;
      const ScatterListSpacing step = ScatterListSpacingFor(length, spacing);
      spacing = step.spacing;
      if (s.listUniform) {
        std::unique_ptr<host::SplineSampler> sampler = host::AllocSplineSampler();
        if (sampler && sampler->Init(*object, kSamplerFlags)) {
          const bool closed = sampler->IsClosed(0);
          for (std::int64_t k = 0; k < step.count; ++k) {
            // The sampler's positions need toGenerator alone, while the points of the branch below
            // are in the object's own space and go through its matrix as well.
            entry.push_back(toGenerator *
                            sampler->GetPosition(ScatterListParameter(k, step.count, closed), 0, true, true));
          }
        }
      } else {
        const host::Matrix objectMatrix = toGenerator * object->GetMg();
        for (std::int64_t k = 0; k < step.count; ++k) {
          // The division is made in single precision, and the test on the count keeps a lone
          // position from dividing by 0.
          const double t =
              step.count > 1 ? static_cast<double>(static_cast<float>(k) / static_cast<float>(step.count - 1)) : 0.0;
          entry.push_back(objectMatrix * form->GetSplinePoint(t, 0));
        }
      }
    }
    out.positions.insert(out.positions.end(), entry.begin(), entry.end());
    // Directions are worked out entry by entry, so none runs from the end of one spline to the
    // start of the next.
    AppendDirections(entry, path);
  }
  // Every entry rebuilds the frames of all positions so far, so the last entry's turn is the one that
  // stays; building them once at the end gives the same frames.
  const Vector reference = ScatterAlignReference(s.listAlignAxis);
  const double u = s.upright;
  out.frames.assign(out.positions.size(), host::Matrix{});
  for (std::size_t k = 0; k < out.positions.size(); ++k) {
    // A position without a direction keeps the identity frame.
    if (!path.hasDirection[k]) continue;
    const Vector& d = path.directions[k];
    // Upright takes away the vertical part of the direction: 0 keeps it, 1 lays the direction
    // flat.
    out.frames[k] = shapeworks::MatrixFromDirection({d.x, d.y * (1.0 - u * u), d.z}, reference);
    if (s.listGlobal && !s.listPoints) out.frames[k] = lastTurn * out.frames[k];
  }
  return out;
}

double CountScatterListPositions(const ScatterSettings& s, const host::BaseObject& op,
                                 const host::BaseDocument& document) {
  const host::InExcludeData* list = ActiveList(s, op);
  if (list == nullptr) return 0.0;
  double positions = 0.0;
  double spacing = std::max(kMinSpacing, s.listSpacing);
  for (std::int32_t e = 0; e < list->Count(); ++e) {
    const host::BaseObject* object = list->ObjectAt(e, &document);
    const host::SplineObject* form = object != nullptr ? host::GetSplineForm(*object) : nullptr;
    if (form == nullptr) continue;
    if (s.listPoints) {
      positions += form->GetPointCount();
      continue;
    }
    host::SplineLengthData measure;
    const double length = measure.Init(*form, 0, 0) ? measure.GetLength() : 0.0;
    const ScatterListSpacing step = ScatterListSpacingFor(length, spacing);
    // Carried from entry to entry as in the collector; starting each entry from the setting would
    // give other counts after a short spline.
    spacing = step.spacing;
    positions += static_cast<double>(step.count);
  }
  return positions;
}

ScatterClones PlaceScatterListClones(const ScatterInputs& inputs, const host::BaseObject& op,
                                     const host::BaseDocument& document, ScatterClones clones) {
  const ScatterSettings& s = *inputs.settings;
  const host::InExcludeData* list = ActiveList(s, op);
  if (list == nullptr || !clones.complete) return clones;

  ScatterListPoints points = CollectScatterListPoints(s, *list, document, host::Inverse(op.GetMg()));
  const std::size_t count = points.positions.size();
  for (std::size_t k = 0; k < count; ++k) {
    const double j = Centred(inputs, points.positions[k]);
    // One noise value scales all three jitter components, so a point moves to and fro along a
    // single line of its frame.
    points.positions[k] += host::TransformDirection(points.frames[k], s.listJitter * j);
  }
  // Projection follows the jitter so that jittered points still land on the mesh, and comes before
  // the position offsets so that these start from the surface.
  if (s.listProject) ProjectListPoints(inputs, ScatterAlignReference(s.listAlignAxis), points);

  const double o = s.noiseOffset;
  const double sigma = std::max(s.noiseScale, kMinNoiseScale);
  std::vector<char> keep(count, 1);
  if (s.noiseMask) {
    for (std::size_t k = 0; k < count; ++k) {
      // The mask goes by the position's index, 1000 units apart along a line, so moving a spline
      // does not change which of its positions are dropped.
      const Vector line{o, 1000.0 * static_cast<double>(k) + o, o};
      const double m =
          shapeworks::MapRangeClamped(ScatterNoise(inputs.noise, line / sigma, s.noiseOctaves), 0.25, 0.75, 0.0, 1.0);
      if (s.noiseMaskThreshold > m) keep[k] = 0;
    }
  }
  // The ramp covers the masked positions too, so a dropped one leaves a gap in the growth and does
  // not shift it.
  const ScatterList<double> grow = ScatterGrowRamp(s, static_cast<std::int64_t>(count));

  for (std::size_t k = 0; k < count; ++k) {
    const double v = Centred(inputs, points.positions[k]);
    // The turned frame is used for this move only. The stored frame stays as it was, and the loop
    // below turns it afresh with noise taken at the moved position.
    const host::Matrix f = ScatterTurnFrame(points.frames[k], ListAngles(s, v));
    points.positions[k] +=
        host::TransformDirection(f, s.positionVariation * v) + host::TransformDirection(f, s.positionOffset);
  }

  shapeworks::SeededRandom listRandom;
  // Added as unsigned numbers so that a seed near the top of the range wraps and does not
  // overflow. Child choice and hue draw from separate streams, so turning on child randomness
  // leaves the hues alone.
  listRandom.Seed(static_cast<std::int32_t>(static_cast<std::uint32_t>(s.seed) + kListRandomSeedOffset));
  shapeworks::SeededRandom transformRandom;
  transformRandom.Seed(s.seed);
  const std::int32_t children = inputs.childCount;
  for (std::size_t k = 0; k < count; ++k) {
    // A masked position draws from neither stream, so changing the mask also changes the draws of
    // the positions after it.
    if (keep[k] == 0) continue;
    const double sa = Centred(inputs, points.positions[k]);
    const Vector indexLine{o, static_cast<double>(k) + o, o};
    double sb = 2.0 * (ScatterNoise(inputs.noise, indexLine / sigma, s.noiseOctaves) - 0.5);
    host::Matrix m = ScatterTurnFrame(points.frames[k], ListAngles(s, sa));
    m.offset = points.positions[k];
    // With sb = -0.5 and a variation of 0.4, the size is 0.8 without this setting and 1.2 with it.
    if (s.scaleVariationPositive) sb = std::abs(sb);
    const double b = (sb * s.scaleVariation + 1.0) * s.scale;
    const double g = grow[k];
    // With Y only, the noise variation acts on the height alone, while the grow ramp and the
    // overall scale still act on all three axes.
    const Vector factors = s.scaleYOnly ? Vector{g * s.scale, b * g, g * s.scale} : Vector{b * g, b * g, b * g};
    m = m * host::ScaleMatrix(factors);

    const auto byIndex = children > 0 ? static_cast<std::int32_t>(k % static_cast<std::size_t>(children)) : 0;
    std::int32_t child = byIndex;
    if (s.childRandomness > 0.0) {
      const double u = listRandom.Uniform();
      // Blends from the child by index to a random one. With 4 children, index 1, u = 0.9 and a
      // randomness of 0.5, (3.6 - 1) * 0.5 + 1 is 2.3, so child 2; a randomness of 1 gives 3.
      const double chosen = std::floor((u * children - byIndex) * s.childRandomness + byIndex);
      // An infinite randomness gives no number: the child stays the one by index.
      if (!std::isnan(chosen))
        child = static_cast<std::int32_t>(std::clamp(chosen, 0.0, std::max(0.0, children - 1.0)));
    }
    // With 3 children, index 2 and a shade of 0.6, the factor is 1 + (2 / 2) * 0.6 / 3 = 1.2;
    // index 0 keeps the display colour's brightness.
    const double factor =
        children > 0 ? 1.0 + (byIndex / std::max(1.0, children - 1.0)) * s.displayChildShade / children : 1.0;
    const Vector colour =
        ShadeScatterColour(s.displayColor, factor, transformRandom.UniformSigned() * s.displayHueVariation);
    if (!clones.Append(m, children > 0 ? child : 0, colour)) {
      clones.complete = false;
      return clones;
    }
  }
  return clones;
}

}  // namespace verdanix
