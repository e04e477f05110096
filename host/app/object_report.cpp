#include "object_report.h"

#include <string>

#include "host/description.h"
#include "host/plugin_objects.h"
#include "host/spline_data.h"

namespace vxhost {
namespace {

std::string FormatVector(const host::Vector& v) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.6g, %.6g, %.6g)", v.x, v.y, v.z);
  return text;
}

std::string FormatCustom(const host::BaseContainer& data, std::int32_t id) {
  const auto* curve = static_cast<const host::SplineData*>(data.GetCustomData(id, host::ID_HOST_SPLINE_DATA));
  if (curve == nullptr) return "custom data";
  std::string text = "spline";
  for (const host::SplineKnot& k : curve->Knots()) {
    char knot[200];
    std::snprintf(knot, sizeof knot, " [(%.6g, %.6g) flags %d left %s right %s]", k.x, k.y, k.flags,
                  FormatVector(k.leftTangent).c_str(), FormatVector(k.rightTangent).c_str());
    text += knot;
  }
  return text;
}

std::string FormatValue(const host::BaseContainer& data, std::int32_t id) {
  char text[64];
  switch (data.TypeOf(id)) {
    case host::ValueType::Bool: return data.GetBool(id) ? "on" : "off";
    case host::ValueType::Int32: return std::to_string(data.GetInt32(id));
    case host::ValueType::Float: std::snprintf(text, sizeof text, "%.17g", data.GetFloat(id)); return text;
    case host::ValueType::Vector: return FormatVector(data.GetVector(id));
    case host::ValueType::String: return "\"" + data.GetString(id) + "\"";
    case host::ValueType::Link: return "link " + std::to_string(data.GetLink(id).serial);
    case host::ValueType::Custom: return FormatCustom(data, id);
    case host::ValueType::None: break;
  }
  return "";
}

}  // namespace

bool PrintDescription(host::BaseObject& object, std::FILE* out) {
  host::Description description;
  if (!host::GetObjectDescription(object, description)) return false;
  std::fprintf(out, "description %s\n", description.Name().c_str());
  for (const host::DescEntry& e : description.Entries()) {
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
      for (std::int32_t entry : e.cycleEntries) entries += (entries.empty() ? "" : ",") + std::to_string(entry);
      std::fprintf(out, " entries=%s", entries.c_str());
    }
    if (description.IsHidden(e.id.id)) std::fprintf(out, " hidden");
    std::fprintf(out, "\n");
  }
  return true;
}

void PrintContainer(const host::BaseObject& object, std::FILE* out) {
  const host::BaseContainer& data = object.Data();
  for (std::int32_t id : data.Ids()) {
    std::fprintf(out, "%d %s %s\n", id, host::ValueTypeName(data.TypeOf(id)), FormatValue(data, id).c_str());
  }
}

}  // namespace vxhost
