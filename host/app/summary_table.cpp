#include "summary_table.h"

#include <algorithm>
#include <string>

#include "host/description.h"
#include "host/evaluation.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "host_type_names.h"

namespace vxhost {
namespace {

std::string TypeName(const host::BaseObject& object) {
  if (const host::PluginRecord* record = host::FindPlugin(object.GetType(), host::HOST_PLUGIN_TYPE_OBJECT)) {
    return record->name;
  }
  if (const NamedId* named = FindById(kHostTypeNames, object.GetType())) return named->name;
  return std::to_string(object.GetType());
}

// Why a generator that printed nothing may have built nothing: a library it looked up that is not
// loaded, else the inputs it lacks (its children, when they are its inputs, and the links it leaves empty).
std::string UnsaidCause(const host::BaseObject& object) {
  const std::vector<std::int32_t> missing = host::MissingLibraries();
  if (!missing.empty()) {
    std::string ids;
    for (std::int32_t id : missing) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    return ": no loaded module provides the library " + ids +
           " it looks up; is every module it needs in the plug-in folder?";
  }
  std::vector<std::string> lacks;
  if (host::ChildrenAreInputs(object) && object.GetDown() == nullptr) lacks.push_back("it has no child objects");
  host::Description description;
  std::string emptyLinks;
  if (host::GetObjectDescription(const_cast<host::BaseObject&>(object), description)) {
    const host::BaseDocument* document = object.GetDocument();
    for (const host::DescEntry& entry : description.Entries()) {
      if (entry.type != host::DescType::Link) continue;
      const host::Link link = object.Data().GetLink(entry.id.id);
      const bool resolves =
          document != nullptr && (document->ResolveLink(link) != nullptr || document->ResolveTagLink(link) != nullptr);
      if (!resolves) emptyLinks += (emptyLinks.empty() ? "" : ", ") + entry.name;
    }
  }
  if (!emptyLinks.empty()) lacks.push_back("links nothing in " + emptyLinks);
  std::string text = " and gave no reason";
  for (std::size_t i = 0; i < lacks.size(); ++i) text += (i == 0 ? "; " : "; ") + lacks[i];
  return text;
}

MeshCount CountOf(const host::BaseObject& object, const WrittenFrame& frame) {
  MeshCount total{&object};
  for (const MeshCount& mesh : frame.meshes) {
    if (mesh.source != &object) continue;
    total.points += mesh.points;
    total.polygons += mesh.polygons;
    total.selections += mesh.selections;
  }
  return total;
}

// Calls `visit` for every scene object whose output is written, in hierarchy order.
template <typename Visit>
void VisitSceneObjects(const host::BaseObject& object, const Visit& visit) {
  visit(object);
  if (host::IsGenerator(object) && host::ChildrenAreInputs(object)) return;
  for (const auto& child : object.Children()) VisitSceneObjects(*child, visit);
}

void PrintRow(const host::BaseObject& object, const WrittenFrame& frame, std::FILE* out) {
  const bool generator = host::IsGenerator(object);
  if (generator || object.GetType() == host::HOST_POLYGON_OBJECT) {
    const MeshCount count = CountOf(object, frame);
    const long long meshes = std::count_if(frame.meshes.begin(), frame.meshes.end(),
                                           [&object](const MeshCount& mesh) { return mesh.source == &object; });
    const long long points = count.points;
    const long long polygons = count.polygons;
    const long long selections = count.selections;
    std::string build = "-";
    for (const host::OutputTiming& t : frame.timings) {
      if (t.object != &object) continue;
      char text[32];
      std::snprintf(text, sizeof text, "%.1f ms", t.seconds * 1000.0);
      build = object.GetCache() == nullptr ? "no output" : t.rebuilt ? text : "cached";
    }
    if (generator && !object.IsEnabled()) build = "disabled";
    std::fprintf(out, "%-24s %-12s %10lld %10lld %10lld %10lld %12s\n", object.GetName().c_str(),
                 TypeName(object).c_str(), meshes, points, polygons, selections, build.c_str());
  }
}

}  // namespace

void PrintSummary(const host::BaseDocument& document, const WrittenFrame& frame, std::FILE* out) {
  std::fprintf(out, "%-24s %-12s %10s %10s %10s %10s %12s\n", "object", "type", "meshes", "points", "polygons",
               "selections", "build");
  for (const auto& object : document.Objects()) {
    VisitSceneObjects(*object, [&](const host::BaseObject& o) { PrintRow(o, frame, out); });
  }
}

void WarnOfEmptyGenerators(const host::BaseDocument& document, const WrittenFrame& frame, std::FILE* out) {
  for (const auto& object : document.Objects()) {
    VisitSceneObjects(*object, [&](const host::BaseObject& o) {
      if (!host::IsGenerator(o) || !o.IsEnabled() || CountOf(o, frame).points > 0) return;
      bool said = false;
      for (const std::string& line : o.BuildMessages()) {
        if (line.empty()) continue;
        std::fprintf(out, "vxhost: warning: '%s' (%s) built no geometry: %s\n", o.GetName().c_str(),
                     TypeName(o).c_str(), line.c_str());
        said = true;
      }
      if (said) return;
      std::fprintf(out, "vxhost: warning: '%s' (%s) built no geometry%s\n", o.GetName().c_str(), TypeName(o).c_str(),
                   UnsaidCause(o).c_str());
    });
  }
}

}  // namespace vxhost
