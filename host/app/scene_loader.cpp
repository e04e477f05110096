#include "scene_loader.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

#include "command_actions.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "input_geometry.h"
#include "nearest_names.h"
#include "scene_parameters.h"

namespace vxhost {
namespace {

using nlohmann::json;

constexpr std::int32_t kTreePluginId = 1035497;

// Object types the host itself provides, by the name a scene uses.
struct HostType {
  const char* name;
  std::int32_t id;
};
constexpr HostType kHostTypes[] = {
    {"Null", host::HOST_NULL_OBJECT},
    {"Polygon", host::HOST_POLYGON_OBJECT},
    {"Spline", host::HOST_SPLINE_OBJECT},
};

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

// The name a new object gets when the scene gives none: its type's name, as the host shows it.
std::string DefaultName(const host::BaseObject& object) {
  for (const HostType& h : kHostTypes) {
    if (object.GetType() == h.id) return h.name;
  }
  const host::PluginRecord* record = host::FindPlugin(object.GetType(), host::HOST_PLUGIN_TYPE_OBJECT);
  return record != nullptr ? record->name : std::string();
}

AppError CheckKeys(const json& node, std::initializer_list<const char*> allowed, const std::string& where) {
  if (!node.is_object()) return Fail(kExitScene, where + ": expected an object {...}");
  std::vector<std::string> known(allowed.begin(), allowed.end());
  for (const auto& [key, value] : node.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      return Fail(kExitScene, where + ": unknown key '" + key + "' (nearest: " + NearestNames(key, known) + ")");
    }
  }
  return {};
}

bool ReadVector(const json& node, host::Vector& out) {
  if (!node.is_array() || node.size() != 3) return false;
  for (const json& v : node) {
    if (!v.is_number()) return false;
  }
  out = {node[0].get<double>(), node[1].get<double>(), node[2].get<double>()};
  return true;
}

AppError ReadInt(const json& node, const char* key, std::int32_t& out, const std::string& where) {
  if (!node.contains(key)) return {};
  const json& value = node[key];
  if (!value.is_number_integer() || value.get<std::int64_t>() < INT32_MIN || value.get<std::int64_t>() > INT32_MAX) {
    return Fail(kExitScene, where + "." + key + ": needs a whole number, not " + value.dump());
  }
  out = value.get<std::int32_t>();
  return {};
}

class SceneBuilder {
 public:
  SceneBuilder(std::string origin, std::string folder, Scene& scene)
      : origin_(std::move(origin)), folder_(std::move(folder)), scene_(scene) {}

  AppError Build(const json& root) {
    if (AppError e = CheckKeys(root, {"document", "objects", "actions", "output"}, origin_); e.Failed()) return e;
    if (root.contains("document")) {
      if (AppError e = ReadDocument(root["document"]); e.Failed()) return e;
    }
    if (root.contains("objects")) {
      const json& objects = root["objects"];
      if (!objects.is_array()) return Fail(kExitScene, origin_ + ".objects: expected a list [...]");
      // Inserting at the top reverses the order; walk the list backwards to keep the scene's order.
      for (std::size_t i = objects.size(); i-- > 0;) {
        if (AppError e = CreateObject(objects[i], nullptr, origin_ + ".objects[" + std::to_string(i) + "]");
            e.Failed()) {
          return e;
        }
      }
    }
    for (const Pending& p : pending_) {
      if (AppError e = ApplySceneParameters(*p.object, *p.parameters, scene_.objectsByName, p.where); e.Failed()) {
        return e;
      }
    }
    if (root.contains("actions")) {
      if (AppError e = ReadActions(root["actions"]); e.Failed()) return e;
    }
    if (root.contains("output")) return ReadOutput(root["output"]);
    return {};
  }

 private:
  struct Pending {
    host::BaseObject* object;
    const json* parameters;
    std::string where;
  };

