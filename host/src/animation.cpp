/*
 * Stores keyframe curves and plays them into objects. Applying a document's tracks takes its
 * current time, walks the object tree parents first, evaluates each track's curve at that time and
 * writes the result as a float parameter. AddKey inserts in time order, which the binary searches
 * here and in GetValue depend on.
 */
#include "host/animation.h"

#include <algorithm>
#include <mutex>

#include "host/document.h"
#include "host/objects.h"
#include "host/param_value.h"
#include "host/plugin_objects.h"

namespace host {
namespace {

std::mutex gMutex;
// Negative means no limit; otherwise the additions still allowed, and at zero they fail until the
// value is set again.
std::int32_t gSuccessesLeft = -1;

bool KeyAdditionAllowed() {
  std::lock_guard lock(gMutex);
  if (gSuccessesLeft < 0) return true;
  if (gSuccessesLeft == 0) return false;
  --gSuccessesLeft;
  return true;
}

void ApplyTracks(BaseObject& object, double seconds) {
  for (const auto& track : object.Tracks()) {
    const CCurve* curve = track->GetCurve(false);
    if (curve == nullptr) continue;
    const std::optional<double> value = curve->GetValue(seconds);
    // A curve without keys leaves the parameter as it was.
    if (!value) continue;
    ParamValue param;
    param.SetFloat(*value);
    SetObjectParameter(object, track->GetDescriptionID(), param);
  }
  for (const auto& child : object.Children()) ApplyTracks(*child, seconds);
}

}  // namespace

CKey* CCurve::AddKey(double seconds) {
  // Runs before the search, so asking for an existing key also uses up one allowed addition.
  if (!KeyAdditionAllowed()) return nullptr;
  auto at = std::lower_bound(keys_.begin(), keys_.end(), seconds,
                             [](const std::unique_ptr<CKey>& key, double t) { return key->time < t; });
  // Returning the existing key keeps inserted times distinct, so GetValue does not divide by a
  // zero interval.
  if (at != keys_.end() && (*at)->time == seconds) return at->get();
  auto key = std::make_unique<CKey>();
  key->time = seconds;
  return keys_.insert(at, std::move(key))->get();
}

std::optional<double> CCurve::GetValue(double seconds) const {
  if (keys_.empty()) return std::nullopt;
  // Holding the end values outside the keyed range also guarantees that the search below finds a
  // key with a predecessor.
  if (seconds <= keys_.front()->time) return keys_.front()->value;
  if (seconds >= keys_.back()->time) return keys_.back()->value;
  auto next = std::lower_bound(keys_.begin(), keys_.end(), seconds,
                               [](const std::unique_ptr<CKey>& key, double t) { return key->time < t; });
  const CKey& b = **next;
  const CKey& a = **(next - 1);
  if (b.time == seconds) return b.value;
  // With keys of 10 at 1 s and 20 at 3 s, 1.5 s gives f = 0.25 and the result 12.5.
  const double f = (seconds - a.time) / (b.time - a.time);
  return a.value + (b.value - a.value) * f;
}

CCurve* CTrack::GetCurve(bool create) {
  if (!curve_ && create) curve_ = std::make_unique<CCurve>();
  return curve_.get();
}

CTrack* FindTrack(const BaseObject& object, const DescId& id) {
  for (const auto& track : object.Tracks()) {
    if (track->GetDescriptionID().id == id.id) return track.get();
  }
  return nullptr;
}

CTrack* InsertTrack(BaseObject& object, const DescId& id) { return object.InsertTrack(std::make_unique<CTrack>(id)); }

void ApplyAnimationTracks(BaseDocument& document) {
  const double seconds = document.GetTime().Seconds();
  for (const auto& object : document.Objects()) ApplyTracks(*object, seconds);
}

void FailKeyAdditionsAfter(std::int32_t successes) {
  std::lock_guard lock(gMutex);
  gSuccessesLeft = successes;
}

}  // namespace host
