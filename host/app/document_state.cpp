/*
 * Copies a document into plain values and words the difference between two such copies. The
 * constructor flattens the object tree through Take and lists the materials; ChangesSince is
 * called on the later copy with the earlier one as its argument. Entries are paired by serial
 * number, then compared with the defaulted equality of their state structs, so a field added to
 * those structs takes part in the comparison once Take or the constructor fills it.
 */
#include "document_state.h"

#include <algorithm>
#include <unordered_map>

#include "host/animation.h"
#include "host/material.h"
#include "host/objects.h"
#include "host/tags.h"
#include "quoted_input.h"

namespace vxhost {
namespace {

// FNV-1a over the bytes of `count` items at `data`, continuing from `hash`.
template <typename T>
std::uint64_t HashBytes(std::uint64_t hash, const T* data, std::size_t count) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  // The count is in items, hence the factor sizeof(T). No items leave the hash as it came in, and
  // the unsigned product simply wraps at 64 bits.
  for (std::size_t i = 0; i < count * sizeof(T); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

std::uint64_t GeometryHash(const host::BaseObject& object) {
  std::uint64_t hash = 14695981039346656037ull;
  // Two separate tests, not alternatives, so an object that passes both casts has its points and
  // then its polygons in one hash. One that passes neither keeps the starting value and compares
  // equal to itself later.
  if (const auto* points = dynamic_cast<const host::PointObject*>(&object)) {
    hash = HashBytes(hash, points->Points().data(), points->Points().size());
  }
  if (const auto* polygons = dynamic_cast<const host::PolygonObject*>(&object)) {
    hash = HashBytes(hash, polygons->Polygons().data(), polygons->Polygons().size());
  }
  return hash;
}

// Each state by its serial number.
template <typename State>
std::unordered_map<std::uint64_t, const State*> BySerial(const std::vector<State>& states, auto serialOf) {
  // The map points into `states`, so that vector must outlive it and must not grow meanwhile.
  std::unordered_map<std::uint64_t, const State*> found;
  found.reserve(states.size());
  for (const State& s : states) found.emplace(serialOf(s), &s);
  return found;
}

template <typename State>
const State* Find(const std::unordered_map<std::uint64_t, const State*>& states, std::uint64_t serial) {
  const auto found = states.find(serial);
  return found == states.end() ? nullptr : found->second;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

std::string Counted(std::size_t count, const char* what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

}  // namespace

DocumentState::DocumentState(const host::BaseDocument& document) {
  for (const auto& object : document.Objects()) Take(*object, 0);
  for (const auto& material : document.Materials()) {
    materials_.push_back({material->Serial(), material->GetType(), material->GetName(), material->Data()});
  }
}

void DocumentState::Take(const host::BaseObject& object, std::uint64_t parent) {
  ObjectState state;
  state.element = {object.Serial(), object.GetType(), object.GetName(), object.Data()};
  state.parent = parent;
  state.enabled = object.IsEnabled();
  state.editorMode = object.GetEditorMode();
  state.renderMode = object.GetRenderMode();
  state.matrix = object.GetMl();
  for (const auto& tag : object.Tags()) state.tags.push_back({tag->Serial(), tag->GetType(), tag->GetName(), tag->Data()});
  for (const auto& track : object.Tracks()) {
    TrackState kept{track->GetDescriptionID(), {}};
    // A track without a curve is still recorded, with no keys, so adding or removing such a track
    // shows as a change.
    if (const host::CCurve* curve = track->GetCurve(false)) {
      for (std::int32_t k = 0; k < curve->GetKeyCount(); ++k) {
        kept.keys.emplace_back(curve->GetKey(k).time, curve->GetKey(k).value);
      }
    }
    state.tracks.push_back(std::move(kept));
  }
  state.geometry = GeometryHash(object);
  // `built` sits beside the state, not in it, so that comparing states ignores it. `state` is
  // moved from here and must not be read afterwards.
  objects_.push_back({std::move(state), object.GetCache() != nullptr});
  // Children follow their parent and carry its serial, so moving an object under another parent
  // marks it modified; its place among its siblings is not recorded.
  for (const auto& child : object.Children()) Take(*child, object.Serial());
}

std::string DocumentState::ChangesSince(const DocumentState& before) const {
  const auto objectSerial = [](const Object& o) { return o.state.element.serial; };
  const auto elementSerial = [](const ElementState& s) { return s.serial; };
  const auto objectsBefore = BySerial(before.objects_, objectSerial);
  const auto objectsNow = BySerial(objects_, objectSerial);
  std::vector<std::string> made;
  std::vector<std::string> modified;
  std::vector<std::string> removed;
  for (const Object& now : objects_) {
    const std::string& name = now.state.element.name;
    const Object* was = Find(objectsBefore, now.state.element.serial);
    // A serial unknown before means a new object, even if its name was in use. For a known one,
    // output that went from built to not built counts as modified, while the reverse does not.
    if (was == nullptr) {
      made.push_back(QuotedInput(name));
    } else if (!(was->state == now.state) || (was->built && !now.built)) {
      const std::string& nameBefore = was->state.element.name;
      modified.push_back(nameBefore == name ? QuotedInput(name)
                                            : QuotedInput(nameBefore) + " (now " + QuotedInput(name) + ")");
    }
  }
  // Removed objects can be found only from the earlier copy, hence this second loop in the other
  // direction.
  for (const Object& was : before.objects_) {
    if (Find(objectsNow, was.state.element.serial) == nullptr) removed.push_back(QuotedInput(was.state.element.name));
  }
  const auto materialsBefore = BySerial(before.materials_, elementSerial);
  const auto materialsNow = BySerial(materials_, elementSerial);
  std::size_t materialsAdded = 0;
  std::size_t materialsModified = 0;
  // Materials are counted, not named. With serials 1, 2, 3 before and 2 (edited), 3, 4 now, the
  // counts are one added, one modified and one removed.
  for (const ElementState& now : materials_) {
    const ElementState* was = Find(materialsBefore, now.serial);
    if (was == nullptr) ++materialsAdded;
    if (was != nullptr && !(*was == now)) ++materialsModified;
  }
  std::size_t materialsRemoved = 0;
  for (const ElementState& was : before.materials_) {
    if (Find(materialsNow, was.serial) == nullptr) ++materialsRemoved;
  }
  // Parts with nothing to tell are skipped, so two equal copies give an empty text.
  std::vector<std::string> parts;
  if (!made.empty()) parts.push_back("made " + Joined(made));
  if (!modified.empty()) parts.push_back("modified " + Joined(modified));
  if (!removed.empty()) parts.push_back("removed " + Joined(removed));
  if (materialsAdded > 0) parts.push_back("added " + Counted(materialsAdded, "material"));
  if (materialsModified > 0) parts.push_back("modified " + Counted(materialsModified, "material"));
  if (materialsRemoved > 0) parts.push_back("removed " + Counted(materialsRemoved, "material"));
  std::string text;
  for (const std::string& p : parts) text += (text.empty() ? "" : "; ") + p;
  return text;
}

}  // namespace vxhost
