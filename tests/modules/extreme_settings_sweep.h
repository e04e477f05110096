// What the sweeps of a generator's numeric settings share: the settings as the plug-in folder's description
// file declares them, the extreme values each takes in turn, and how a value is stored in the object's data.
// A sweep is split into shards (setting k belongs to shard k mod shards) so that the test runner can spread
// it over its workers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/container.h"
#include "host/description.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/instance.h"
#include "host/objects.h"

namespace verdanix::testing {

// The whole numbers every numeric setting takes in turn; settings of a float or vector also take the
// largest numbers of either sign and the smallest above 0.
inline constexpr double kWholeExtremes[] = {0.0, -1.0,
                                            static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                            static_cast<double>(std::numeric_limits<std::int32_t>::max())};
inline constexpr double kFloatExtremes[] = {1e308, -1e308, 1e-308};

// The whole-number, float, vector and cycle settings of the description file `resource` (a name under the
// plug-in folder's verdanix/res/description/), in the file's order.
inline std::vector<host::DescEntry> NumericSettings(const std::string& resource) {
  host::Description description;
  std::string error;
  EXPECT_TRUE(host::ReadDescriptionFile(std::string(VX_PLUGIN_DIR) + "/verdanix/res/description/" + resource,
                                        description, error))
      << error;
  std::vector<host::DescEntry> numeric;
  for (const host::DescEntry& entry : description.Entries()) {
    switch (entry.type) {
      case host::DescType::Int32:
      case host::DescType::Float:
      case host::DescType::AnimatedFloat:
      case host::DescType::Vector:
      case host::DescType::Cycle: numeric.push_back(entry); break;
      default: break;
    }
  }
  return numeric;
}

inline bool TakesFloats(const host::DescEntry& entry) {
  return entry.type != host::DescType::Int32 && entry.type != host::DescType::Cycle;
}

// The values `entry` takes in turn.
inline std::vector<double> ExtremesOf(const host::DescEntry& entry) {
  std::vector<double> values(std::begin(kWholeExtremes), std::end(kWholeExtremes));
  if (TakesFloats(entry)) values.insert(values.end(), std::begin(kFloatExtremes), std::end(kFloatExtremes));
  return values;
}

// Stores `value` as the setting's own type holds it (a vector gets it in every component).
inline void SetValue(host::BaseContainer& data, const host::DescEntry& entry, double value) {
  switch (entry.type) {
    case host::DescType::Int32:
    case host::DescType::Cycle: data.SetInt32(entry.id.id, static_cast<std::int32_t>(value)); break;
    case host::DescType::Vector: data.SetVector(entry.id.id, {value, value, value}); break;
    default: data.SetFloat(entry.id.id, value); break;
  }
}

// The settings of shard `shard` of `shards`.
inline std::vector<host::DescEntry> ShardOf(const std::vector<host::DescEntry>& settings, int shard, int shards) {
  std::vector<host::DescEntry> own;
  for (std::size_t k = static_cast<std::size_t>(shard); k < settings.size(); k += static_cast<std::size_t>(shards)) {
    own.push_back(settings[k]);
  }
  return own;
}

// Each setting of shard `shard` of `shards` at each of its extreme values in turn: `insert` puts the swept
// object into a fresh `document` and answers it, the value is stored in it, the console cleared and the
// document evaluated, then `check(setting, object)` reads what came of it. Stops at the first fatal failure.
template <typename Insert, typename Check>
void SweepExtremes(std::unique_ptr<host::BaseDocument>& document, const std::vector<host::DescEntry>& settings,
                   int shard, int shards, Insert insert, Check check) {
  for (const host::DescEntry& setting : ShardOf(settings, shard, shards)) {
    for (double value : ExtremesOf(setting)) {
      SCOPED_TRACE(::testing::Message() << setting.name << " = " << value);
      document = std::make_unique<host::BaseDocument>();
      host::BaseObject* object = insert(*document);
      ASSERT_NE(object, nullptr);
      SetValue(object->Data(), setting, value);
      host::ClearConsole();
      ASSERT_TRUE(host::EvaluateDocument(*document));
      check(setting, *object);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

inline bool Within(const host::Vector& v, double limit) {
  return std::fabs(v.x) <= limit && std::fabs(v.y) <= limit && std::fabs(v.z) <= limit;
}

inline bool Within(const host::Matrix& m, double limit) {
  return Within(m.offset, limit) && Within(m.xAxis, limit) && Within(m.yAxis, limit) && Within(m.zAxis, limit);
}

// The first thing below `object` that is out of range (a point, matrix or clone matrix beyond `limit` or not
// a number, a polygon corner outside its object's points), or "" when there is none.
inline std::string FirstOutputFault(const host::BaseObject& object, double limit) {
  if (!Within(object.GetMl(), limit)) return "the matrix of " + object.GetName();
  if (object.GetType() == host::HOST_POLYGON_OBJECT) {
    const auto& mesh = static_cast<const host::PolygonObject&>(object);
    for (const host::Vector& p : mesh.Points()) {
      if (!Within(p, limit)) return "a point of " + object.GetName();
    }
    for (const host::Polygon& q : mesh.Polygons()) {
      for (std::int32_t index : {q.a, q.b, q.c, q.d}) {
        if (index < 0 || index >= mesh.GetPointCount()) return "a corner outside " + object.GetName();
      }
    }
  }
  if (const auto* instance = dynamic_cast<const host::InstanceObject*>(&object)) {
    for (const host::Matrix& m : instance->InstanceMatrices()) {
      if (!Within(m, limit)) return "a clone matrix";
    }
  }
  for (const auto& child : object.Children()) {
    if (std::string fault = FirstOutputFault(*child, limit); !fault.empty()) return fault;
  }
  return "";
}

}  // namespace verdanix::testing
