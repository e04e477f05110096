/*
 * Reads a scene from JSON text into a Scene, or makes the default one. LoadSceneFile gets the text
 * and works out the folder its relative names start from; LoadSceneText checks nesting, parses,
 * looks for duplicate keys and hands the tree to SceneBuilder. The builder makes materials and
 * objects first, and applies parameters, camera, selection and actions once all objects have
 * names. Failures come back as an AppError naming the place in the JSON. Running out of memory
 * while parsing or building is caught, and what was made is let go before the message is built.
 */
#include "scene_loader.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "command_actions.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "host/view.h"
#include "input_file.h"
#include "input_geometry.h"
#include "json_values.h"
#include "named_ids.h"
#include "nearest_names.h"
#include "quoted_input.h"
#include "system_io.h"
#include "save_destinations.h"
#include "scene_materials.h"
#include "scene_parameters.h"
#include "scene_tags.h"

namespace vxhost {
namespace {

using nlohmann::json;

// The default scene's one object: the tree generator, found as the host knows every plug-in, by the name
// it registered.
constexpr const char* kDefaultTreeType = "Verdanix";
// The most frames a document spans and a run writes: a bake or an output range visits each one.
constexpr std::int64_t kMaxFrames = 10000;
// Deeper JSON is refused before it is parsed: parsing, and creating nested children, recurse.
constexpr int kMaxNesting = 100;
// 64 shifted left by 20 is 67,108,864 bytes, or 64 MiB.
constexpr std::int64_t kMaxSceneFileBytes = std::int64_t{64} << 20;
// How messages name a scene read from the standard input ("stdin.objects[0].type: ...").
constexpr const char* kStandardInputOrigin = "stdin";

// Object types the host itself provides, by the name a scene uses.
constexpr NamedId kHostTypes[] = {
    {"Null", host::HOST_NULL_OBJECT},
    {"Polygon", host::HOST_POLYGON_OBJECT},
    {"Spline", host::HOST_SPLINE_OBJECT},
    {"Camera", host::HOST_CAMERA_OBJECT},
};

// Keys only some object types take, and the type that takes each.
constexpr NamedId kTypedKeys[] = {
    {"geometry", host::HOST_POLYGON_OBJECT},
    {"tags", host::HOST_POLYGON_OBJECT},
    {"points", host::HOST_SPLINE_OBJECT},
    {"closed", host::HOST_SPLINE_OBJECT},
    {"field_of_view", host::HOST_CAMERA_OBJECT},
};

// The largest field of view a camera takes, in degrees (exclusive, as is 0).
constexpr double kMaxFieldOfView = 180.0;

// Line and column (from 1) of byte offset `byte` of `text`.
std::string LineAndColumn(const std::string& text, std::size_t byte) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Refuses text nested deeper than kMaxNesting arrays and objects, naming where it goes too deep.
AppError CheckNesting(const std::string& text, const std::string& origin) {
  // One pass without recursion, so that it can judge text of any depth. Brackets that do not pair
  // up are no concern here; the parser reports those afterwards.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so that \" does not end the string and brackets after it
        // are still taken as text.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The 100th level passes and the 101st is refused, at the bracket that opens it.
      if (++depth > kMaxNesting) {
        return Fail(kExitScene, origin + ": nested more than " + std::to_string(kMaxNesting) +
                                    " lists and objects deep at " + LineAndColumn(text, i));
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return {};
}

// The text of the JSON string whose quotes start at `text[start]` and end at `text[end]`, escapes read.
std::string KeyText(const std::string& text, std::size_t start, std::size_t end) {
  // The quotes are kept in the slice, because a JSON string is a whole document to the parser only
  // with them.
  const std::string raw = text.substr(start, end - start + 1);
  try {
    return json::parse(raw).get<std::string>();
  } catch (const json::exception&) {
    return raw;
  }
}

// Refuses an object of the JSON `text` that gives a key twice (the JSON library would keep the last
// silently), naming both places. The text is one the library parsed.
AppError CheckDuplicateKeys(const std::string& text, const std::string& origin) {
  // One entry per list or object now open. Lists get one too, so that the closing bracket pops the
  // right level and a comma in a list is not taken for one between keys.
  struct Level {
    bool isObject = false;
    bool expectingKey = false;
    std::unordered_map<std::string_view, std::size_t> keys;  // where each key starts
  };
  std::vector<Level> levels;
  // Keys are views of the text as written, but for those written with escapes, read into strings here
  // (a deque keeps them in place as it grows).
  std::deque<std::string> unescaped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      const std::size_t start = i;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') ++i;
      }
      if (i >= text.size()) break;
      // A string is a key only where the innermost level waits for one; string values and the
      // strings in lists are passed over.
      if (levels.empty() || !levels.back().expectingKey) continue;
      Level& level = levels.back();
      // Cleared until the next comma, or the value in {"a": "a"} would be taken for a second key
      // "a".
      level.expectingKey = false;
      std::string_view key(text.data() + start + 1, i - start - 1);
      if (key.find('\\') != std::string_view::npos) key = unescaped.emplace_back(KeyText(text, start, i));
      // When the key is already there, emplace leaves the first entry alone, so `at->second` is
      // still where the first one starts.
      const auto [at, fresh] = level.keys.emplace(key, start);
      if (!fresh) {
        return Fail(kExitScene, origin + ": the key " + QuotedInput(std::string(at->first)) +
                                    " is given twice in one object, at " + LineAndColumn(text, at->second) +
                                    " and at " + LineAndColumn(text, start));
      }
    } else if (c == '{' || c == '[') {
      // An object waits for a key as soon as it opens; a list has both flags false and keeps them
      // so.
      levels.push_back({c == '{', c == '{', {}});
    } else if (c == '}' || c == ']') {
      if (levels.empty()) break;
      levels.pop_back();
    } else if (c == ',' && !levels.empty() && levels.back().isObject) {
      levels.back().expectingKey = true;
    }
  }
  return {};
}

