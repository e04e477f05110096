/*
 * Writes JSON values into the parameters of a host object, guided by the object's description.
 * ApplySceneParameters drives the work: for each key FindSceneParameter picks the description
 * entry, ConvertValue checks and converts the value by the entry's type, KeepStoredKind fits a
 * number to the kind already stored, and the host then sets it. Objects that links and lists refer
 * to must be in the name map before the call. The first fault ends the call, and parameters
 * written before it keep their new values.
 */
#include "scene_parameters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "host/description_limits.h"
#include "host/inexclude.h"
#include "host/param_value.h"
#include "host/plugin_objects.h"
#include "json_values.h"
#include "nearest_names.h"
#include "quoted_input.h"
#include "scene_splines.h"
#include "scene_tags.h"

namespace vxhost {
namespace {

using nlohmann::json;

// The value goes in as JSON text, so a message can tell the string "7" from the number 7.
std::string Shown(const json& value) { return ShownInput(value.dump()); }

// The declared limits, which a preset file's values meet too. A scene's number is always finite: the reader
// refuses one beyond the range of doubles.
AppError CheckLimits(const host::DescEntry& entry, double value, const std::string& where) {
  // Either end may be undeclared, and the ends themselves are allowed: with limits 0 to 100, both
  // 0 and 100 pass and 100.5 is refused.
  const host::DeclaredLimits limits = host::LimitsOf(entry);
  if ((limits.min && value < *limits.min) || (limits.max && value > *limits.max)) {
    return Fail(kExitScene, where + ": " + host::ShownNumber(value) + " is outside the limits " +
                                host::LimitsText(limits) + " of " + entry.name);
  }
  return {};
}

// `expected` completes the sentence "needs ...", so callers pass a phrase such as "a whole
// number". The result is always a failure, to be returned as it is.
AppError WrongType(const host::DescEntry& entry, const json& value, const char* expected, const std::string& where) {
  return Fail(kExitScene, where + ": " + entry.name + " is " + host::DescTypeName(entry.type) + " and needs " +
                              expected + ", not " + Shown(value));
}

// The caller must have checked that `value` is a string, since get throws on another type. `error`
// is set only when nullptr is returned.
host::BaseObject* NamedObject(const json& value, const std::map<std::string, host::BaseObject*>& objectsByName,
                              const std::string& where, AppError& error) {
  const std::string name = value.get<std::string>();
  const auto it = objectsByName.find(name);
  if (it != objectsByName.end()) return it->second;
  std::vector<std::string> known;
  for (const auto& [n, object] : objectsByName) known.push_back(n);
  error = Fail(kExitScene, where + ": no object is named " + QuotedInput(name) +
                               (known.empty() ? "" : " (nearest: " + NearestNames(name, known) + ")"));
  return nullptr;
}

// The cycle entry named by `value` ("SCATTER_MODE_POINTS"), as the description names its entries.
AppError CycleEntryByName(const host::DescEntry& entry, const json& value, const std::string& where,
                          host::ParamValue& out) {
  const std::string name = value.get<std::string>();
  std::vector<std::string> known;
  // Ids and names are parallel lists, read up to the end of the shorter one. An unnamed entry is
  // skipped without shifting the rest: with ids 3, 5 and names "", "B", the name "B" gives 5.
  for (std::size_t i = 0; i < entry.cycleEntries.size() && i < entry.cycleNames.size(); ++i) {
    if (entry.cycleNames[i].empty()) continue;
    if (entry.cycleNames[i] == name) {
      out.SetInt32(entry.cycleEntries[i]);
      return {};
    }
    known.push_back(entry.cycleNames[i]);
  }
  if (known.empty()) {
    return Fail(kExitScene, where + ": the entries of " + entry.name +
                                " have no names; it takes one of their ids, not " + Shown(value));
  }
  return Fail(kExitScene, where + ": " + Shown(value) + " is not one of the entries of " + entry.name +
                              " (nearest: " + NearestNames(name, known) + ")");
}

// The value to write, converted from JSON by the entry's declared type.
AppError ConvertValue(const host::DescEntry& entry, const json& value,
                      const std::map<std::string, host::BaseObject*>& objectsByName, const std::string& where,
                      host::ParamValue& out) {
  // Types are matched strictly, without guessing: a switch takes true but not 1, and a whole
  // number takes 7 but not "7". `out` is set only once the value has passed its checks.
  switch (entry.type) {
    case host::DescType::Bool:
      if (!value.is_boolean()) return WrongType(entry, value, "true or false", where);
      out.SetBool(value.get<bool>());
      return {};
    case host::DescType::Int32:
    case host::DescType::Cycle: {
      if (entry.type == host::DescType::Cycle && value.is_string()) return CycleEntryByName(entry, value, where, out);
      // The JSON reader keeps 7.0 as a real number, so it is refused here although its value is
      // whole.
      if (!value.is_number_integer()) return WrongType(entry, value, "a whole number", where);
      // Held in 64 bits until the range is checked, so that 2147483648 is reported instead of
      // wrapping when narrowed to 32 bits.
      std::int64_t number = 0;
      if (!WholeNumberIn(value, INT32_MIN, INT32_MAX, number)) {
        return Fail(kExitScene, where + ": " + Shown(value) + " does not fit " + entry.name + ", which needs " +
                                    WholeNumberRange(INT32_MIN, INT32_MAX));
      }
      // A cycle takes only its listed ids, even where its limits would let others through: with
      // entries 0, 1 and 4, the number 2 is refused and the message lists all three.
      if (entry.type == host::DescType::Cycle &&
          std::find(entry.cycleEntries.begin(), entry.cycleEntries.end(), number) == entry.cycleEntries.end()) {
        std::string allowed;
        for (std::int32_t e : entry.cycleEntries) allowed += (allowed.empty() ? "" : ", ") + std::to_string(e);
        return Fail(kExitScene,
                    where + ": " + Shown(value) + " is not one of the entries of " + entry.name + " (" + allowed + ")");
      }
      if (AppError e = CheckLimits(entry, double(number), where); e.Failed()) return e;
      out.SetInt32(static_cast<std::int32_t>(number));
      return {};
    }
    case host::DescType::Float:
    case host::DescType::AnimatedFloat:
      // Whole numbers pass too: 3 is stored as the real 3.0.
      if (!value.is_number()) return WrongType(entry, value, "a number", where);
      if (AppError e = CheckLimits(entry, value.get<double>(), where); e.Failed()) return e;
      out.SetFloat(value.get<double>());
      return {};
    case host::DescType::Vector:
      // The size and the kind of each element are settled before the elements are read, because
      // get<double> throws on one that is not a number.
      if (!value.is_array() || value.size() != 3 ||
          !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); })) {
        return WrongType(entry, value, "three numbers [x, y, z]", where);
      }
      out.SetVector({value[0].get<double>(), value[1].get<double>(), value[2].get<double>()});
      return {};
    case host::DescType::Link: {
      AppError error;
      // Some links point to a tag instead of an object, which is decided by the parameter's name.
      // This comes before the string test below, so the form of such a value is left to NamedTag
      // to judge.
      if (const std::optional<std::int32_t> tagType = TagTypeOfLink(entry.name)) {
        host::BaseTag* tag = NamedTag(value, *tagType, entry.name, objectsByName, where, error);
        if (tag == nullptr) return error;
        out.SetLink(tag->AsLink());
        return {};
      }
      if (!value.is_string()) return WrongType(entry, value, "the name of an object", where);
      host::BaseObject* target = NamedObject(value, objectsByName, where, error);
      if (target == nullptr) return error;
      out.SetLink(target->AsLink());
      return {};
    }
    case host::DescType::InExclude: {
      // Every element must be a string before NamedObject may read it. An empty list passes and is
      // written as an empty list.
      if (!value.is_array() || !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); })) {
        return WrongType(entry, value, "a list of object names", where);
      }
      host::InExcludeData list;
      for (const json& name : value) {
        AppError error;
        host::BaseObject* target = NamedObject(name, objectsByName, where, error);
        if (target == nullptr) return error;
        list.Append(target->AsLink());
      }
      // Written only when every name was found, so one unknown name leaves the object's present
      // list as it was.
      out.SetCustomData(list);
      return {};
    }
    case host::DescType::Button:
    case host::DescType::BitmapButton:
      return Fail(kExitScene, where + ": " + entry.name + " is a button; press it in \"actions\"");
    case host::DescType::Spline: {
      host::SplineData curve;
      if (AppError e = ReadSceneSpline(value, entry.name, where, curve); e.Failed()) return e;
      out.SetCustomData(curve);
      return {};
    }
    // Falls to the refusal after the switch, which also catches a type that has no case here.
    case host::DescType::Group: break;
  }
  return Fail(kExitScene,
              where + ": " + entry.name + " (" + host::DescTypeName(entry.type) + ") cannot be set from a scene file");
}

