// Descriptions: the parameters an object shows in the attribute editor, with their types, groups and
// settings. Modules ship them as description resources; the host keeps every loaded resource by name and
// an object's description operation loads its own and may add to it.
//
// Resource file format (one file per resource, res/description/<name>.res, UTF-8 text):
//   - '#' starts a comment line; blank lines are skipped.
//   - The first other line is "description <name>".
//   - Every further line declares one parameter or group, in display order:
//       <id> <NAME> <type> [key=value ...]
//     type: bool, int32, float, float-animated, vector, spline, link, inexclude, cycle, button,
//           bitmap-button or group.
//     keys: parent=<group id> (default 0, the top level; the group must be declared before),
//           default=<value> (a vector as x,y,z; a spline default is the text "set"),
//           min=<number>, max=<number>, entries=<id>,<id>,... (the entry ids of a cycle, each
//           optionally named: <id>:<NAME>),
//           columns=<n> (a group's columns),
//           unit=cm|degrees|radians (what a number measures: a length in the host's centimetres, an
//           angle; numbers without one are counts, factors or fractions).
//   Ids are unique within a resource.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/container.h"

namespace host {

// A parameter's description id: one level, the parameter id, with an optional data type.
struct DescId {
  std::int32_t id = 0;
  std::int32_t dataType = 0;
  std::int32_t creator = 0;
  bool operator==(const DescId&) const = default;
};

enum class DescType : std::uint8_t {
  Bool,
  Int32,
  Float,
  AnimatedFloat,
  Vector,
  Spline,
  Link,
  InExclude,
  Cycle,
  Button,
  BitmapButton,
  Group,
};

const char* DescTypeName(DescType type);

// Keys of a parameter's settings: the label the attribute editor shows for it (a string; an entry
// without one shows its name), and whether the parameter (or the group and all it holds) is hidden.
constexpr std::int32_t HOST_DESC_NAME = 1;
constexpr std::int32_t HOST_DESC_HIDE = 15;
// Data types in a description id: a button, a float parameter.
constexpr std::int32_t HOST_DTYPE_BUTTON = 8;
constexpr std::int32_t HOST_DTYPE_REAL = 19;

// Flags of the description operation: the object's description is loaded.
constexpr std::int32_t HOST_DESC_FLAG_LOADED = 1 << 2;

struct DescEntry {
  DescId id;
  std::string name;
  DescType type = DescType::Float;
  std::int32_t parent = 0;   // group id, 0 for the top level
  std::string defaultValue;  // as declared, "" when none
  std::string min;
  std::string max;
  std::vector<std::int32_t> cycleEntries;
  std::vector<std::string> cycleNames;  // one per entry, "" where the resource names none
  std::int32_t columns = 0;
  std::string unit;        // "cm", "degrees", "radians", or "" for a number without one
  BaseContainer settings;  // the gadget's settings, HOST_DESC_HIDE among them
};

class Description {
 public:
  Description() = default;
  explicit Description(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const std::vector<DescEntry>& Entries() const { return entries_; }

  // Replaces this description by the registered resource `name`; false (unchanged) when there is none.
  bool LoadResource(const std::string& name);
  // Empties the description, name and all, keeping its storage: a caller that reads the descriptions of
  // many objects one after the other reads each into the storage of the one before (a tree's description
  // is hundreds of entries, and taking their storage afresh for every object costs more than filling it).
  void Clear();
  // Adds a parameter at the end under `parentGroup` (0: top level). Refused (false) when the id is
  // already present or the parent is not a group of this description.
  bool AddParameter(const DescId& id, DescType type, const BaseContainer& settings, std::int32_t parentGroup,
                    const std::string& name = {});
  // The same for a complete entry (its parent is entry.parent).
  bool AddEntry(DescEntry entry);

  const DescEntry* Find(std::int32_t id) const;
  // The settings of parameter or group `id`, or nullptr when the description has no such entry.
  BaseContainer* GetSettings(std::int32_t id);
  // True when `id` or one of the groups holding it is hidden.
  bool IsHidden(std::int32_t id) const;

 private:
  // Each entry's id and place in entries_.
  using Positions = std::vector<std::pair<std::int32_t, std::size_t>>;

  // The first of positions_ whose id is `id` or greater.
  Positions::const_iterator FirstPositionFrom(std::int32_t id) const;
  // The entry of `id` in entries_, or entries_.size().
  std::size_t PositionOf(std::int32_t id) const;

  std::string name_;
  std::vector<DescEntry> entries_;
  // Each entry's place in entries_, by id: an object's description is looked up by id for every
  // parameter it adds or sets, and copied for every object (one block to copy, unlike a hash table).
  Positions positions_;
};

// Reads one resource file; false with `error` set ("<file>:<line>: <reason>") when it is malformed.
bool ReadDescriptionFile(const std::string& path, Description& out, std::string& error);
// The host's registry of description resources, by name. Registering a name again replaces it.
void RegisterDescriptionResource(const Description& description);
const Description* FindDescriptionResource(const std::string& name);
void ResetDescriptionResources();

}  // namespace host