// The reason in a JSON library message, without its exception tag; what it quotes made readable.
std::string ParseErrorReason(const std::string& what) {
  // Takes off the leading "[json.exception...] ", whose last two characters are the bracket and a
  // space.
  std::string reason = what.substr(what.find(']') == std::string::npos ? 0 : what.find(']') + 2);
  const std::size_t at = reason.find(", column ");
  if (reason.starts_with("parse error") && at != std::string::npos) {
    const std::size_t colon = reason.find(": ", at);
    if (colon != std::string::npos) reason = reason.substr(colon + 2);
  }
  constexpr std::string_view kLastRead = "last read: '";
  const std::size_t quote = reason.find(kLastRead);
  // The quoted text is made readable only when it closes the message; where more follows the
  // quote, the message stays as it is.
  if (quote != std::string::npos && reason.back() == '\'') {
    const std::size_t start = quote + kLastRead.size();
    reason = reason.substr(0, start) + Readable(reason.substr(start, reason.size() - 1 - start)) + "'";
  }
  return reason;
}

// The name a new object gets when the scene gives none: its type's name, as the host shows it.
std::string DefaultName(const host::BaseObject& object) {
  // The host's own types are looked up first, as their names come from kHostTypes and not from the
  // plug-in registry. A type found in neither gives an empty name.
  if (const NamedId* hostType = FindById(kHostTypes, object.GetType())) return hostType->name;
  const host::PluginRecord* record = host::FindPlugin(object.GetType(), host::HOST_PLUGIN_TYPE_OBJECT);
  return record != nullptr ? record->name : std::string();
}

// Also refuses a node that is not an object, so callers can use contains() and [] on it once this
// has passed.
AppError CheckKeys(const json& node, std::initializer_list<const char*> allowed, const std::string& where) {
  if (!node.is_object()) return Fail(kExitScene, where + ": expected an object {...}");
  for (const auto& [key, value] : node.items()) {
    if (std::find(allowed.begin(), allowed.end(), std::string_view(key)) == allowed.end()) {
      const std::vector<std::string> known(allowed.begin(), allowed.end());
      return Fail(kExitScene,
                  where + ": unknown key " + QuotedInput(key) + " (nearest: " + NearestNames(key, known) + ")");
    }
  }
  return {};
}

// `out` is written only after all three elements have proved to be numbers; on false it keeps what
// it held.
bool ReadVector(const json& node, host::Vector& out) {
  if (!node.is_array() || node.size() != 3) return false;
  for (const json& v : node) {
    if (!v.is_number()) return false;
  }
  out = {node[0].get<double>(), node[1].get<double>(), node[2].get<double>()};
  return true;
}

// A missing key is no failure and leaves `out` alone, so the caller puts the default there
// beforehand. A failure leaves it alone too.
AppError ReadInt(const json& node, const char* key, std::int32_t& out, const std::string& where) {
  if (!node.contains(key)) return {};
  const json& value = node[key];
  std::int64_t number = 0;
  // The number is read as 64 bits and tested against the 32-bit range first, so the cast below
  // cannot change its value.
  if (!WholeNumberIn(value, INT32_MIN, INT32_MAX, number)) {
    return Fail(kExitScene, where + "." + key + ": needs " + WholeNumberRange(INT32_MIN, INT32_MAX) + ", not " +
                                ShownInput(value.dump()));
  }
  out = static_cast<std::int32_t>(number);
  return {};
}

// A number of milliseconds of the host's timer: 0 or more.
AppError ReadMilliseconds(const json& node, const char* key, double& out, const std::string& where) {
  // As in ReadInt, a missing key keeps the value the caller set, here the one TimerSettings starts
  // with.
  if (!node.contains(key)) return {};
  const json& value = node[key];
  if (!value.is_number() || value.get<double>() < 0.0) {
    return Fail(kExitScene,
                where + "." + key + ": needs a number of milliseconds, 0 or more, not " + ShownInput(value.dump()));
  }
  out = value.get<double>();
  return {};
}

// Empties `value` from its leaves up. The JSON library destroys an array or object by first taking
// storage for all its elements; with memory short that throws from a destructor, which ends the process.
// Elements that are emptied first take none.
void ReleaseFromLeaves(json& value) {
  // Recurses once per level, which stays shallow because CheckNesting has refused deep text before
  // anything was parsed. Strings and numbers need no work and go when their parent drops them.
  if (value.is_array()) {
    json::array_t& items = value.get_ref<json::array_t&>();
    while (!items.empty()) {
      ReleaseFromLeaves(items.back());
      items.pop_back();
    }
  } else if (value.is_object()) {
    json::object_t& members = value.get_ref<json::object_t&>();
    while (!members.empty()) {
      // Objects are emptied from the back like lists. The child is emptied before it is erased, as
      // the erase runs its destructor.
      const auto last = std::prev(members.end());
      ReleaseFromLeaves(last->second);
      members.erase(last);
    }
  }
}

// Builds one Scene from one parsed root and is used for a single Build. It borrows the scene, and
// `pending_` points into the root, so both must outlive the call. Objects are created in a first
// pass and their parameters applied in a second; raw pointers to objects stay good throughout,
// because moving a unique_ptr does not move the object it owns.
class SceneBuilder {
 public:
  SceneBuilder(std::string origin, std::string folder, Scene& scene)
      : origin_(std::move(origin)), folder_(std::move(folder)), scene_(scene) {}

