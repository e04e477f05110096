// The parameter container: typed values keyed by int32 ids. Reads convert between the number types the
// way stored scenes rely on; a write that stores an equal value is not a change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/custom_data.h"
#include "host/math.h"

namespace host {

enum class ValueType : std::uint8_t { None, Bool, Int32, Float, Vector, String, Link, Custom };

const char* ValueTypeName(ValueType type);

// A reference to a host element (object, tag or material) by its serial number; 0 is the empty link.
// It resolves only while the element exists, so a dangling link reads as nothing.
struct Link {
  std::uint64_t serial = 0;
  bool operator==(const Link&) const = default;
};

class BaseContainer {
 public:
  BaseContainer() = default;
  BaseContainer(const BaseContainer& other);
  BaseContainer& operator=(const BaseContainer& other);
  BaseContainer(BaseContainer&&) noexcept = default;
  BaseContainer& operator=(BaseContainer&&) noexcept = default;

  // Writes create the entry or replace it, with its stored type.
  void SetBool(std::int32_t id, bool value);
  void SetInt32(std::int32_t id, std::int32_t value);
  void SetFloat(std::int32_t id, double value);
  void SetVector(std::int32_t id, const Vector& value);
  void SetString(std::int32_t id, const std::string& value);
  void SetLink(std::int32_t id, Link value);
  // Stores a copy of `value`.
  void SetCustomData(std::int32_t id, const CustomData& value);

  // Reads give `fallback` for a missing entry or a type that does not convert. Number types convert:
  // an int32 read of a float gives its whole-number part (saturated to the int32 range), a number read
  // of a bool gives 1 or 0, a bool read of a number gives its truth.
  bool GetBool(std::int32_t id, bool fallback = false) const;
  std::int32_t GetInt32(std::int32_t id, std::int32_t fallback = 0) const;
  double GetFloat(std::int32_t id, double fallback = 0.0) const;
  Vector GetVector(std::int32_t id, const Vector& fallback = {}) const;
  std::string GetString(std::int32_t id, const std::string& fallback = {}) const;
  Link GetLink(std::int32_t id) const;
  // The stored custom data of `typeId`, or nullptr. The pointer lives until the entry is written again.
  const CustomData* GetCustomData(std::int32_t id, std::int32_t typeId) const;
  CustomData* GetCustomDataWritable(std::int32_t id, std::int32_t typeId);

  // Writes a copy of entry `id`, whatever its type, into `to` under `toId`; removes `toId` there when this
  // container has no entry `id`.
  void CopyEntryTo(std::int32_t id, BaseContainer& to, std::int32_t toId) const;

  bool Contains(std::int32_t id) const { return values_.count(id) != 0; }
  ValueType TypeOf(std::int32_t id) const;
  bool Remove(std::int32_t id);
  std::size_t Size() const { return values_.size(); }
  // Ids in ascending order.
  std::vector<std::int32_t> Ids() const;
  // The ids of the entries of `type`, in ascending order: what a caller looking for links among an
  // object's hundreds of settings visits.
  std::vector<std::int32_t> IdsOf(ValueType type) const;
  // Entry-wise equality (same ids, types and values).
  bool operator==(const BaseContainer& other) const;

  // Moves whenever a write changes what the container holds (a new entry, a new type or a new value).
  std::uint32_t ChangeCount() const { return changeCount_; }

 private:
  struct Entry {
    ValueType type = ValueType::None;
    bool b = false;
    std::int32_t i = 0;
    double f = 0.0;
    Vector v;
    std::string s;
    Link link;
    std::shared_ptr<CustomData> custom;  // owned by this container alone; copies clone it
    bool operator==(const Entry& other) const;
  };
  void Store(std::int32_t id, Entry entry);
  // Stores an entry of `type` holding `value` in its `field`: the one write of every typed setter.
  template <typename T>
  void StoreAs(std::int32_t id, ValueType type, T Entry::*field, T value);
  // The number entry `id` holds as a `T`; `fallback` when it holds none.
  template <typename T>
  T NumberOr(std::int32_t id, T fallback) const;
  // What entry `id` holds in its `field` when it is of `type`; `fallback` otherwise.
  template <typename T>
  T ValueOr(std::int32_t id, ValueType type, T Entry::*field, const T& fallback) const;
  const Entry* Find(std::int32_t id) const;

  // Looked up by id on every read (a build reads hundreds of settings), kept in no order.
  std::unordered_map<std::int32_t, Entry> values_;
  std::uint32_t changeCount_ = 0;
};

}  // namespace host