  AppError ReadDocument(const json& node) {
    const std::string where = origin_ + ".document";
    if (AppError e = CheckKeys(node, {"fps", "first_frame", "last_frame", "frame"}, where); e.Failed()) return e;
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
    host::BaseDocument& document = *scene_.document;
    document.SetFps(fps);
    document.SetMinTime(host::BaseTime::FromFrame(first, fps));
    document.SetMaxTime(host::BaseTime::FromFrame(last, fps));
    document.SetTime(host::BaseTime::FromFrame(frame, fps));
    return {};
  }

  AppError MakeObject(const json& node, const std::string& where, std::unique_ptr<host::BaseObject>& out) {
    if (!node.contains("type")) return Fail(kExitScene, where + ": an object needs a \"type\"");
    const json& type = node["type"];
    if (type.is_number_integer()) {
      const auto id = type.get<std::int64_t>();
      if (id >= INT32_MIN && id <= INT32_MAX) out = host::AllocObject(static_cast<std::int32_t>(id));
      if (!out) return Fail(kExitScene, where + ".type: no object plug-in has the id " + type.dump());
    } else if (type.is_string()) {
      const std::string name = type.get<std::string>();
      for (const HostType& h : kHostTypes) {
        if (name == h.name) return MakeHostObject(node, h.id, where, out);
      }
      out = host::AllocObjectByName(name);
      if (!out) {
        std::vector<std::string> known;
        for (const HostType& h : kHostTypes) known.push_back(h.name);
        for (const host::PluginRecord& p : host::RegisteredPlugins()) {
          if (p.type == host::HOST_PLUGIN_TYPE_OBJECT) known.push_back(p.name);
        }
        return Fail(kExitScene,
                    where + ".type: unknown object type '" + name + "' (nearest: " + NearestNames(name, known) + ")");
      }
    } else {
      return Fail(kExitScene, where + ".type: needs a type name or a plug-in id, not " + type.dump());
    }
    if (node.contains("geometry") || node.contains("points")) {
      return Fail(kExitScene, where + ": only \"Polygon\" objects take \"geometry\" and \"Spline\" objects \"points\"");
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
        if (!ReadVector(p, v)) return Fail(kExitScene, where + ".points: " + p.dump() + " is not [x, y, z]");
        points.push_back(v);
      }
      const bool closed = node.contains("closed") && node["closed"].is_boolean() && node["closed"].get<bool>();
      out = MakeSpline(points, closed);
      return {};
    }
    out = std::make_unique<host::BaseObject>(type);
    return {};
  }

