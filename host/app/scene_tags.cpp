/*
 * Builds vertex weight and polygon selection tags from scene JSON and resolves "OBJECT.TAG" links
 * to tags. ReadSceneTags hands each list entry to ReadTag, which checks type, keys and name, works
 * out the content against the mesh's point or polygon count, and inserts the finished tag. For a
 * link, TagTypeOfLink gives the tag type the parameter takes, and NamedTag looks for a tag of a
 * given type by name. A mesh therefore needs its points and polygons before its tags are read, and
 * its tags before links to them are resolved.
 */
#include "scene_tags.h"

#include <algorithm>
#include <vector>

#include "host/selection_tag.h"
#include "host/vertex_map_tag.h"
#include "json_values.h"
#include "named_ids.h"
#include "nearest_names.h"
#include "quoted_input.h"

namespace vxhost {
namespace {

using nlohmann::json;

// Tag types by the name a scene gives them.
constexpr NamedId kTagTypes[] = {
    {"VertexMap", host::HOST_VERTEX_MAP_TAG},
    {"PolygonSelection", host::HOST_POLYGON_SELECTION_TAG},
};

// Link parameters that take a tag, and the tag type each takes.
constexpr NamedId kTagLinks[] = {
    {"SCATTER_VERTEX_MAP", host::HOST_VERTEX_MAP_TAG},
    {"SCATTER_DISTRIBUTION_SELECTION", host::HOST_POLYGON_SELECTION_TAG},
    {"FLOWER_DISTRIBUTION_SELECTION", host::HOST_POLYGON_SELECTION_TAG},
};

// Falls back to the bare number for a type the table lacks, since NamedTag also describes whatever
// tag it finds on an object.
std::string TagTypeName(std::int32_t type) {
  const NamedId* tagType = FindById(kTagTypes, type);
  return tagType != nullptr ? tagType->name : std::to_string(type);
}

// First and last index of one entry of an index list, both included.
struct IndexRange {
  std::int32_t first = 0;
  std::int32_t last = 0;
};

// Reads a list of indices and [first, last] ranges, each from 0 to count - 1.
AppError ReadIndexList(const json& list, std::int32_t count, const char* element, const std::string& where,
                       std::vector<IndexRange>& out) {
  // With count 0 the range is left out of the text, which would otherwise read "from 0 to -1"; an
  // empty list still passes then, while any index fails.
  const std::string form = std::string(element) + " indices: a list of whole numbers and [first, last] ranges" +
                           (count > 0 ? " from 0 to " + std::to_string(count - 1) : "");
  if (!list.is_array()) return Fail(kExitScene, where + ": needs " + form + ", not " + ShownInput(list.dump()));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string at = where + "[" + std::to_string(i) + "]";
    const bool range = entry.is_array() && entry.size() == 2;
    // The form is tested apart from the bounds, so each gets its own message. 3.0 is refused here
    // too, being stored as a float.
    if (!entry.is_number_integer() && !(range && entry[0].is_number_integer() && entry[1].is_number_integer())) {
      return Fail(kExitScene, at + ": needs a whole number or [first, last], not " + ShownInput(entry.dump()));
    }
    std::int64_t first = 0;
    std::int64_t last = 0;
    const bool inside =
        range ? WholeNumberIn(entry[0], 0, count - 1, first) && WholeNumberIn(entry[1], 0, count - 1, last)
              : WholeNumberIn(entry, 0, count - 1, first);
    if (!inside) {
      return Fail(kExitScene, at + ": " + ShownInput(entry.dump()) + " is out of range: the mesh has " +
                                  std::to_string(count) + " " + element + (count == 1 ? "" : "s") +
                                  (count > 0 ? " (0 .. " + std::to_string(count - 1) + ")" : ""));
    }
    // A single index becomes a range of one: 5 gives 5 .. 5. Left at 0, `last` would fail the next
    // check.
    if (!range) last = first;
    if (last < first) return Fail(kExitScene, at + ": a range needs first <= last, not " + ShownInput(entry.dump()));
    out.push_back({static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)});
  }
  return {};
}

// Weight 0 at `low` and below, 1 at `high` and above, linear between (falling when high < low).
float HeightWeight(double y, double low, double high) {
  // For [0, 120] a y of 30 gives 30 / 120 = 0.25; for [120, 0] it gives -90 / -120 = 0.75. Equal
  // heights would divide by zero, so the caller has to refuse them first.
  return static_cast<float>(std::clamp((y - low) / (high - low), 0.0, 1.0));
}

