// What a grass blade and a stem blade go through alike once their placement has said how long, wide and
// curled each one is: the noises of a chunk of blades sampled together, the straight spines of a group
// curled side by side, the spine noise growing to the tip, the segments kept, and the strips swept. The
// two placements (grass_blades.cpp, stem_blades.cpp) give each blade its numbers and its frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "flower/builder/flower_settings.h"
#include "flower/builder/part_block.h"
#include "flower/builder/spine_noise_rows.h"
#include "flower/builder/turn_memo.h"
#include "host/array.h"
#include "host/math.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

// What a placement says of one blade of a group before it is curled.
struct BladeCut {
  double seglen = 0.0;  // the length of each of its straight segments
  double width = 0.0;
  double curl = 0.0;            // its curl angle, degrees
  std::size_t curlPlace = 0;  // the first place of its turns in the curl memo
};

class BladeStrips {
 public:
  // Blades of `spinePoints` points at `detail`, swept across `profile` (the part's sampled profile curve);
  // `curlPlaces` places in the curl memo (the blade's place in its plant or on its stem, times the spine
  // points).
  BladeStrips(const BladeLook& look, const host::FloatArray& profile, const BuildNoise& noise, double detail,
              std::int32_t spinePoints, std::size_t curlPlaces);

  // Samples the noises of the blades numbered `blades`, the chunk the next calls take in that order: the
  // instance noise of every blade in one call, the spine noises of all of them in another.
  void SampleNoise(std::span<const std::int64_t> blades);
  // The instance noise of blade `c` of the last SampleNoise, from -1 to 1.
  double SignedNoise(std::size_t c) const { return 2.0 * (instanceNoise_[c] - 0.5); }

  // Lays the straight spines of a group of blades, blade `first` on of the last SampleNoise, cut as `cuts`
  // says, and curls them side by side: the group the next calls of Spine, Frame, Shaped, ClampAll and
  // Sweep take.
  void CurlGroup(std::size_t first, std::span<const BladeCut> cuts);
  // The spine of blade `c` of the last SampleNoise, one of the last CurlGroup, with its spine noise
  // added; the placement then moves it into place.
  std::span<host::Vector> NoisySpine(std::size_t c);
  // The final frame of blade `c`, one of the last CurlGroup, which the placement sets.
  host::Matrix& Frame(std::size_t c) { return frames_[c - groupFirst_]; }
  // Keeps the segments of every blade of the last CurlGroup, shaped by the placement, side by side.
  void ClampAll();
  // Appends the swept strips of the blades of the last CurlGroup; gives the number taken (AppendStrips).
  std::size_t Sweep(host::PointList& r_points, PartBlock& r_block) const;
  // The frames of the last CurlGroup, in blade order.
  std::span<const host::Matrix> Frames() const { return frames_; }

 private:
  const BladeLook& look_;
  const host::FloatArray& profile_;
  const BuildNoise& noise_;
  double detail_;
  std::int32_t spinePoints_;
  std::vector<double> curlWeights_;
  // The curl turns by the blade's place and spine point: without curl variation a blade curls as the
  // blade at its place in every other plant or on every other stem.
  TurnMemo curlTurns_;
  // The blades of the last CurlGroup, from blade groupFirst_ of the last SampleNoise on: segment lengths,
  // longest segments, widths, final frames, curl angles, first places of their turns, and their spines one
  // after the other.
  std::size_t groupFirst_ = 0;
  std::vector<double> seglens_;
  std::vector<double> maxSegments_;
  std::vector<double> widths_;
  std::vector<host::Matrix> frames_;
  std::vector<double> curls_;
  std::vector<std::size_t> curlPlaces_;
  std::vector<host::Vector> spines_;
  // The noises of the blades of the last SampleNoise and their working arrays, kept from call to call.
  std::vector<host::Vector> instanceAt_;
  std::vector<double> instanceNoise_;
  std::vector<double> spineCoordinates_;
  std::vector<double> heights_;
  SpineNoiseRows spineNoise_;
};

}  // namespace verdanix::flower
