/*
 * Finds or inserts a parameter's float track, keys it and measures progress; lookup and insertion
 * both go through FloatParameter, so they name the same parameter.
 */
#include "shared/wind_bake_track.h"

#include <algorithm>

#include "host/description.h"

namespace verdanix {
namespace {

host::DescId FloatParameter(std::int32_t id) { return host::DescId{id, host::HOST_DTYPE_REAL, 0}; }

}  // namespace

host::CTrack* FindOrInsertFloatTrack(host::BaseObject& op, std::int32_t id) {
  if (host::CTrack* track = FindFloatTrack(op, id)) return track;
  return host::InsertTrack(op, FloatParameter(id));
}

host::CTrack* FindFloatTrack(const host::BaseObject& op, std::int32_t id) {
  return host::FindTrack(op, FloatParameter(id));
}

// A null track, as a failed insert returns, yields false.
bool AddBakedKey(host::CTrack* track, double seconds, double value) {
  host::CCurve* curve = track != nullptr ? track->GetCurve() : nullptr;
  host::CKey* key = curve != nullptr ? curve->AddKey(seconds) : nullptr;
  if (key == nullptr) return false;
  key->value = value;
  return true;
}

std::int32_t BakePercent(std::int32_t frame, std::int32_t first, std::int32_t last) {
  // 64-bit arithmetic keeps extreme frames from overflowing, and the minimum of 1 prevents
  // division by zero.
  const std::int64_t span = std::max<std::int64_t>(std::int64_t{last} - first, 1);
  // Frame 15 of 10 to 20 gives 5 * 100 / 10 = 50.
  const std::int64_t percent = (std::int64_t{frame} - first) * 100 / span;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(percent, 0, 100));
}

}  // namespace verdanix
