/*
 * Prints an object in two ways: as the description that declares its parameters, one text line per
 * entry, and as the values its container holds, in JSON. Both start by having the host fill a
 * description. The first then walks the description's entries, stored or not. The second walks the
 * ids in the container and uses the description only to look up each one's name and type.
 */
#include "object_report.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "host/description.h"
#include "host/plugin_objects.h"
#include "host/spline_data.h"
#include "scene_splines.h"

namespace vxhost {
namespace {

// A setting kept in the register only so that stored files and presets keep their place: reading or
// writing it changes nothing (TREE_RESERVED_10026, TREE_LEVEL1_RESERVED, FLOWER_BLADE_RESERVED,
// FLOWER_WIND_RESERVED_A, SCATTER_RESERVED_10052).
bool IsReservedName(const std::string& name) {
  // Two tests, as the word may stand inside a name or end it: TREE_RESERVED_10026 matches the
  // first, TREE_LEVEL1_RESERVED the second.
  return name.find("_RESERVED_") != std::string::npos || name.ends_with("_RESERVED");
}

}  // namespace

bool PrintDescription(host::BaseObject& object, std::FILE* out) {
  host::Description description;
  // Checked before anything is printed, so a failure leaves `out` untouched.
  if (!host::GetObjectDescription(object, description)) return false;
  std::fprintf(out, "description %s\n", description.Name().c_str());
  for (const host::DescEntry& e : description.Entries()) {
    // The "-" keeps the type in the third column when an entry has no name.
    std::fprintf(out, "%d %s %s", e.id.id, e.name.empty() ? "-" : e.name.c_str(), host::DescTypeName(e.type));
    if (e.parent != 0) std::fprintf(out, " parent=%d", e.parent);
    if (const std::string label = e.settings.GetString(host::HOST_DESC_NAME, ""); !label.empty()) {
      std::fprintf(out, " label=\"%s\"", label.c_str());
    }
    if (!e.defaultValue.empty()) std::fprintf(out, " default=%s", e.defaultValue.c_str());
    if (!e.min.empty()) std::fprintf(out, " min=%s", e.min.c_str());
    if (!e.max.empty()) std::fprintf(out, " max=%s", e.max.c_str());
    if (!e.cycleEntries.empty()) {
      std::string entries;
      for (std::size_t i = 0; i < e.cycleEntries.size(); ++i) {
        // There may be fewer names than values: values 0 and 1 with the one name "Off" print as
        // "0:Off,1".
        const std::string name = i < e.cycleNames.size() ? e.cycleNames[i] : "";
        entries += (i == 0 ? "" : ",") + std::to_string(e.cycleEntries[i]) + (name.empty() ? "" : ":" + name);
      }
      std::fprintf(out, " entries=%s", entries.c_str());
    }
    if (!e.unit.empty()) std::fprintf(out, " unit=%s", e.unit.c_str());
    if (IsReservedName(e.name)) std::fprintf(out, " reserved");
    if (description.IsHidden(e.id.id)) std::fprintf(out, " hidden");
    std::fprintf(out, "\n");
  }
  return true;
}

void PrintContainer(host::BaseObject& object, const std::string& type, std::FILE* out) {
  host::Description description;
  host::GetObjectDescription(object, description);
  const host::BaseContainer& data = object.Data();
  // Ordered, so that keys stay in the order of the ids below; the plain json type would sort them
  // by name.
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (std::int32_t id : data.Ids()) {
    const host::DescEntry* entry = description.Find(id);
    if (entry == nullptr) continue;
    const std::string key = entry->name.empty() ? std::to_string(id) : entry->name;
    // In the form the declared type takes; a scene keeps the kind the object stores (a whole number
    // declared as a real stays a whole number), so the entry reads back as it was.
    switch (entry->type) {
      case host::DescType::Bool: parameters[key] = data.GetBool(id); break;
      case host::DescType::Int32:
      case host::DescType::Cycle:
        // A stored 2.5 is written as 2.5, since GetInt32 could not carry the fraction; a stored
        // 3.0 goes through GetInt32.
        if (data.TypeOf(id) == host::ValueType::Float && data.GetFloat(id) != std::trunc(data.GetFloat(id))) {
          parameters[key] = data.GetFloat(id);
        } else {
          parameters[key] = data.GetInt32(id);
        }
        break;
      case host::DescType::Float:
      case host::DescType::AnimatedFloat:
        // JSON text keeps the kinds apart: a whole 3 is written "3", a real one "3.0".
        if (data.TypeOf(id) == host::ValueType::Int32 || data.TypeOf(id) == host::ValueType::Bool) {
          parameters[key] = data.GetInt32(id);
        } else {
          parameters[key] = data.GetFloat(id);
        }
        break;
      case host::DescType::Vector: {
        const host::Vector v = data.GetVector(id);
        parameters[key] = {v.x, v.y, v.z};
        break;
      }
      case host::DescType::Spline:
        // Without a curve the key is left out, not written as null.
        if (const auto* curve =
                static_cast<const host::SplineData*>(data.GetCustomData(id, host::ID_HOST_SPLINE_DATA))) {
          parameters[key] = SceneSplineJson(*curve);
        }
        break;
      case host::DescType::Link:
      case host::DescType::InExclude:
      case host::DescType::Button:
      case host::DescType::BitmapButton:
      case host::DescType::Group: break;
    }
  }
  // The brace depth matters: a list made up only of pairs that begin with a string becomes an
  // object, any other an array, so the extra pair around the type and parameters makes "objects"
  // an array of one.
  const nlohmann::ordered_json scene = {{"objects", {{{"type", type}, {"parameters", parameters}}}}};
  // dump throws on text that is not valid UTF-8, `type` included.
  std::fprintf(out, "%s\n", scene.dump(2).c_str());
}

}  // namespace vxhost
