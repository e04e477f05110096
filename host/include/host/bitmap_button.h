// Bitmap-button data: the value of a bitmap-button parameter, naming the object and the parameter the
// button shows, and the settings every bitmap-button gadget starts from.
#pragma once

#include <cstdint>
#include <memory>

#include "host/container.h"
#include "host/custom_data.h"
#include "host/description.h"

namespace host {

class BaseObject;

constexpr std::int32_t ID_HOST_BITMAP_BUTTON_DATA = 1001053;

// Keys of a bitmap button's settings container.
constexpr std::int32_t ID_HOST_BITMAP_BUTTON_BORDER = 1651663986;
constexpr std::int32_t ID_HOST_BITMAP_BUTTON_CLICKABLE = 1651864692;
constexpr std::int32_t ID_HOST_BITMAP_BUTTON_BACKGROUND = 1651204972;
// Host colour id of the button background most generators ask for.
constexpr std::int32_t HOST_COLOR_BUTTON_BACKGROUND = 1005;

class BitmapButtonData : public CustomData {
 public:
  static constexpr std::int32_t kTypeId = ID_HOST_BITMAP_BUTTON_DATA;

  BitmapButtonData() = default;
  BitmapButtonData(const BaseObject* object, const DescId& id, std::int32_t counter);

  std::int32_t TypeId() const override { return kTypeId; }
  std::unique_ptr<CustomData> Clone() const override { return std::make_unique<BitmapButtonData>(*this); }
  bool Equals(const CustomData& other) const override;

  Link Object() const { return object_; }
  const DescId& Id() const { return id_; }
  std::int32_t Counter() const { return counter_; }

 private:
  Link object_;
  DescId id_;
  std::int32_t counter_ = 0;
};

// The default settings of the bitmap-button data type: no border, not clickable, no background.
BaseContainer BitmapButtonDefaultSettings();

}  // namespace host
