// The expected flower preset values of tests/verdanix/data, transcribed from the preset tables apart from
// the preset sources, and the reads that compare a flower object with them.
#pragma once

#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "flower/flower_preset_buttons.h"
#include "flower/grass.h"
#include "flower/presets/flower_preset.h"
#include "flower/presets/flower_preset_write_list.h"
#include "host/container.h"
#include "host/objects.h"

namespace verdanix::testing {

struct ExpectedSetting {
  std::int32_t id;
  host::ValueType type;
  double value;  // switches as 1 or 0
};

// Lines of the file, by preset number, in file order.
inline std::map<int, std::vector<ExpectedSetting>> ReadExpectedSettings(const std::string& file) {
  std::map<int, std::vector<ExpectedSetting>> byPreset;
  std::ifstream in(std::string(VX_TEST_DATA_DIR) + "/" + file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int preset = 0;
    ExpectedSetting setting{};
    std::string type, value;
    fields >> preset >> setting.id >> type >> value;
    setting.type = type == "b" ? host::ValueType::Bool : type == "i" ? host::ValueType::Int32 : host::ValueType::Float;
    if (value == "on" || value == "off") {
      setting.value = value == "on" ? 1.0 : 0.0;
    } else {
      std::from_chars(value.data(), value.data() + value.size(), setting.value);
    }
    byPreset[preset].push_back(setting);
  }
  return byPreset;
}

// A stored setting read in its own type, switches as 1 or 0.
inline double ReadSetting(const host::BaseContainer& data, std::int32_t id, host::ValueType type) {
  switch (type) {
    case host::ValueType::Bool: return data.GetBool(id) ? 1.0 : 0.0;
    case host::ValueType::Int32: return data.GetInt32(id);
    default: return data.GetFloat(id);
  }
}

inline const FlowerPresetButton& Preset(int number) {
  return FlowerPresetButtons()[static_cast<std::size_t>(number - 1)];
}

inline std::unique_ptr<host::BaseObject> NewFlowerObject() {
  return std::make_unique<host::BaseObject>(ID_FLOWER_OBJECT);
}

// A new object after one press of preset `number`.
inline std::unique_ptr<host::BaseObject> AppliedPreset(int number) {
  auto object = NewFlowerObject();
  ApplyFlowerPreset(*Preset(number).values, *object);
  return object;
}

inline host::ValueType StoredType(FlowerSettingType type) {
  switch (type) {
    case FlowerSettingType::kBool: return host::ValueType::Bool;
    case FlowerSettingType::kInt32: return host::ValueType::Int32;
    case FlowerSettingType::kFloat: break;
  }
  return host::ValueType::Float;
}

inline double ReadSetting(const host::BaseObject& object, const FlowerPresetWrite& write) {
  return ReadSetting(object.Data(), write.id, StoredType(write.type));
}

// Settings of the write list that two objects hold with other types or values.
inline std::set<std::int32_t> DifferingSettings(const host::BaseObject& a, const host::BaseObject& b) {
  std::set<std::int32_t> ids;
  for (const FlowerPresetWrite& w : FlowerPresetWrites()) {
    if (a.Data().TypeOf(w.id) != b.Data().TypeOf(w.id) || ReadSetting(a, w) != ReadSetting(b, w)) ids.insert(w.id);
  }
  return ids;
}

}  // namespace verdanix::testing