// A number or switch is stored in the kind the object already keeps at that place (a whole number that a
// real-valued setting starts as, a switch kept as a real), when the value is exactly that kind's: the
// object reads it the same either way, and a dump of its settings reads back to the same object.
void KeepStoredKind(const host::BaseContainer& data, std::int32_t id, host::ParamValue& r_value) {
  const host::ValueType stored = data.TypeOf(id);
  const host::ValueType given = r_value.Type();
  const auto number = [](host::ValueType t) {
    return t == host::ValueType::Bool || t == host::ValueType::Int32 || t == host::ValueType::Float;
  };
  // Only switches, whole numbers and reals are exchanged with each other; vectors, links and lists
  // keep the kind they were converted to.
  if (stored == given || !number(stored) || !number(given)) return;
  const double value = r_value.GetFloat();
  // For example, 3 becomes 3.0 where a real is stored, 3.0 becomes 3 where a whole number is
  // stored, and 1 becomes true where a switch is stored. A value that does not fit exactly, such
  // as 2.5 over a whole number or 2 over a switch, stays as given. The range test must precede the
  // cast, which is undefined for a real outside 32 bits.
  if (stored == host::ValueType::Float) {
    r_value.SetFloat(value);
  } else if (stored == host::ValueType::Int32 && value == std::trunc(value) && value >= INT32_MIN &&
             value <= INT32_MAX) {
    r_value.SetInt32(static_cast<std::int32_t>(value));
  } else if (stored == host::ValueType::Bool && (value == 0.0 || value == 1.0)) {
    r_value.SetBool(value == 1.0);
  }
}

}  // namespace

