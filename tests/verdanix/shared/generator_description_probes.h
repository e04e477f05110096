// Probes of the description answers that the tree and the flower give alike: the resource against the
// parameter tables, the preset buttons of the panel, which ids answer with bitmap-button data, and the
// wind's render-only switch that is editable only while the wind is animated.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/bitmap_button.h"
#include "host/description.h"
#include "host/objects.h"
#include "host/param_value.h"
#include "host/plugin_objects.h"
#include "shared/param_rows.h"

namespace verdanix::testing {

// The description type the resource gives a parameter of each type.
inline host::DescType DescTypeOf(ParamType type) {
  switch (type) {
    case ParamType::kBool: return host::DescType::Bool;
    case ParamType::kInt32: return host::DescType::Int32;
    case ParamType::kFloat: return host::DescType::Float;
    case ParamType::kAnimatedFloat: return host::DescType::AnimatedFloat;
    case ParamType::kVector: return host::DescType::Vector;
    case ParamType::kSpline: return host::DescType::Spline;
    case ParamType::kLink: return host::DescType::Link;
    case ParamType::kInExclude: return host::DescType::InExclude;
    case ParamType::kCycle: return host::DescType::Cycle;
    case ParamType::kButton: return host::DescType::Button;
    case ParamType::kBitmapButton: return host::DescType::BitmapButton;
    case ParamType::kGroup: return host::DescType::Group;
  }
  ADD_FAILURE() << "no description type for parameter type " << static_cast<int>(type);
  return host::DescType::Group;
}

// The components of a resource's default as the rows hold them: "on" and "off" as 1 and 0, a vector's
// components in order, a number as itself; empty for a spline's "set" or text that is none of these.
inline std::vector<double> DefaultComponents(const std::string& text) {
  if (text == "on") return {1.0};
  if (text == "off") return {0.0};
  std::vector<double> components;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    std::size_t used = 0;
    try {
      components.push_back(std::stod(text.substr(start, end - start), &used));
    } catch (const std::exception&) {
      return {};
    }
    if (used != end - start) return {};
    start = end + 1;
  }
  return components;
}

// `resource` declares every row of `tables` under the row's name with the description type of its
// parameter type, a default exactly for the rows `holdsDefault` names, that default being the row's value
// (a spline's default is its curve, written from its own table), and nothing else.
template <typename Param, typename HoldsDefault>
void ExpectResourceDeclaresEveryRow(const host::Description& resource,
                                    std::initializer_list<std::span<const Param>> tables, HoldsDefault holdsDefault) {
  std::size_t declared = 0;
  for (std::span<const Param> table : tables) {
    for (const Param& p : table) {
      const host::DescEntry* e = resource.Find(p.id);
      ASSERT_NE(e, nullptr) << p.name;
      EXPECT_EQ(e->name, p.name);
      EXPECT_EQ(e->type, DescTypeOf(p.type)) << p.name;
      EXPECT_EQ(e->defaultValue.empty(), !holdsDefault(p)) << p.name;
      if (e->defaultValue.empty() || p.type == ParamType::kSpline) {
        ++declared;
        continue;
      }
      const std::vector<double> expected =
          p.type == ParamType::kVector ? std::vector<double>{p.value.x, p.value.y, p.value.z}
                                       : std::vector<double>{p.value.x};
      EXPECT_EQ(DefaultComponents(e->defaultValue), expected) << p.name << " default=" << e->defaultValue;
      ++declared;
    }
  }
  EXPECT_EQ(resource.Entries().size(), declared);
}

// The ids of the entries in `group` of `description`, in panel order. Each is a clickable bitmap button
// with a border of 4 on background 1005, named `namePrefix`... so that scene files can press it by name.
inline std::vector<std::int32_t> PresetButtonIds(const host::Description& description, std::int32_t group,
                                                 std::string_view namePrefix) {
  std::vector<std::int32_t> buttons;
  for (const host::DescEntry& e : description.Entries()) {
    if (e.parent != group) continue;
    buttons.push_back(e.id.id);
    EXPECT_EQ(e.type, host::DescType::BitmapButton) << e.name;
    EXPECT_EQ(e.id.dataType, host::ID_HOST_BITMAP_BUTTON_DATA) << e.name;
    EXPECT_EQ(e.settings.GetInt32(host::ID_HOST_BITMAP_BUTTON_BORDER), 4) << e.name;
    EXPECT_TRUE(e.settings.GetBool(host::ID_HOST_BITMAP_BUTTON_CLICKABLE)) << e.name;
    EXPECT_EQ(e.settings.GetInt32(host::ID_HOST_BITMAP_BUTTON_BACKGROUND), 1005) << e.name;
    EXPECT_TRUE(e.name.starts_with(namePrefix)) << e.name;
  }
  return buttons;
}

// The ids from 700 to 20000 that `object` answers with bitmap-button data, in id order. Each such answer
// names the object, the id and a change counter of 0; every other id answers with the type it holds.
inline std::vector<std::int32_t> BitmapButtonAnswers(host::BaseObject& object) {
  std::vector<std::int32_t> answered;
  for (std::int32_t id = 700; id <= 20000; ++id) {
    host::ParamValue value;
    EXPECT_TRUE(host::GetObjectParameter(object, {id, 0, 0}, value)) << id;
    const auto* button =
        static_cast<const host::BitmapButtonData*>(value.GetCustomData(host::ID_HOST_BITMAP_BUTTON_DATA));
    if (button == nullptr) {
      host::ParamValue stored;
      stored.ReadFrom(object.Data(), id);
      EXPECT_EQ(value.Type(), stored.Type()) << id;
      continue;
    }
    answered.push_back(id);
    EXPECT_EQ(button->Object(), object.AsLink());
    EXPECT_EQ(button->Id().id, id);
    EXPECT_EQ(button->Counter(), 0);
  }
  return answered;
}

// The switch `renderOnly` of objects of `type` is editable only while `animate` is on (absent, off and on,
// each with the switch off and on); the setting `other` stays editable throughout, and an enabling
// question that names no object answers false.
inline void ExpectRenderOnlyEditableWhileAnimated(std::int32_t type, std::int32_t animate, std::int32_t renderOnly,
                                                  std::int32_t other) {
  struct Case {
    int animate;  // -1: absent
    bool renderOnly;
    bool enabled;
  };
  const Case cases[] = {
      {-1, false, false}, {-1, true, false}, {0, true, false}, {0, false, false}, {1, false, true}, {1, true, true},
  };
  for (const Case& c : cases) {
    std::unique_ptr<host::BaseObject> object = host::AllocObject(type);
    ASSERT_NE(object, nullptr);
    if (c.animate >= 0) {
      object->Data().SetBool(animate, c.animate == 1);
    } else {
      object->Data().Remove(animate);
    }
    object->Data().SetBool(renderOnly, c.renderOnly);
    EXPECT_EQ(host::IsObjectParameterEnabled(*object, {renderOnly, 0, 0}), c.enabled)
        << c.animate << " " << c.renderOnly;
    EXPECT_TRUE(host::IsObjectParameterEnabled(*object, {other, 0, 0}));
  }
  std::unique_ptr<host::BaseObject> object = host::AllocObject(type);
  ASSERT_NE(object, nullptr);
  host::ParamValue value;
  EXPECT_FALSE(host::GetNodeData(*object)->GetEnabling(nullptr, {other, 0, 0}, value, object->Data()));
}

}  // namespace verdanix::testing
