/*
 * Implements a bitmap button's value, made of an object link, a parameter id and a counter, and
 * its default settings.
 */
#include "host/bitmap_button.h"

#include "host/objects.h"

namespace host {

BitmapButtonData::BitmapButtonData(const BaseObject* object, const DescId& id, std::int32_t counter)
    : object_(object != nullptr ? object->AsLink() : Link{}), id_(id), counter_(counter) {}

bool BitmapButtonData::Equals(const CustomData& other) const {
  // Another data type yields null and compares unequal; a different counter alone also makes
  // values unequal.
  const auto* o = dynamic_cast<const BitmapButtonData*>(&other);
  return o != nullptr && o->object_ == object_ && o->id_ == id_ && o->counter_ == counter_;
}

BaseContainer BitmapButtonDefaultSettings() {
  BaseContainer settings;
  settings.SetInt32(ID_HOST_BITMAP_BUTTON_BORDER, 0);
  settings.SetBool(ID_HOST_BITMAP_BUTTON_CLICKABLE, false);
  return settings;
}

}  // namespace host