std::string DescLabel(const host::DescEntry& entry) { return entry.settings.GetString(host::HOST_DESC_NAME, ""); }

const host::DescEntry* FindSceneParameter(const host::Description& description, const json& key,
                                          const std::string& where, AppError& error) {
  // A number is turned into its text, so 10022 and "10022" take the same path.
  std::string text = key.is_string() ? key.get<std::string>() : key.dump();
  std::int32_t id = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  // Counts as an id only if the whole text is a number that fits 32 bits. "7abc" or a number too
  // large goes on to the search by name, while a valid id that is not found fails at once.
  if (ec == std::errc{} && end == text.data() + text.size()) {
    if (const host::DescEntry* entry = description.Find(id)) return entry;
    error = Fail(kExitScene, where + ": the object has no parameter with id " + text);
    return nullptr;
  }
  std::vector<std::string> known;
  // All names are tried before any label, so a label that equals another entry's name cannot take
  // its place. Both are collected in `known` for the suggestions.
  for (const host::DescEntry& entry : description.Entries()) {
    if (entry.name == text) return &entry;
    if (!entry.name.empty()) known.push_back(entry.name);
  }
  // A label ("Oak" on TREE_PRESET_OAK) where no name is the text.
  for (const host::DescEntry& entry : description.Entries()) {
    const std::string label = DescLabel(entry);
    if (!label.empty() && label == text) return &entry;
    if (!label.empty()) known.push_back(label);
  }
  error = Fail(kExitScene, where + ": unknown parameter " + QuotedInput(text) +
                               (known.empty() ? "" : " (nearest: " + NearestNames(text, known) + ")"));
  return nullptr;
}

AppError ApplySceneParameters(host::BaseObject& object, const json& parameters,
                              const std::map<std::string, host::BaseObject*>& objectsByName, const std::string& where,
                              host::Description& description) {
  if (!parameters.is_object()) return Fail(kExitScene, where + ": \"parameters\" must be an object of name: value");
  // The entries found below point into `description`, so it must not be cleared or refilled until
  // the loop is done.
  description.Clear();
  if (!host::GetObjectDescription(object, description)) {
    return Fail(kExitScene, where + ": this object type has no parameters to set");
  }
  // The JSON library keeps an object's keys sorted, so parameters are set in the order of their
  // keys, not in the order the scene file lists them.
  for (const auto& [key, value] : parameters.items()) {
    // An unknown key is named once, by the message, not again in the path to it.
    AppError error;
    const host::DescEntry* entry = FindSceneParameter(description, key, where + ".parameters", error);
    const std::string at = where + ".parameters." + key;
    if (entry == nullptr) return error;
    host::ParamValue converted;
    if (AppError e = ConvertValue(*entry, value, objectsByName, at, converted); e.Failed()) return e;
    // Looks at the object's data as it is now, including what earlier keys have changed, and so
    // has to run just before the value is set.
    KeepStoredKind(object.Data(), entry->id.id, converted);
    // The value has passed the checks against the description by now, so a refusal counts as a
    // runtime failure and not as a fault in the scene.
    if (!host::SetObjectParameter(object, entry->id, converted)) {
      return Fail(kExitRuntime, at + ": the object refused the value " + Shown(value));
    }
  }
  return {};
}

}  // namespace vxhost
