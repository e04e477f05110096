// In/exclude list data: a list of object references kept as links.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/container.h"
#include "host/custom_data.h"

namespace host {

constexpr std::int32_t ID_HOST_INEXCLUDE_DATA = 1009290;

class BaseDocument;
class BaseObject;

class InExcludeData : public CustomData {
 public:
  static constexpr std::int32_t kTypeId = ID_HOST_INEXCLUDE_DATA;

  std::int32_t TypeId() const override { return kTypeId; }
  std::unique_ptr<CustomData> Clone() const override { return std::make_unique<InExcludeData>(*this); }
  bool Equals(const CustomData& other) const override;

  std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
  void Append(Link entry) { entries_.push_back(entry); }
  // Removes entry `index`; an index out of range does nothing.
  void Delete(std::int32_t index);
  // The object of entry `index` in `document`, or nullptr (no such entry, dangling or empty link).
  BaseObject* ObjectAt(std::int32_t index, const BaseDocument* document) const;

 private:
  std::vector<Link> entries_;
};

}  // namespace host
