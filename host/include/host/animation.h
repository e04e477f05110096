// Animation: tracks of an object, each driving one parameter through the keys of its curve. Evaluating
// the document writes every track's value at the current time into its parameter before generators run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/description.h"

namespace host {

class BaseDocument;
class BaseObject;

struct CKey {
  double time = 0.0;  // seconds
  double value = 0.0;
};

// Keys in ascending time. Between keys the value is interpolated linearly; before the first and after
// the last key it holds the nearest key's value (exact at key times, which is all the bakes rely on).
class CCurve {
 public:
  // The key at `seconds`: a new one (value 0), or the existing key at that time, whose value it then
  // replaces when set. nullptr when adding keys fails (see FailKeyAdditionsAfter).
  CKey* AddKey(double seconds);
  void FlushKeys() { keys_.clear(); }
  std::int32_t GetKeyCount() const { return static_cast<std::int32_t>(keys_.size()); }
  const CKey& GetKey(std::int32_t index) const { return *keys_[static_cast<std::size_t>(index)]; }
  std::optional<double> GetValue(double seconds) const;

 private:
  std::vector<std::unique_ptr<CKey>> keys_;
};

class CTrack {
 public:
  explicit CTrack(const DescId& id) : id_(id) {}
  const DescId& GetDescriptionID() const { return id_; }
  // The value curve, made on first request when `create` is on.
  CCurve* GetCurve(bool create = true);

 private:
  DescId id_;
  std::unique_ptr<CCurve> curve_;
};

// The object's track for parameter `id` (compared by its first level), or nullptr.
CTrack* FindTrack(const BaseObject& object, const DescId& id);
// A new float track for `id`, inserted among the object's tracks in ascending parameter order.
CTrack* InsertTrack(BaseObject& object, const DescId& id);

// Writes, for every object of the document with keyed tracks, each track's value at the document's
// current time into its parameter through the object's set-parameter operation.
void ApplyAnimationTracks(BaseDocument& document);

// From the next `successes` key additions on, every addition fails; a negative count stops failing.
void FailKeyAdditionsAfter(std::int32_t successes);

}  // namespace host
