// A value holder for one parameter value of any container type, with the container's read conversions.
#pragma once

#include <cstdint>
#include <string>

#include "host/container.h"

namespace host {

class ParamValue {
 public:
  ValueType Type() const { return holder_.TypeOf(kSlot); }
  bool Empty() const { return !holder_.Contains(kSlot); }
  void Clear() { holder_.Remove(kSlot); }

  void SetBool(bool v) { holder_.SetBool(kSlot, v); }
  void SetInt32(std::int32_t v) { holder_.SetInt32(kSlot, v); }
  void SetFloat(double v) { holder_.SetFloat(kSlot, v); }
  void SetVector(const Vector& v) { holder_.SetVector(kSlot, v); }
  void SetString(const std::string& v) { holder_.SetString(kSlot, v); }
  void SetLink(Link v) { holder_.SetLink(kSlot, v); }
  void SetCustomData(const CustomData& v) { holder_.SetCustomData(kSlot, v); }

  bool GetBool() const { return holder_.GetBool(kSlot); }
  std::int32_t GetInt32() const { return holder_.GetInt32(kSlot); }
  double GetFloat() const { return holder_.GetFloat(kSlot); }
  Vector GetVector() const { return holder_.GetVector(kSlot); }
  std::string GetString() const { return holder_.GetString(kSlot); }
  Link GetLink() const { return holder_.GetLink(kSlot); }
  const CustomData* GetCustomData(std::int32_t typeId) const { return holder_.GetCustomData(kSlot, typeId); }

  // Copies entry `id` of `from` into this holder (emptied when `from` has no such entry).
  void ReadFrom(const BaseContainer& from, std::int32_t id);
  // Writes this value into `to` under `id`; nothing when the holder is empty.
  void WriteTo(BaseContainer& to, std::int32_t id) const;

 private:
  static constexpr std::int32_t kSlot = 0;
  BaseContainer holder_;
};

}  // namespace host