  AppError MakePolygonObject(const json& node, const std::string& where, std::unique_ptr<host::BaseObject>& out) {
    const std::string at = where + ".geometry";
    if (!node.contains("geometry")) return Fail(kExitScene, where + ": a \"Polygon\" needs \"geometry\"");
    const json& geometry = node["geometry"];
    if (AppError e = CheckKeys(geometry, {"grid", "obj"}, at); e.Failed()) return e;
    if (geometry.contains("obj")) {
      if (!geometry["obj"].is_string()) return Fail(kExitScene, at + ".obj: needs a file name");
      const std::filesystem::path file = std::filesystem::path(folder_) / geometry["obj"].get<std::string>();
      AppError error;
      out = ReadObjMesh(file.string(), error);
      return error;
    }
    if (!geometry.contains("grid")) return Fail(kExitScene, at + ": needs \"grid\" or \"obj\"");
    const json& grid = geometry["grid"];
    if (AppError e = CheckKeys(grid, {"size", "segments"}, at + ".grid"); e.Failed()) return e;
    const json size = grid.value("size", json::array({400.0, 400.0}));
    const json segments = grid.value("segments", json::array({10, 10}));
    if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number() || !segments.is_array() ||
        segments.size() != 2 || !segments[0].is_number_integer() || !segments[1].is_number_integer()) {
      return Fail(kExitScene, at + ".grid: needs \"size\": [width, depth] and \"segments\": [columns, rows]");
    }
    const std::int64_t columns = segments[0].get<std::int64_t>();
    const std::int64_t rows = segments[1].get<std::int64_t>();
    constexpr std::int64_t kMaxSegments = 4096;
    if (columns < 1 || rows < 1 || columns > kMaxSegments || rows > kMaxSegments) {
      return Fail(kExitScene, at + ".grid.segments: each count must be 1 .. " + std::to_string(kMaxSegments));
    }
    out = MakeGrid(size[0].get<double>(), size[1].get<double>(), static_cast<std::int32_t>(columns),
                   static_cast<std::int32_t>(rows));
    if (!out) return Fail(kExitScene, at + ".grid.size: width and depth must be positive");
    return {};
  }

  AppError PlaceObject(const json& node, host::BaseObject& object, const std::string& where) {
    host::Vector position;
    host::Vector rotation;
    host::Vector scale{1.0, 1.0, 1.0};
    for (auto [key, out] : {std::pair{"position", &position}, {"rotation", &rotation}, {"scale", &scale}}) {
      if (node.contains(key) && !ReadVector(node[key], *out)) {
        return Fail(kExitScene, where + "." + key + ": needs three numbers [x, y, z]");
      }
    }
    constexpr double kRadians = std::numbers::pi / 180.0;
    host::Matrix m =
        host::RotZ(rotation.z * kRadians) * host::RotY(rotation.y * kRadians) * host::RotX(rotation.x * kRadians);
    m.xAxis *= scale.x;
    m.yAxis *= scale.y;
    m.zAxis *= scale.z;
    m.offset = position;
    object.SetMl(m);
    return {};
  }

  AppError CreateObject(const json& node, host::BaseObject* parent, const std::string& where) {
    if (AppError e = CheckKeys(node,
                               {"type", "name", "enabled", "position", "rotation", "scale", "parameters", "children",
                                "geometry", "points", "closed"},
                               where);
        e.Failed()) {
      return e;
    }
    std::unique_ptr<host::BaseObject> made;
    if (AppError e = MakeObject(node, where, made); e.Failed()) return e;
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
    if (!name.empty() && !scene_.objectsByName.emplace(name, made.get()).second) {
      return Fail(kExitScene, where + ".name: another object is already named '" + name + "'");
    }
    host::BaseObject* object =
        parent != nullptr ? parent->InsertUnder(std::move(made)) : scene_.document->InsertObject(std::move(made));
    if (node.contains("parameters")) pending_.push_back({object, &node["parameters"], where});
    if (node.contains("children")) {
      const json& children = node["children"];
      if (!children.is_array()) return Fail(kExitScene, where + ".children: expected a list [...]");
      for (std::size_t i = children.size(); i-- > 0;) {
        if (AppError e = CreateObject(children[i], object, where + ".children[" + std::to_string(i) + "]");
            e.Failed()) {
          return e;
        }
      }
    }
    return {};
  }

  AppError ReadActions(const json& actions) {
    if (!actions.is_array()) return Fail(kExitScene, origin_ + ".actions: expected a list [...]");
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const std::string where = origin_ + ".actions[" + std::to_string(i) + "]";
      const json& node = actions[i];
      if (AppError e = CheckKeys(node, {"press", "object", "evaluate", "undo", "command", "set"}, where); e.Failed()) {
        return e;
      }
      SceneAction action;
      action.where = where;
      if (node.contains("command")) {
        if (AppError e = ReadCommandAction(node, where, action); e.Failed()) return e;
      } else if (node.contains("press")) {
        if (AppError e = ReadPress(node, where, action); e.Failed()) return e;
      } else if (node.contains("evaluate")) {
        action.kind = SceneAction::Kind::kEvaluate;
        if (AppError e = ReadInt(node, "evaluate", action.frame, where); e.Failed()) return e;
      } else if (node.contains("undo")) {
        action.kind = SceneAction::Kind::kUndo;
        if (AppError e = ReadInt(node, "undo", action.undoSteps, where); e.Failed()) return e;
        if (action.undoSteps < 1) return Fail(kExitScene, where + ".undo: needs the number of steps, at least 1");
      } else {
        return Fail(kExitScene, where +
                                    ": an action is {\"press\": BUTTON, \"object\": NAME}, {\"evaluate\": FRAME}, "
                                    "{\"undo\": STEPS} or {\"command\": COMMAND, \"set\": {...}, \"press\": GADGET}");
      }
      scene_.actions.push_back(action);
    }
    return {};
  }

  AppError ReadPress(const json& node, const std::string& where, SceneAction& action) {
    if (!node.contains("object") || !node["object"].is_string()) {
      return Fail(kExitScene, where + ": a button press needs the \"object\" it is pressed on");
    }
    const std::string name = node["object"].get<std::string>();
    const auto it = scene_.objectsByName.find(name);
    if (it == scene_.objectsByName.end()) {
      std::vector<std::string> known;
      for (const auto& [n, o] : scene_.objectsByName) known.push_back(n);
      return Fail(kExitScene, where + ".object: no object is named '" + name + "'" +
                                  (known.empty() ? "" : " (nearest: " + NearestNames(name, known) + ")"));
    }
    host::Description description;
    if (!host::GetObjectDescription(*it->second, description)) {
      return Fail(kExitScene, where + ".object: '" + name + "' has no buttons");
    }
    AppError error;
    const host::DescEntry* entry = FindSceneParameter(description, node["press"], where + ".press", error);
    if (entry == nullptr) return error;
    if (entry->type != host::DescType::Button && entry->type != host::DescType::BitmapButton) {
      return Fail(kExitScene, where + ".press: " + node["press"].dump() + " is a parameter, not a button");
    }
    action.kind = SceneAction::Kind::kPressButton;
    action.object = it->second;
    action.buttonId = entry->id.id;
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
    const FrameRange range{frames[0].get<std::int32_t>(), frames[1].get<std::int32_t>()};
    constexpr std::int32_t kMaxFrames = 100000;
    if (range.last < range.first || std::int64_t{range.last} - range.first >= kMaxFrames) {
      return Fail(kExitScene,
                  where + ".frames: needs first <= last and at most " + std::to_string(kMaxFrames) + " frames");
    }
    scene_.outputFrames = range;
    return {};
  }

  std::string origin_;
  std::string folder_;
  Scene& scene_;
  std::vector<Pending> pending_;
};

}  // namespace

AppError LoadSceneText(const std::string& text, const std::string& origin, const std::string& folder, Scene& scene) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    std::string reason = e.what();
    const std::size_t colon = reason.rfind(": ");
    if (colon != std::string::npos) reason = reason.substr(colon + 2);
    return Fail(kExitScene,
                origin + ": malformed JSON at " + LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + reason);
  }
  return SceneBuilder(origin, folder, scene).Build(root);
}

AppError LoadSceneFile(const std::string& path, Scene& scene) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(kExitInput, "cannot read the scene file '" + path + "'");
  std::ostringstream text;
  text << in.rdbuf();
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return LoadSceneText(text.str(), path, folder.empty() ? "." : folder, scene);
}

AppError MakeDefaultScene(Scene& scene) {
  std::unique_ptr<host::BaseObject> tree = host::AllocObject(kTreePluginId);
  if (!tree) {
    return Fail(kExitRuntime, "cannot create the default tree (plug-in " + std::to_string(kTreePluginId) +
                                  "): is the verdanix module in the plug-in folder?");
  }
  tree->SetName(DefaultName(*tree));
  scene.objectsByName.emplace(tree->GetName(), tree.get());
  scene.document->InsertObject(std::move(tree));
  return {};
}

}  // namespace vxhost
