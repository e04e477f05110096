/*
 * Turns what one written frame recorded about its meshes and output passes into table rows,
 * warnings and console lines, then prints the first two. RecordSummary walks an object twice:
 * first over the scene objects whose output is written, for rows and warnings, then over every
 * object that built, for the remaining console lines. Both walks match records to objects by
 * address, so the frame's meshes and timings must be in place beforehand. Results are kept as
 * finished strings in the frame, which lets the print functions run after the objects are gone.
 */
#include "summary_table.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "host/description.h"
#include "host/evaluation.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "host_type_names.h"

namespace vxhost {
namespace {

// Tries the registered object plugins first, then the host's own type table; a type found in
// neither shows as its bare number.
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
  // A missing library ends the search: child objects and links are looked at only when this list
  // is empty. Ids 7 and 9 give "7, 9".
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
      // A link may name an object or a tag, so both lookups must fail before it counts as empty.
      // For an object outside a document, every link counts as empty.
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

// Sums over all meshes whose source is this very object: three clones of 8 points and 6 polygons
// give 24 points and 18 polygons. An object with no mesh in the frame gets zeros.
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
  // Children that serve as a generator's inputs get no row or warning of their own.
  if (host::IsGenerator(object) && host::ChildrenAreInputs(object)) return;
  for (const auto& child : object.Children()) VisitSceneObjects(*child, visit);
}

std::string Row(const host::BaseObject& object, const WrittenFrame& frame) {
  const MeshCount count = CountOf(object, frame);
  const long long meshes = std::count_if(frame.meshes.begin(), frame.meshes.end(),
                                         [&object](const MeshCount& mesh) { return mesh.source == &object; });
  const long long points = count.points;
  const long long polygons = count.polygons;
  const long long selections = count.selections;
  std::string build = "-";
  // With several timings for one object the last one decides. A pass that left no cache reads "no
  // output" even if it was rebuilt; 0.0123 s of rebuilding reads "12.3 ms".
  for (const host::OutputTiming& t : frame.timings) {
    if (t.object != &object) continue;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", t.seconds * 1000.0);
    build = object.GetCache() == nullptr ? "no output" : t.rebuilt ? text : "cached";
  }
  // Replaces whatever the timings gave, so a disabled generator never shows a time.
  if (host::IsGenerator(object) && !object.IsEnabled()) build = "disabled";
  const std::string type = TypeName(object);
  const auto format = [&](char* out, std::size_t size) {
    return std::snprintf(out, size, "%-24s %-12s %10lld %10lld %10lld %10lld %12s", object.GetName().c_str(),
                         type.c_str(), meshes, points, polygons, selections, build.c_str());
  };
  // The first call only measures, so a long name widens the row instead of being cut. The second
  // needs one byte more for the terminator, which lands on the string's own.
  std::string row(static_cast<std::size_t>(format(nullptr, 0)), '\0');
  format(row.data(), row.size() + 1);
  return row;
}

// Calls `visit` for `object`, every object below it and every object in the outputs they keep (a
// generator that builds children of its inputs, copies placed by a scatter), which build as well.
template <typename Visit>
void VisitBuiltObjects(const host::BaseObject& object, const Visit& visit) {
  visit(object);
  for (const auto& child : object.Children()) VisitBuiltObjects(*child, visit);
  if (object.GetCache() != nullptr) VisitBuiltObjects(*object.GetCache(), visit);
}

// Judged by points alone, from the meshes already in the frame.
bool BuiltNothing(const host::BaseObject& object, const WrittenFrame& frame) {
  return host::IsGenerator(object) && object.IsEnabled() && CountOf(object, frame).points == 0;
}

void AddWarnings(const host::BaseObject& object, WrittenFrame& frame) {
  if (!BuiltNothing(object, frame)) return;
  const std::string named = "'" + object.GetName() + "' (" + TypeName(object) + ") built no geometry";
  bool said = false;
  for (const std::string& line : object.BuildMessages()) {
    // Blank lines don't count as a reason: a build that printed nothing else still gets
    // UnsaidCause.
    if (line.empty()) continue;
    frame.warnings.push_back(named + ": " + line);
    said = true;
  }
  if (!said) frame.warnings.push_back(named + UnsaidCause(object));
}

}  // namespace

void RecordSummary(const host::BaseObject& object, WrittenFrame& frame) {
  std::set<const host::BaseObject*> warned;
  VisitSceneObjects(object, [&frame, &warned](const host::BaseObject& o) {
    if (host::IsGenerator(o) || o.GetType() == host::HOST_POLYGON_OBJECT) frame.summaryRows.push_back(Row(o, frame));
    AddWarnings(o, frame);
    // Remembers the objects whose console lines became warnings, so that the second walk doesn't
    // report them again.
    if (BuiltNothing(o, frame)) warned.insert(&o);
  });
  VisitBuiltObjects(object, [&frame, &warned](const host::BaseObject& o) {
    if (warned.contains(&o)) return;
    for (const std::string& line : o.BuildMessages()) frame.buildLines.push_back(line);
  });
}

void PrintSummary(const WrittenFrame& frame, std::FILE* out) {
  // The column widths must stay equal to those in Row, or the headings no longer line up.
  std::fprintf(out, "%-24s %-12s %10s %10s %10s %10s %12s\n", "object", "type", "meshes", "points", "polygons",
               "selections", "build");
  for (const std::string& row : frame.summaryRows) std::fprintf(out, "%s\n", row.c_str());
}

void WarnOfEmptyGenerators(const WrittenFrame& frame, std::FILE* out) {
  for (const std::string& warning : frame.warnings) std::fprintf(out, "vxhost: warning: %s\n", warning.c_str());
}

}  // namespace vxhost