  // `r_making` is the index of the top-level object being made while they are made (the one that ran
  // out of memory when Build throws std::bad_alloc), and SIZE_MAX otherwise.
  AppError Build(const json& root, std::size_t& r_making) {
    // Set before anything can throw, so the caller can read it after an exception wherever Build
    // stopped.
    r_making = SIZE_MAX;
    if (AppError e = CheckKeys(root, {"document", "materials", "objects", "actions", "output", "engines"}, origin_);
        e.Failed()) {
      return e;
    }
    if (root.contains("materials")) {
      // Materials come before objects because the texture tags read in CreateObject are given
      // `materials_` to work with.
      if (AppError e = ReadSceneMaterials(root["materials"], folder_, *scene_.document, origin_ + ".materials",
                                          materials_);
          e.Failed()) {
        return e;
      }
    }
    if (root.contains("engines")) {
      if (AppError e = ReadEngines(root["engines"], origin_ + ".engines", scene_.engines); e.Failed()) return e;
    }
    if (root.contains("document")) {
      // Must run before ChooseViewCamera, which reads the camera's name as text without testing
      // it: ReadDocument refuses a "camera" that is not a string.
      if (AppError e = ReadDocument(root["document"]); e.Failed()) return e;
    }
    if (root.contains("objects")) {
      const json& objects = root["objects"];
      if (!objects.is_array()) return Fail(kExitScene, origin_ + ".objects: expected a list [...]");
      // Created in the file's order, so that a message about a duplicate name points at the duplicate, and
      // handed to the document together (also those made before a failure, which the names point at).
      AppError created;
      for (std::size_t i = 0; i < objects.size() && !created.Failed(); ++i) {
        host::BaseObject* object = nullptr;
        r_making = i;
        // Objects below the top level are made inside this call, so `r_making` names the top-level
        // object they belong to.
        created = CreateObject(objects[i], nullptr, origin_ + ".objects[" + std::to_string(i) + "]", object);
      }
      r_making = SIZE_MAX;
      scene_.document->InsertObjects(std::move(topLevel_));
      if (created.Failed()) return created;
    }
    host::Description description;  // each object's in turn, in the storage of the one before
    // Waits until all objects are made and named, so that a parameter can be given an object that
    // stands later in the file than its owner.
    for (const Pending& p : pending_) {
      if (AppError e = ApplySceneParameters(*p.object, *p.parameters, scene_.objectsByName, p.where, description);
          e.Failed()) {
        return e;
      }
    }
    if (AppError e = ChooseViewCamera(root); e.Failed()) return e;
    // Done before the actions are read, and left out when no object is marked as selected.
    if (selected_ != nullptr) scene_.document->SetActiveObject(selected_);
    if (root.contains("actions")) {
      if (AppError e = ReadActions(root["actions"]); e.Failed()) return e;
    }
    if (root.contains("output")) return ReadOutput(root["output"]);
    return {};
  }

 private:
  // An object whose "parameters" wait for the second pass. Both pointers are borrowed: the object
  // belongs to the scene or to `topLevel_`, the JSON to the root given to Build.
  struct Pending {
    host::BaseObject* object;
    const json* parameters;
    std::string where;
  };

  AppError ReadDocument(const json& node) {
    const std::string where = origin_ + ".document";
    if (AppError e = CheckKeys(node, {"fps", "first_frame", "last_frame", "frame", "camera", "timer_start", "timer_step"},
                               where);
        e.Failed()) {
      return e;
    }
    if (node.contains("camera") && !node["camera"].is_string()) {
      return Fail(kExitScene, where + ".camera: needs the name of a \"Camera\" object");
    }
    if (AppError e = ReadMilliseconds(node, "timer_start", scene_.timer.start, where); e.Failed()) return e;
    if (AppError e = ReadMilliseconds(node, "timer_step", scene_.timer.step, where); e.Failed()) return e;
    // The defaults are the document's own. The last frame is worked out at the rate it has now and
    // set again at the new one, so a scene that changes only "fps" keeps the frame number.
    std::int32_t fps = scene_.document->GetFps();
    std::int32_t first = 0;
    std::int32_t last = scene_.document->GetMaxTime().GetFrame(fps);
    std::int32_t frame = 0;
    for (auto [key, out] :
         {std::pair{"fps", &fps}, {"first_frame", &first}, {"last_frame", &last}, {"frame", &frame}}) {
      if (AppError e = ReadInt(node, key, *out, where); e.Failed()) return e;
    }
    if (fps < 1) return Fail(kExitScene, where + ".fps: must be at least 1");
    if (last < first) return Fail(kExitScene, where + ": last_frame comes before first_frame");
    // Widened to 64 bits because the difference of two 32-bit frames may not fit in 32. Frames 0
    // to 9999 are 10000 frames and pass; 0 to 10000 is refused.
    if (std::int64_t{last} - first >= kMaxFrames) {
      return Fail(kExitScene, where + ": the document may span at most " + std::to_string(kMaxFrames) +
                                  " frames from first_frame to last_frame (a wind bake visits each one)");
    }
    host::BaseDocument& document = *scene_.document;
    // Nothing of the document's times is changed until all four numbers have passed.
    document.SetFps(fps);
    document.SetMinTime(host::BaseTime::FromFrame(first, fps));
    document.SetMaxTime(host::BaseTime::FromFrame(last, fps));
    document.SetTime(host::BaseTime::FromFrame(frame, fps));
    return {};
  }