AppError ReadVertexMap(const json& node, const host::PolygonObject& mesh, const std::string& where,
                       std::vector<float>& weights) {
  const std::int32_t count = mesh.GetPointCount();
  // Counts the rules present, so that both none (0) and a contradictory pair (2) are refused.
  const int rules = int(node.contains("weights")) + int(node.contains("height")) + int(node.contains("points"));
  if (rules != 1) {
    return Fail(kExitScene, where +
                                ": a \"VertexMap\" needs one of \"weights\": [one weight per point], "
                                "\"height\": [low, high] or \"points\": [indices]");
  }
  // Sized before any rule runs, so the indexed writes below stay in bounds and points that a
  // "points" list leaves out keep weight 0.
  weights.assign(static_cast<std::size_t>(count), 0.0f);
  if (node.contains("weights")) {
    const json& list = node["weights"];
    if (!list.is_array() || list.size() != static_cast<std::size_t>(count)) {
      return Fail(kExitScene, where + ".weights: needs one weight from 0 to 1 per point, " + std::to_string(count) +
                                  " in all, not " +
                                  (list.is_array() ? std::to_string(list.size()) : ShownInput(list.dump())));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      // Phrased as "not inside" rather than "outside", so that NaN, for which both comparisons are
      // false, is refused as well.
      if (!list[i].is_number() || !(list[i].get<double>() >= 0.0 && list[i].get<double>() <= 1.0)) {
        return Fail(kExitScene, where + ".weights[" + std::to_string(i) + "]: needs a weight from 0 to 1, not " +
                                    ShownInput(list[i].dump()));
      }
      weights[i] = static_cast<float>(list[i].get<double>());
    }
  } else if (node.contains("height")) {
    const json& h = node["height"];
    if (!h.is_array() || h.size() != 2 || !h[0].is_number() || !h[1].is_number() ||
        h[0].get<double>() == h[1].get<double>()) {
      return Fail(kExitScene, where + ".height: needs [low, high], two different heights, not " + ShownInput(h.dump()));
    }
    for (std::int32_t i = 0; i < count; ++i) {
      weights[static_cast<std::size_t>(i)] = HeightWeight(mesh.Points()[i].y, h[0].get<double>(), h[1].get<double>());
    }
  } else {
    std::vector<IndexRange> ranges;
    if (AppError e = ReadIndexList(node["points"], count, "point", where + ".points", ranges); e.Failed()) return e;
    for (const IndexRange& r : ranges) {
      // std::fill stops before its end iterator, hence the + 1: [10, 19] sets the ten weights 10
      // to 19. Overlapping ranges just write 1 again.
      std::fill(weights.begin() + r.first, weights.begin() + r.last + 1, 1.0f);
    }
  }
  return {};
}

// Inserts the tag as the last step, after all checks, so a refused entry leaves the mesh's tags
// unchanged.
AppError ReadTag(const json& node, host::PolygonObject& mesh, const std::string& where) {
  if (!node.is_object()) return Fail(kExitScene, where + ": expected an object {\"type\": ..., \"name\": ...}");
  // `node` is const, and operator[] on a const json must not be given an absent key; value() with
  // a null default makes the test work without "type".
  const std::string typeName = node.value("type", json()).is_string() ? node["type"].get<std::string>() : "";
  const NamedId* found = FindByName(kTagTypes, typeName);
  if (found == nullptr) {
    return Fail(kExitScene, where + ".type: needs \"VertexMap\" or \"PolygonSelection\", not " +
                                (node.contains("type") ? ShownInput(node["type"].dump()) : "nothing"));
  }
  const bool vertexMap = found->id == host::HOST_VERTEX_MAP_TAG;
  const std::vector<std::string> allowed = vertexMap
                                               ? std::vector<std::string>{"type", "name", "weights", "height", "points"}
                                               : std::vector<std::string>{"type", "name", "polygons"};
  // Keys are checked against the chosen type, so "polygons" on a "VertexMap" is an error instead
  // of being ignored.
  for (const auto& [key, value] : node.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      return Fail(kExitScene, where + ": a \"" + typeName + "\" has no key '" + key +
                                  "' (nearest: " + NearestNames(key, allowed) + ")");
    }
  }
  // NamedTag splits a link at its last '.', so a tag "a.b" on "Ground" would be looked up as "b"
  // on an object "Ground.a".
  if (!node.contains("name") || !node["name"].is_string() || node["name"].get<std::string>().empty() ||
      node["name"].get<std::string>().find('.') != std::string::npos) {
    return Fail(kExitScene, where + ".name: a tag needs a name without '.' (links name it \"OBJECT.TAG\")");
  }
  const std::string name = node["name"].get<std::string>();
  // Names must differ across tag types too, because NamedTag stops at the first tag of a name
  // whatever its type. Tags from earlier list entries are already on the mesh and count.
  for (const auto& tag : mesh.Tags()) {
    if (tag->GetName() == name)
      return Fail(kExitScene, where + ".name: the object already has a tag named " + QuotedInput(name));
  }
  std::unique_ptr<host::BaseTag> tag;
  if (vertexMap) {
    std::vector<float> weights;
    if (AppError e = ReadVertexMap(node, mesh, where, weights); e.Failed()) return e;
    tag = std::make_unique<host::VertexMapTag>(std::move(weights));
  } else {
    if (!node.contains("polygons")) return Fail(kExitScene, where + ": a \"PolygonSelection\" needs \"polygons\"");
    std::vector<IndexRange> ranges;
    if (AppError e = ReadIndexList(node["polygons"], mesh.GetPolygonCount(), "polygon", where + ".polygons", ranges);
        e.Failed()) {
      return e;
    }
    auto selection = std::make_unique<host::SelectionTag>();
    // SelectRange is given a start and a count: [40, 59] becomes 40 and 20.
    for (const IndexRange& r : ranges) selection->SelectRange(r.first, r.last - r.first + 1);
    tag = std::move(selection);
  }
  tag->SetName(name);
  mesh.InsertTagLast(std::move(tag));
  return {};
}

}  // namespace

