#include "summary_table.h"

#include <string>

#include "host/evaluation.h"
#include "host/registry.h"

namespace vxhost {
namespace {

std::string TypeName(const host::BaseObject& object) {
  if (const host::PluginRecord* record = host::FindPlugin(object.GetType(), host::HOST_PLUGIN_TYPE_OBJECT)) {
    return record->name;
  }
  if (object.GetType() == host::HOST_POLYGON_OBJECT) return "Polygon";
  return std::to_string(object.GetType());
}

void PrintRows(const host::BaseObject& object, const WrittenFrame& frame, std::FILE* out) {
  const bool generator = host::IsGenerator(object);
  if (generator || object.GetType() == host::HOST_POLYGON_OBJECT) {
    long long points = 0;
    long long polygons = 0;
    long long selections = 0;
    for (const MeshCount& mesh : frame.meshes) {
      if (mesh.source != &object) continue;
      points += mesh.points;
      polygons += mesh.polygons;
      selections += mesh.selections;
    }
    std::string build = "-";
    for (const host::OutputTiming& t : frame.timings) {
      if (t.object != &object) continue;
      char text[32];
      std::snprintf(text, sizeof text, "%.1f ms", t.seconds * 1000.0);
      build = object.GetCache() == nullptr ? "no output" : t.rebuilt ? text : "cached";
    }
    if (generator && !object.IsEnabled()) build = "disabled";
    std::fprintf(out, "%-24s %-12s %10lld %10lld %10lld %12s\n", object.GetName().c_str(), TypeName(object).c_str(),
                 points, polygons, selections, build.c_str());
  }
  if (generator && host::ChildrenAreInputs(object)) return;
  for (const auto& child : object.Children()) PrintRows(*child, frame, out);
}

}  // namespace

void PrintSummary(const host::BaseDocument& document, const WrittenFrame& frame, std::FILE* out) {
  std::fprintf(out, "%-24s %-12s %10s %10s %10s %12s\n", "object", "type", "points", "polygons", "selections", "build");
  for (const auto& object : document.Objects()) PrintRows(*object, frame, out);
}

}  // namespace vxhost