  // The document's view looks through the camera the document names, else the scene's first camera.
  AppError ChooseViewCamera(const json& root) {
    // Stays null when the scene has no camera and names none; the view is then left as the
    // document made it.
    host::BaseObject* camera = firstCamera_;
    if (root.contains("document") && root["document"].contains("camera")) {
      const std::string where = origin_ + ".document.camera";
      const std::string name = root["document"]["camera"].get<std::string>();
      std::vector<std::string> cameras;
      for (const auto& [n, object] : scene_.objectsByName) {
        if (object->GetType() == host::HOST_CAMERA_OBJECT) cameras.push_back(n);
      }
      const auto it = scene_.objectsByName.find(name);
      // An unknown name and an object of another type are refused together, but the message tells
      // them apart and offers cameras only.
      if (it == scene_.objectsByName.end() || it->second->GetType() != host::HOST_CAMERA_OBJECT) {
        return Fail(kExitScene, where + ": needs the name of a \"Camera\" object, and " + QuotedInput(name) + " is " +
                                    (it == scene_.objectsByName.end() ? "no object" : "not a camera") +
                                    (cameras.empty() ? " (the scene has no camera)"
                                                     : " (nearest: " + NearestNames(name, cameras) + ")"));
      }
      camera = it->second;
    }
    if (camera != nullptr) scene_.document->GetActiveView().SetSceneCamera(camera);
    return {};
  }

  // Does not look at the object's type; CreateObject calls it after CheckTypedKeys, which has
  // refused the key on anything but a camera.
  AppError ReadFieldOfView(const json& node, host::BaseObject& camera, const std::string& where) {
    if (!node.contains("field_of_view")) return {};
    const json& value = node["field_of_view"];
    if (!value.is_number() || !(value.get<double>() > 0.0 && value.get<double>() < kMaxFieldOfView)) {
      return Fail(kExitScene, where + ".field_of_view: needs the horizontal angle in degrees, more than 0 and less "
                                      "than 180, not " + ShownInput(value.dump()));
    }
    // The scene gives degrees and the camera keeps radians: 90 is stored as about 1.5708.
    camera.Data().SetFloat(host::HOST_CAMERA_FIELD_OF_VIEW, value.get<double>() * std::numbers::pi / 180.0);
    return {};
  }

  // A whole number is taken as a plug-in id and text as a name. `out` must come in empty, as a
  // null `out` is how a failed allocation is told.
  AppError MakeObject(const json& node, const std::string& where, std::unique_ptr<host::BaseObject>& out) {
    if (!node.contains("type")) return Fail(kExitScene, where + ": an object needs a \"type\"");
    const json& type = node["type"];
    if (type.is_number_integer()) {
      std::int64_t id = 0;
      // An id outside 32 bits skips the allocation and leaves `out` null, so it gets the same
      // message as an id that nothing is registered under.
      if (WholeNumberIn(type, INT32_MIN, INT32_MAX, id)) out = host::AllocObject(static_cast<std::int32_t>(id));
      if (!out) return Fail(kExitScene, where + ".type: no object plug-in has the id " + ShownInput(type.dump()));
    } else if (type.is_string()) {
      const std::string name = type.get<std::string>();
      // The host's names are tried first, so a plug-in registered as "Null" or "Camera" could not
      // be reached by that name.
      if (const NamedId* hostType = FindByName(kHostTypes, name)) return MakeHostObject(node, hostType->id, where, out);
      out = host::AllocObjectByName(name);
      if (!out) {
        std::vector<std::string> known;
        for (const NamedId& h : kHostTypes) known.push_back(h.name);
        for (const host::PluginRecord& p : host::RegisteredPlugins()) {
          if (p.type == host::HOST_PLUGIN_TYPE_OBJECT) known.push_back(p.name);
        }
        return Fail(kExitScene, where + ".type: unknown object type " + QuotedInput(name) +
                                    " (nearest: " + NearestNames(name, known) + ")");
      }
    } else {
      return Fail(kExitScene, where + ".type: needs a type name or a plug-in id, not " + ShownInput(type.dump()));
    }
    return {};
  }

  // Refuses a key that belongs to another object type than `object`'s.
  AppError CheckTypedKeys(const json& node, const host::BaseObject& object, const std::string& where) {
    for (const NamedId& k : kTypedKeys) {
      if (!node.contains(k.name) || object.GetType() == k.id) continue;
      // Not tested for null, so each type in kTypedKeys must also be in kHostTypes. For example,
      // "points" on a "Null" gives: only "Spline" objects take "points".
      const NamedId* owner = FindById(kHostTypes, k.id);
      return Fail(kExitScene, where + "." + k.name + ": only \"" + owner->name + "\" objects take \"" + k.name + "\"");
    }
    return {};
  }

  AppError MakeHostObject(const json& node, std::int32_t type, const std::string& where,
                          std::unique_ptr<host::BaseObject>& out) {
    if (type == host::HOST_POLYGON_OBJECT) return MakePolygonObject(node, where, out);
    if (type == host::HOST_SPLINE_OBJECT) {
      if (!node.contains("points") || !node["points"].is_array()) {
        return Fail(kExitScene, where + ": a \"Spline\" needs \"points\": [[x, y, z], ...]");
      }
      std::vector<host::Vector> points;
      for (const json& p : node["points"]) {
        host::Vector v;
        if (!ReadVector(p, v))
          return Fail(kExitScene, where + ".points: " + ShownInput(p.dump()) + " is not [x, y, z]");
        points.push_back(v);
      }
      const bool closed = node.contains("closed") && node["closed"].is_boolean() && node["closed"].get<bool>();
      out = MakeSpline(points, closed);
      return {};
    }
    // What is left is "Null" and "Camera", which need nothing from the scene to be made; a
    // camera's angle is set later by ReadFieldOfView.
    out = std::make_unique<host::BaseObject>(type);
    return {};
  }

