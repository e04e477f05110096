// What one scatter build hands from phase to phase: the converted distribution meshes, the linked
// objects it measures against, its noise, and the per-candidate arrays (one entry per candidate, in
// candidate order).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/math.h"
#include "host/noise.h"
#include "host/objects.h"
#include "host/storage_vector.h"
#include "scatter/scatter_settings.h"

namespace verdanix {

// The per-candidate lists of a build: their storage comes from the host's allocator, whose reserve keeps
// the pages of a freed large list mapped, so a rebuild writes into memory it need not fault in again.
template <typename T>
using ScatterList = host::StorageVector<T>;

// The candidate points of the distribution mesh (positions and normals in its own point space).
struct ScatterCandidates {
  ScatterList<host::Vector> positions;
  ScatterList<host::Vector> referencePositions;  // the same candidates on the reference state
  ScatterList<host::Vector> normals;
  ScatterList<std::int32_t> polygonIndex;

  std::size_t Count() const { return positions.size(); }
  void Append(const host::Vector& position, const host::Vector& reference, const host::Vector& normal,
              std::int32_t polygon) {
    positions.push_back(position);
    referencePositions.push_back(reference);
    normals.push_back(normal);
    polygonIndex.push_back(polygon);
  }
};

// Per-polygon data of the keep tests; each part is present only when its setting is active.
struct ScatterPolygonData {
  bool hasVertexMap = false;
  std::vector<double> polygonWeight;           // mean weight of each polygon's four corner entries
  std::vector<std::int32_t> weightedPolygons;  // ascending: polygons with a corner passing the threshold
  bool hasSelection = false;
  std::vector<std::int32_t> selectedPolygons;  // ascending: polygons admitted by the selection
};

// The keep flag, scale factor and hue jitter of every candidate.
struct ScatterKeepData {
  ScatterList<std::int32_t> keep;
  ScatterList<double> scale;
  ScatterList<double> hueJitter;
};

// The inputs of a build, read-only for the phases.
struct ScatterInputs {
  const ScatterSettings* settings = nullptr;
  const host::PolygonObject* currentState = nullptr;
  // The points the reference positions are taken from: the reference state's, or the current state's
  // when the reference state does not have the same points.
  std::span<const host::Vector> referencePoints;
  host::Matrix referenceMatrix;  // the reference state's matrix
  host::Matrix distributionMatrix;
  const host::Noise* noise = nullptr;
  const host::BaseObject* camera = nullptr;
  const host::BaseObject* viewObject = nullptr;
  const host::BaseObject* referenceObject = nullptr;
  std::int32_t childCount = 0;  // the child clones of the build
};

// The build's noise of type 21 at `position`, time 0, every other option off; 0 without a noise object.
double ScatterNoise(const host::Noise* noise, const host::Vector& position, double octaves);
// ScatterNoise of every position into `r_values` (as many as both spans hold): the same values, computed
// several at a time.
void ScatterNoiseMany(const host::Noise* noise, std::span<const host::Vector> positions, double octaves,
                      std::span<double> r_values);

// The candidates of a phase are sampled in rows of this many: small enough that the working arrays of a row
// stay in cache, large enough that each noise call has many points to lay out.
inline constexpr std::size_t kScatterNoiseRow = 1024;

}  // namespace verdanix
