// Writing an object's parameters from a scene file, checked against the object's description.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app_error.h"
#include "host/description.h"
#include "host/objects.h"

namespace vxhost {

// The description entry a scene names by description name, by the label the entry shows (a preset
// button's "Oak") or by id (as a number or decimal text); nullptr with `error` set (the nearest names
// suggested) when there is none. `where` prefixes messages.
const host::DescEntry* FindSceneParameter(const host::Description& description, const nlohmann::json& key,
                                          const std::string& where, AppError& error);

// The label the attribute editor shows for `entry`, or "" when it shows its name.
std::string DescLabel(const host::DescEntry& entry);

// Writes every entry of `parameters` (an object of name -> value) into `object` through its set-parameter
// operation. Links and lists name objects in `objectsByName`. The object's description is read into
// `description`, emptied first: a caller setting the parameters of many objects hands the same one to
// every call, so that its storage is reused.
AppError ApplySceneParameters(host::BaseObject& object, const nlohmann::json& parameters,
                              const std::map<std::string, host::BaseObject*>& objectsByName, const std::string& where,
                              host::Description& description);

}  // namespace vxhost