  AppError MakePolygonObject(const json& node, const std::string& where, std::unique_ptr<host::BaseObject>& out) {
    const std::string at = where + ".geometry";
    if (!node.contains("geometry")) return Fail(kExitScene, where + ": a \"Polygon\" needs \"geometry\"");
    const json& geometry = node["geometry"];
    if (AppError e = CheckKeys(geometry, {"grid", "obj"}, at); e.Failed()) return e;
    // An "obj" is looked for first, so the grid is read only without one.
    if (geometry.contains("obj")) {
      if (!geometry["obj"].is_string()) return Fail(kExitScene, at + ".obj: needs a file name");
      // A relative name starts from the scene's folder; an absolute one replaces it, as the path
      // operator does.
      const std::filesystem::path file = std::filesystem::path(folder_) / geometry["obj"].get<std::string>();
      std::error_code ec;
      // Answers false with `ec` set when the files cannot be compared, so a missing mesh goes on
      // to ReadObjMesh, whose error is returned.
      if (std::filesystem::equivalent(file, origin_, ec)) {
        return Fail(kExitScene, at + ".obj: '" + file.string() + "' is this scene file, not an OBJ mesh");
      }
      // Listed as an input so that the later checks can keep the run's outputs and saves from
      // being written over the mesh.
      scene_.inputs.push_back({file.string(), "the mesh file", std::nullopt});
      AppError error;
      out = ReadObjMesh(file.string(), error, scene_.warnings);
      return error;
    }
    if (!geometry.contains("grid")) return Fail(kExitScene, at + ": needs \"grid\" or \"obj\"");
    const json& grid = geometry["grid"];
    if (AppError e = CheckKeys(grid, {"size", "segments"}, at + ".grid"); e.Failed()) return e;
    // An empty "grid" object is enough: it gives 400 by 400 units in 10 by 10 segments.
    const json size = grid.value("size", json::array({400.0, 400.0}));
    const json segments = grid.value("segments", json::array({10, 10}));
    // The shape is settled here because the lines below index both lists and read their numbers
    // without further tests.
    if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number() || !segments.is_array() ||
        segments.size() != 2 || !segments[0].is_number_integer() || !segments[1].is_number_integer()) {
      return Fail(kExitScene, at + ".grid: needs \"size\": [width, depth] and \"segments\": [columns, rows]");
    }
    constexpr std::int64_t kMaxSegments = 4096;
    std::int64_t columns = 0;
    std::int64_t rows = 0;
    if (!WholeNumberIn(segments[0], 1, kMaxSegments, columns) || !WholeNumberIn(segments[1], 1, kMaxSegments, rows)) {
      return Fail(kExitScene, at + ".grid.segments: each count must be 1 .. " + std::to_string(kMaxSegments));
    }
    if (!(size[0].get<double>() > 0.0) || !(size[1].get<double>() > 0.0)) {
      return Fail(kExitScene, at + ".grid.size: width and depth must be positive");
    }
    out = MakeGrid(size[0].get<double>(), size[1].get<double>(), static_cast<std::int32_t>(columns),
                   static_cast<std::int32_t>(rows));
    if (!out) {
      return Fail(kExitRuntime, "out of memory while making the grid of " + where + " (" +
                                    std::to_string((columns + 1) * (rows + 1)) + " points)");
    }
    return {};
  }

  AppError PlaceObject(const json& node, host::BaseObject& object, const std::string& where) {
    host::Vector position;
    host::Vector rotation;
    // Starts at one where the others start at zero, so that an object without "scale" keeps its
    // size.
    host::Vector scale{1.0, 1.0, 1.0};
    for (auto [key, out] : {std::pair{"position", &position}, {"rotation", &rotation}, {"scale", &scale}}) {
      if (node.contains(key) && !ReadVector(node[key], *out)) {
        return Fail(kExitScene, where + "." + key + ": needs three numbers [x, y, z]");
      }
    }
    constexpr double kRadians = std::numbers::pi / 180.0;
    // Rotations do not commute, so the order of this product is part of what a scene's three
    // angles mean; changing it would turn existing scenes differently.
    host::Matrix m =
        host::RotZ(rotation.z * kRadians) * host::RotY(rotation.y * kRadians) * host::RotX(rotation.x * kRadians);
    // The axes are scaled after the rotation is built, which stretches the object along its own
    // turned axes and not along its parent's.
    m.xAxis *= scale.x;
    m.yAxis *= scale.y;
    m.zAxis *= scale.z;
    // Set last and not multiplied by anything, so neither rotation nor scale moves the position.
    m.offset = position;
    object.SetMl(m);
    return {};
  }

  // Makes one object with all below it and answers a borrowed pointer in `object`. The object is
  // named and registered before its owner takes it, and its children come last. The recursion goes
  // no deeper than the JSON, which CheckNesting has limited.
  AppError CreateObject(const json& node, host::BaseObject* parent, const std::string& where,
                        host::BaseObject*& object) {
    if (AppError e = CheckKeys(node,
                               {"type", "name", "enabled", "selected", "position", "rotation", "scale", "parameters",
                                "children", "geometry", "points", "closed", "tags", "field_of_view", "textures"},
                               where);
        e.Failed()) {
      return e;
    }
    std::unique_ptr<host::BaseObject> made;
    if (AppError e = MakeObject(node, where, made); e.Failed()) return e;
    if (AppError e = CheckTypedKeys(node, *made, where); e.Failed()) return e;
    if (AppError e = ReadFieldOfView(node, *made, where); e.Failed()) return e;
    if (node.contains("tags")) {
      // The cast relies on CheckTypedKeys above having refused "tags" on an object that is not of
      // the polygon type.
      auto& mesh = static_cast<host::PolygonObject&>(*made);
      if (AppError e = ReadSceneTags(node["tags"], mesh, where + ".tags"); e.Failed()) return e;
    }
    if (node.contains("name")) {
      if (!node["name"].is_string()) return Fail(kExitScene, where + ".name: needs text");
      made->SetName(node["name"].get<std::string>());
    } else {
      made->SetName(DefaultName(*made));
    }
    if (node.contains("enabled")) {
      if (!node["enabled"].is_boolean()) return Fail(kExitScene, where + ".enabled: needs true or false");
      made->SetEnabled(node["enabled"].get<bool>());
    }
    if (AppError e = PlaceObject(node, *made, where); e.Failed()) return e;
    const std::string name = made->GetName();
    // Default names count as well: of two "Null" objects without a "name", the second is refused.
    // An object whose name is empty is not registered, so several may have none, but nothing can
    // refer to them. On a duplicate the new object is freed on return, and the map still points at
    // the earlier one.
    if (!name.empty() && !scene_.objectsByName.emplace(name, made.get()).second) {
      return Fail(kExitScene, where + ".name: another object is already named " + QuotedInput(name));
    }
    if (parent != nullptr) {
      // From here on `made` is empty and `object` is the pointer to use.
      object = parent->InsertUnderLast(std::move(made));
    } else {
      object = topLevel_.emplace_back(std::move(made)).get();
    }
    // Runs before the children are made, so a parent comes before its children and the first
    // camera is the first one in the file at whatever depth.
    if (object->GetType() == host::HOST_CAMERA_OBJECT && firstCamera_ == nullptr) firstCamera_ = object;
    if (AppError e = ReadSelected(node, *object, where); e.Failed()) return e;
    if (node.contains("textures")) {
      if (AppError e = ReadSceneTextureTags(node["textures"], materials_, folder_, *scene_.document, *object,
                                             where + ".textures"); e.Failed()) {
        return e;
      }
    }
    // Only the address of the JSON is kept; the values are read in Build's second pass.
    if (node.contains("parameters")) pending_.push_back({object, &node["parameters"], where});
    if (node.contains("children")) {
      const json& children = node["children"];
      if (!children.is_array()) return Fail(kExitScene, where + ".children: expected a list [...]");
      for (std::size_t i = 0; i < children.size(); ++i) {
        host::BaseObject* child = nullptr;
        if (AppError e = CreateObject(children[i], object, where + ".children[" + std::to_string(i) + "]", child);
            e.Failed()) {
          return e;
        }
      }
    }
    return {};
  }

  // The host works on one selected object: the pack commands and their modify modes act on it.
  AppError ReadSelected(const json& node, host::BaseObject& object, const std::string& where) {
    if (!node.contains("selected")) return {};
    if (!node["selected"].is_boolean()) return Fail(kExitScene, where + ".selected: needs true or false");
    // An explicit false is the same as leaving the key out, so several objects may carry it.
    if (!node["selected"].get<bool>()) return {};
    if (selected_ != nullptr) {
      return Fail(kExitScene, where + ".selected: '" + selected_->GetName() +
                                  "' is already selected; the host works on one selected object");
    }
    // Only noted here; Build passes it to the document after the objects have been handed over.
    selected_ = &object;
    return {};
  }

  // Reads the actions in order without performing any. Each is told by its first matching key, so
  // the order of the tests below matters.
  AppError ReadActions(const json& actions) {
    if (!actions.is_array()) return Fail(kExitScene, origin_ + ".actions: expected a list [...]");
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const std::string where = origin_ + ".actions[" + std::to_string(i) + "]";
      const json& node = actions[i];
      if (AppError e =
              CheckKeys(node, {"press", "object", "evaluate", "undo", "command", "set", "file", "select"}, where);
          e.Failed()) {
        return e;
      }
      SceneAction action;
      action.where = where;
      // Tested before "press", because a command may have a "press" of its own that names a gadget
      // in its dialog and not an object's button.
      if (node.contains("command")) {
        if (AppError e = ReadCommandAction(node, where, action); e.Failed()) return e;
        // Needs the action ReadCommandAction has filled, since SavesUserPreset decides from it
        // whether the file is saved or loaded.
        if (AppError e = ReadDialogFile(node, where, action); e.Failed()) return e;
      } else if (node.contains("select")) {
        if (AppError e = ReadSelect(node["select"], where + ".select", action); e.Failed()) return e;
      } else if (node.contains("press")) {
        if (AppError e = ReadPress(node, where, action); e.Failed()) return e;
      } else if (node.contains("evaluate")) {
        action.kind = SceneAction::Kind::kEvaluate;
        if (AppError e = ReadInt(node, "evaluate", action.frame, where); e.Failed()) return e;
      } else if (node.contains("undo")) {
        action.kind = SceneAction::Kind::kUndo;
        if (AppError e = ReadInt(node, "undo", action.undoSteps, where); e.Failed()) return e;
        // Also catches 0 and negative counts, which ReadInt lets through as valid whole numbers.
        if (action.undoSteps < 1) return Fail(kExitScene, where + ".undo: needs the number of steps, at least 1");
      } else {
        return Fail(kExitScene, where +
                                    ": an action is {\"press\": BUTTON, \"object\": NAME}, {\"evaluate\": FRAME}, "
                                    "{\"undo\": STEPS}, {\"select\": [NAME]} or {\"command\": COMMAND, \"set\": {...}, "
                                    "\"press\": GADGET, \"file\": PATH}");
      }
      scene_.actions.push_back(action);
    }
    return {};
  }

  // {"select": ["Oak"]} selects Oak, {"select": []} nothing; a name alone is taken as a list of one.
  AppError ReadSelect(const json& value, const std::string& where, SceneAction& action) {
    // Wraps "Oak" into ["Oak"], so that the tests and the lookup below have one form to deal with.
    const json names = value.is_string() ? json::array({value}) : value;
    if (!names.is_array() || names.size() > 1 || (names.size() == 1 && !names[0].is_string())) {
      return Fail(kExitScene, where + ": needs [NAME] (the host works on one selected object) or [] for none, not " +
                                  ShownInput(value.dump()));
    }
    action.kind = SceneAction::Kind::kSelect;
    // `action.object` stays null, which is how a selection of nothing is told.
    if (names.empty()) return {};
    return FindNamedObject(names[0].get<std::string>(), where, action.object);
  }

  // The scene's object named `name` in `r_object`, or a failure at `where` that offers the nearest names.
  AppError FindNamedObject(const std::string& name, const std::string& where, host::BaseObject*& r_object) {
    // Names must match exactly; the nearest ones are offered in the message but not used in place
    // of the one given.
    const auto it = scene_.objectsByName.find(name);
    if (it == scene_.objectsByName.end()) {
      std::vector<std::string> known;
      for (const auto& [n, o] : scene_.objectsByName) known.push_back(n);
      return Fail(kExitScene, where + ": no object is named " + QuotedInput(name) +
                                  (known.empty() ? "" : " (nearest: " + NearestNames(name, known) + ")"));
    }
    r_object = it->second;
    return {};
  }

  // The file a command's file dialog answers with (a pack's user preset to save or load), found relative
  // to the scene file's folder. A file loaded after an earlier action saved it is the run's own, not
  // one it reads.
  AppError ReadDialogFile(const json& node, const std::string& where, SceneAction& action) {
    if (!node.contains("file")) return {};
    if (!node["file"].is_string() || node["file"].get<std::string>().empty()) {
      return Fail(kExitScene, where + ".file: needs the path the command's file dialog answers with");
    }
    const std::string given = node["file"].get<std::string>();
    action.dialogFile = (std::filesystem::path(folder_) / given).string();
    if (SavesUserPreset(action)) {
      // The path is kept joined and as written: the joined one is compared with other files, the
      // written one shows an absolute path or ".." and goes into messages.
      scene_.saves.push_back({*action.dialogFile, given, folder_, where});
      return {};
    }
    // Holds only saves of earlier actions, as actions are read in order. Saving "a" and then
    // loading it adds no input; loading it first makes it an input, and the later save is then
    // refused by RefuseUnsafeSaves.
    const bool saved = std::any_of(scene_.saves.begin(), scene_.saves.end(), [&action](const SaveDestination& save) {
      return NameOneFile(save.path, *action.dialogFile);
    });
    if (!saved) scene_.inputs.push_back({*action.dialogFile, "the user preset file", std::nullopt});
    return {};
  }

  AppError ReadPress(const json& node, const std::string& where, SceneAction& action) {
    if (!node.contains("object") || !node["object"].is_string()) {
      return Fail(kExitScene, where + ": a button press needs the \"object\" it is pressed on");
    }
    const std::string name = node["object"].get<std::string>();
    host::BaseObject* object = nullptr;
    if (AppError e = FindNamedObject(name, where + ".object", object); e.Failed()) return e;
    // Read after the parameters have been applied, so the buttons are looked up on the object as
    // the scene has set it up.
    host::Description description;
    if (!host::GetObjectDescription(*object, description)) {
      return Fail(kExitScene, where + ".object: " + QuotedInput(name) + " has no buttons");
    }
    AppError error;
    const host::DescEntry* entry = FindSceneParameter(description, node["press"], where + ".press", error);
    if (entry == nullptr) return error;
    // FindSceneParameter finds parameters of other types too, so the type is tested before the id
    // is taken for a button.
    if (entry->type != host::DescType::Button && entry->type != host::DescType::BitmapButton) {
      return Fail(kExitScene, where + ".press: " + ShownInput(node["press"].dump()) + " is a parameter, not a button");
    }
    action.kind = SceneAction::Kind::kPressButton;
    action.object = object;
    action.buttonId = entry->id.id;
    // Messages fall back on the number when the button has no name.
    action.buttonName = entry->name.empty() ? std::to_string(entry->id.id) : entry->name;
    return {};
  }

  AppError ReadOutput(const json& node) {
    const std::string where = origin_ + ".output";
    if (AppError e = CheckKeys(node, {"frames"}, where); e.Failed()) return e;
    if (!node.contains("frames")) return {};
    const json& frames = node["frames"];
    if (!frames.is_array() || frames.size() != 2 || !frames[0].is_number_integer() || !frames[1].is_number_integer()) {
      return Fail(kExitScene, where + ".frames: needs [first, last]");
    }
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (!WholeNumberIn(frames[0], INT32_MIN, INT32_MAX, first) ||
        !WholeNumberIn(frames[1], INT32_MIN, INT32_MAX, last)) {
      return Fail(kExitScene, where + ".frames: each frame needs " + WholeNumberRange(INT32_MIN, INT32_MAX));
    }
    // The subtraction is in 64 bits, so the two ends of the 32-bit range do not overflow. [0,
    // 9999] is 10000 frames and passes, [0, 10000] does not.
    if (last < first || last - first >= kMaxFrames) {
      return Fail(kExitScene, where + ".frames: needs first <= last and at most " + std::to_string(kMaxFrames) +
                                  " frames (the limit of frames written in one run)");
    }
    const FrameRange range{static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)};
    scene_.outputFrames = range;
    return {};
  }

  std::string origin_;
  // Where relative file names in the scene start from; "." stands for the current folder.
  std::string folder_;
  SceneMaterials materials_;
  Scene& scene_;
  // In the order objects were made, a parent before its children; the parameters are applied in
  // that order.
  std::vector<Pending> pending_;
  std::vector<std::unique_ptr<host::BaseObject>> topLevel_;  // made, in file order, until the document takes them
  host::BaseObject* firstCamera_ = nullptr;  // in file order
  host::BaseObject* selected_ = nullptr;
};

}  // namespace