// Stops at the first bad entry; tags read before it stay on the mesh.
AppError ReadSceneTags(const json& tags, host::PolygonObject& mesh, const std::string& where) {
  if (!tags.is_array()) return Fail(kExitScene, where + ": expected a list [...] of tags");
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (AppError e = ReadTag(tags[i], mesh, where + "[" + std::to_string(i) + "]"); e.Failed()) return e;
  }
  return {};
}

std::optional<std::int32_t> TagTypeOfLink(const std::string& parameterName) {
  const NamedId* link = FindByName(kTagLinks, parameterName);
  if (link == nullptr) return std::nullopt;
  return link->id;
}

host::BaseTag* NamedTag(const json& value, std::int32_t type, const std::string& parameterName,
                        const std::map<std::string, host::BaseObject*>& objectsByName, const std::string& where,
                        AppError& error) {
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  // Splitting at the last '.' lets an object name hold dots, which a scene's tag names may not:
  // "Lamp.001.weights" is "weights" on "Lamp.001".
  const std::size_t dot = text.rfind('.');
  if (dot == std::string::npos) {
    error = Fail(kExitScene, where + ": " + parameterName + " links a " + TagTypeName(type) +
                                 " tag and needs \"OBJECT.TAG\", not " + ShownInput(value.dump()));
    return nullptr;
  }
  const std::string objectName = text.substr(0, dot);
  const std::string tagName = text.substr(dot + 1);
  const auto it = objectsByName.find(objectName);
  if (it == objectsByName.end()) {
    std::vector<std::string> known;
    for (const auto& [n, object] : objectsByName) known.push_back(n);
    error = Fail(kExitScene, where + ": no object is named " + QuotedInput(objectName) +
                                 (known.empty() ? "" : " (nearest: " + NearestNames(objectName, known) + ")"));
    return nullptr;
  }
  std::vector<std::string> known;
  for (const auto& tag : it->second->Tags()) {
    if (tag->GetName() == tagName && tag->GetType() == type) return tag.get();
    // Right name but wrong type: the search ends here with a message naming both types, as
    // reporting the tag as absent would mislead.
    if (tag->GetName() == tagName) {
      error = Fail(kExitScene, where + ": " + QuotedInput(text) + " is a " + TagTypeName(tag->GetType()) + " tag; " +
                                   parameterName + " needs a " + TagTypeName(type) + " tag");
      return nullptr;
    }
    // Only tags of the wanted type are collected, so each suggested name is one the parameter can
    // take.
    if (tag->GetType() == type) known.push_back(tag->GetName());
  }
  error = Fail(kExitScene, where + ": " + QuotedInput(objectName) + " has no " + TagTypeName(type) + " tag named " +
                               QuotedInput(tagName) +
                               (known.empty() ? "" : " (nearest: " + NearestNames(tagName, known) + ")"));
  return nullptr;
}

}  // namespace vxhost
