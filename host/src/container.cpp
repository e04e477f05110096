/*
 * Maps integer ids to typed entries and counts the changes made to them. Setters build an entry in
 * StoreAs and pass it to Store, which counts a change only when the entry differs; getters look it
 * up with Find and give the fallback when it is missing or of an unfit type. Custom data sits
 * behind a shared_ptr but is cloned when copied, so that a container and its copy do not share an
 * object.
 */
#include "host/container.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

namespace host {

const char* ValueTypeName(ValueType type) {
  // In the order of ValueType.
  static constexpr const char* kNames[] = {"none", "bool", "int32", "float", "vector", "string", "link", "custom"};
  // A value outside the enum fails the bounds check below instead of reading past the array.
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kNames) ? kNames[index] : "none";
}

namespace {

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Casting NaN or an out-of-range double to an integer is undefined in C++, so those cases are
// settled first. 2.9 gives 2, -2.9 gives -2, 3e9 gives 2147483647 and NaN gives 0.
std::int32_t WholeNumber(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

}  // namespace

bool BaseContainer::Entry::operator==(const Entry& o) const {
  if (type != o.type) return false;
  switch (type) {
    case ValueType::None:
      return true;
    case ValueType::Bool:
      return b == o.b;
    case ValueType::Int32:
      return i == o.i;
    case ValueType::Float:
      return SameBits(f, o.f);
    case ValueType::Vector:
      return SameBits(v.x, o.v.x) && SameBits(v.y, o.v.y) && SameBits(v.z, o.v.z);
    case ValueType::String:
      return s == o.s;
    case ValueType::Link:
      return link == o.link;
    case ValueType::Custom:
      // A custom entry without an object equals nothing, not even itself, so storing it again
      // counts as a change.
      return custom && o.custom && custom->Equals(*o.custom);
  }
  return false;
}

BaseContainer::BaseContainer(const BaseContainer& other) {
  *this = other;
}

BaseContainer& BaseContainer::operator=(const BaseContainer& other) {
  if (this == &other) return *this;
  // Has to be worked out before values_ is overwritten. The count rises by one at most, however
  // many entries differ.
  const bool changed = !(*this == other);
  values_ = other.values_;
  for (auto& [id, entry] : values_) {
    // Copying the map copied only the pointers; without the clone, an edit through
    // GetCustomDataWritable would show in both containers.
    if (entry.custom) entry.custom = std::shared_ptr<CustomData>(entry.custom->Clone());
  }
  if (changed) ++changeCount_;
  return *this;
}

void BaseContainer::Store(std::int32_t id, Entry entry) {
  const auto [it, added] = values_.try_emplace(id);
  // A new id holds a default entry here, so added is tested first: storing a value equal to that
  // default under a new id is still a change.
  if (!added && it->second == entry) return;
  it->second = std::move(entry);
  ++changeCount_;
}

void BaseContainer::CopyEntryTo(std::int32_t id, BaseContainer& to, std::int32_t toId) const {
  const Entry* e = Find(id);
  if (e == nullptr) {
    // A missing source entry clears the target id, so that both read as absent afterwards.
    to.Remove(toId);
    return;
  }
  Entry copy = *e;
  if (copy.custom) copy.custom = std::shared_ptr<CustomData>(copy.custom->Clone());
  to.Store(toId, std::move(copy));
}

const BaseContainer::Entry* BaseContainer::Find(std::int32_t id) const {
  auto it = values_.find(id);
  return it == values_.end() ? nullptr : &it->second;
}

// The tag and the member pointer must belong together, such as Float with &Entry::f, because
// readers and operator== pick the field by the tag.
template <typename T>
void BaseContainer::StoreAs(std::int32_t id, ValueType type, T Entry::*field, T value) {
  Entry e;
  e.type = type;
  e.*field = std::move(value);
  Store(id, std::move(e));
}

void BaseContainer::SetBool(std::int32_t id, bool value) {
  StoreAs(id, ValueType::Bool, &Entry::b, value);
}

void BaseContainer::SetInt32(std::int32_t id, std::int32_t value) {
  StoreAs(id, ValueType::Int32, &Entry::i, value);
}

void BaseContainer::SetFloat(std::int32_t id, double value) {
  StoreAs(id, ValueType::Float, &Entry::f, value);
}

void BaseContainer::SetVector(std::int32_t id, const Vector& value) {
  StoreAs(id, ValueType::Vector, &Entry::v, value);
}

void BaseContainer::SetString(std::int32_t id, const std::string& value) {
  StoreAs(id, ValueType::String, &Entry::s, value);
}

void BaseContainer::SetLink(std::int32_t id, Link value) {
  StoreAs(id, ValueType::Link, &Entry::link, value);
}

void BaseContainer::SetCustomData(std::int32_t id, const CustomData& value) {
  // The container keeps its own clone, so later edits to the caller's object do not reach it.
  StoreAs(id, ValueType::Custom, &Entry::custom, std::shared_ptr<CustomData>(value.Clone()));
}

// A bool reads as 0 or 1, a float as its whole number where an integer is asked for.
template <typename T>
T BaseContainer::NumberOr(std::int32_t id, T fallback) const {
  const Entry* e = Find(id);
  if (e == nullptr) return fallback;
  switch (e->type) {
    case ValueType::Bool:
      return static_cast<T>(e->b);
    case ValueType::Int32:
      return static_cast<T>(e->i);
    case ValueType::Float:
      if constexpr (std::is_same_v<T, std::int32_t>) {
        return WholeNumber(e->f);
      } else {
        // Serves double and bool. For bool, a float other than zero reads as true, so 0.5 is true
        // although GetInt32 gives 0 for it.
        return static_cast<T>(e->f);
      }
    default:
      return fallback;
  }
}

// Converts nothing, unlike NumberOr: an Int32 entry read through GetString gives the fallback.
template <typename T>
T BaseContainer::ValueOr(std::int32_t id, ValueType type, T Entry::*field, const T& fallback) const {
  const Entry* e = Find(id);
  return (e != nullptr && e->type == type) ? e->*field : fallback;
}

bool BaseContainer::GetBool(std::int32_t id, bool fallback) const {
  return NumberOr(id, fallback);
}

std::int32_t BaseContainer::GetInt32(std::int32_t id, std::int32_t fallback) const {
  return NumberOr(id, fallback);
}

double BaseContainer::GetFloat(std::int32_t id, double fallback) const {
  return NumberOr(id, fallback);
}

Vector BaseContainer::GetVector(std::int32_t id, const Vector& fallback) const {
  return ValueOr(id, ValueType::Vector, &Entry::v, fallback);
}

std::string BaseContainer::GetString(std::int32_t id, const std::string& fallback) const {
  return ValueOr(id, ValueType::String, &Entry::s, fallback);
}

Link BaseContainer::GetLink(std::int32_t id) const {
  return ValueOr(id, ValueType::Link, &Entry::link, Link{});
}

// The container keeps ownership; the pointer must not be used once the entry is replaced or
// removed.
const CustomData* BaseContainer::GetCustomData(std::int32_t id, std::int32_t typeId) const {
  const Entry* e = Find(id);
  if (e == nullptr || e->type != ValueType::Custom || !e->custom || e->custom->TypeId() != typeId)
    return nullptr;
  return e->custom.get();
}

// Each successful call counts as a change, even if the caller then writes nothing, so use
// GetCustomData for reading.
CustomData* BaseContainer::GetCustomDataWritable(std::int32_t id, std::int32_t typeId) {
  auto it = values_.find(id);
  if (it == values_.end() || it->second.type != ValueType::Custom || !it->second.custom ||
      it->second.custom->TypeId() != typeId) {
    return nullptr;
  }
  ++changeCount_;  // the caller may change it in place
  return it->second.custom.get();
}

ValueType BaseContainer::TypeOf(std::int32_t id) const {
  const Entry* e = Find(id);
  return e == nullptr ? ValueType::None : e->type;
}

bool BaseContainer::Remove(std::int32_t id) {
  if (values_.erase(id) == 0) return false;
  ++changeCount_;
  return true;
}

std::vector<std::int32_t> BaseContainer::Ids() const {
  std::vector<std::int32_t> ids;
  ids.reserve(values_.size());
  for (const auto& [id, entry] : values_) ids.push_back(id);
  // Gives ascending ids whatever order the map is walked in.
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<std::int32_t> BaseContainer::IdsOf(ValueType type) const {
  std::vector<std::int32_t> ids;
  for (const auto& [id, entry] : values_) {
    if (entry.type == type) ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The change count is left out: equal contents make equal containers, however they came about.
bool BaseContainer::operator==(const BaseContainer& other) const {
  return values_ == other.values_;
}

}  // namespace host