AppError LoadSceneText(const std::string& text, const std::string& origin, const std::string& folder, Scene& scene) {
  // Has to come before the parse, whose recursion it limits, and it can, as it needs only the
  // text.
  if (AppError e = CheckNesting(text, origin); e.Failed()) return e;
  // The JSON library takes a zero byte for the end of the text and would ignore what follows.
  if (const std::size_t zero = text.find('\0'); zero != std::string::npos) {
    return Fail(kExitScene, origin + ": malformed JSON at " + LineAndColumn(text, zero) +
                                ": a zero byte, which JSON does not allow");
  }
  // Declared outside the try block, so that what a failed parse left in it can still be released
  // in the handler.
  json root;
  try {
    // Parsed into `root` itself, so that what a parse that ran out of memory made is let go from its leaves.
    nlohmann::detail::json_sax_dom_parser<json> parser(root, true);
    json::sax_parse(text, &parser);
  } catch (const std::bad_alloc&) {
    ReleaseFromLeaves(root);
    return Fail(kExitRuntime, "out of memory while reading the scene '" + origin + "'");
  } catch (const json::parse_error& e) {
    // The library counts bytes from 1 and LineAndColumn from 0, so byte 5 becomes offset 4; a 0
    // stays 0 instead of wrapping round to a huge offset.
    return Fail(kExitScene, origin + ": malformed JSON at " + LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0) + ": " +
                                ParseErrorReason(e.what()));
  } catch (const json::exception& e) {
    // A number too large for a double, for one.
    return Fail(kExitScene, origin + ": unusable JSON: " + ParseErrorReason(e.what()));
  }
  // Comes after the parse because its scan relies on well-formed text, and before the build so
  // that nothing is made from an ambiguous scene.
  if (AppError e = CheckDuplicateKeys(text, origin); e.Failed()) return e;
  std::size_t making = SIZE_MAX;
  AppError built;
  try {
    // The builder is a temporary, so on an exception it is gone, with the objects it still owned,
    // before the handler runs.
    built = SceneBuilder(origin, folder, scene).Build(root, making);
  } catch (const std::bad_alloc&) {
    // What was made is let go before the text is, and the message made last, so that both find memory.
    scene.objectsByName.clear();
    // Frees the objects the document holds; the names were cleared first, as they point at those
    // objects.
    scene.document.reset();
    ReleaseFromLeaves(root);
    // Callers use `scene.document` without testing it for null, so a new empty one takes the old
    // one's place.
    scene.document = std::make_unique<host::BaseDocument>();
    return Fail(kExitRuntime, "out of memory while making " +
                                  (making == SIZE_MAX ? "the scene '" + origin + "'"
                                                      : origin + ".objects[" + std::to_string(making) + "]"));
  }
  // Reached on success and on an ordinary failure alike. It must come after Build, which reads
  // parameters straight from this tree.
  ReleaseFromLeaves(root);
  return built;
}

AppError LoadSceneFile(const std::string& path, Scene& scene) {
  std::string text;
  // Also sets `readFromStream`, which decides below which folder names start from and whether the
  // scene file is an input at all.
  if (AppError e = ReadInputStream(path, "the scene file", kMaxSceneFileBytes, text, scene.readFromStream);
      e.Failed()) {
    return e;
  }
  const std::string origin = path == kStandardInputName ? kStandardInputOrigin : path;
  // A pipe has no folder of its own files: those it names are found from the current folder.
  if (scene.readFromStream) return LoadSceneText(text, origin, ".", scene);
  if (path == kStandardInputName) {
    // Standard input redirected from a file is that file, which the run must not write over; a pipe or a
    // terminal is no file an output could be.
    FileKind kind = FileKind::kOther;
    std::int64_t bytes = 0;
    FileIdentity identity;
    // The identity is recorded because the path here is only the name for standard input, which
    // the check of outputs could not look up.
    if (DescribeOpenFile(StandardInput(), kind, bytes) && kind == FileKind::kRegular &&
        IdentifyOpenFile(StandardInput(), identity)) {
      scene.inputs.push_back({path, "the scene file", identity});
    }
    return LoadSceneText(text, origin, ".", scene);
  }
  // A bare name such as "scene.json" has an empty parent path, for which "." is passed on below.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  scene.inputs.push_back({path, "the scene file", std::nullopt});
  return LoadSceneText(text, path, folder.empty() ? "." : folder, scene);
}

AppError MakeDefaultScene(Scene& scene) {
  std::unique_ptr<host::BaseObject> tree = host::AllocObjectByName(kDefaultTreeType);
  if (!tree) {
    return Fail(kExitRuntime, std::string("cannot create the default tree (no object plug-in is named ") +
                                  QuotedInput(kDefaultTreeType) + "): is the verdanix module in the plug-in folder?");
  }
  // Given the name it would get in a scene without "name", so messages call it the same either
  // way.
  tree->SetName(DefaultName(*tree));
  // The pointer is taken before the document takes ownership; after the move on the next line
  // `tree` is empty.
  scene.objectsByName.emplace(tree->GetName(), tree.get());
  scene.document->InsertObject(std::move(tree));
  return {};
}

}  // namespace vxhost
