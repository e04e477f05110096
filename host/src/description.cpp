/*
 * Holds parameter descriptions, reads them from text files and registers them by name. Entries
 * stay in declaration order, while positions_ maps ids to their places, sorted by id for binary
 * search. ReadDescriptionFile builds an entry from each line and passes it to AddEntry, which
 * checks the id and the parent. RegisterDescriptionResource stores a copy in a shared map, and
 * LoadResource copies it out again.
 */
#include "host/description.h"

#include <algorithm>

#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace host {
namespace {

struct TypeName {
  DescType type;
  const char* name;
};

// Read in both directions, by ParseType and DescTypeName: a type missing here cannot be used in a
// file and is shown as "?".
constexpr TypeName kTypeNames[] = {
    {DescType::Bool, "bool"},
    {DescType::Int32, "int32"},
    {DescType::Float, "float"},
    {DescType::AnimatedFloat, "float-animated"},
    {DescType::Vector, "vector"},
    {DescType::Spline, "spline"},
    {DescType::Link, "link"},
    {DescType::InExclude, "inexclude"},
    {DescType::Cycle, "cycle"},
    {DescType::Button, "button"},
    {DescType::BitmapButton, "bitmap-button"},
    {DescType::Group, "group"},
};

bool ParseType(const std::string& text, DescType& type) {
  for (const TypeName& t : kTypeNames) {
    if (text == t.name) {
      type = t.type;
      return true;
    }
  }
  return false;
}

// The whole text must be one decimal number in range: "12a", "+5" and an empty text fail. The
// value may be overwritten even then, as "12a" leaves 12 in it.
bool ParseInt(const std::string& text, std::int32_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

// "<id>[:<NAME>],...": the cycle's entry ids, and their names where given.
bool ParseCycleEntries(const std::string& text, DescEntry& entry) {
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    const std::size_t colon = item.find(':');
    std::int32_t v = 0;
    // Without a colon, substr takes the whole item. "0:OFF,1" gives the ids 0 and 1 with the names
    // "OFF" and "".
    if (!ParseInt(item.substr(0, colon), v)) return false;
    const std::string name = colon == std::string::npos ? std::string() : item.substr(colon + 1);
    if (colon != std::string::npos && name.empty()) return false;
    // Both lists grow together, so the same index gives an entry's id and its name.
    entry.cycleEntries.push_back(v);
    entry.cycleNames.push_back(name);
  }
  return !entry.cycleEntries.empty();
}

// The units a number may be declared in: lengths in the host's centimetres, angles in degrees or radians.
constexpr std::string_view kUnits[] = {"cm", "degrees", "radians"};

// Applies one key=value token to `entry`; false when the key is unknown or the value malformed.
bool ApplyKey(const std::string& token, DescEntry& entry) {
  const std::size_t eq = token.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  const std::string key = token.substr(0, eq);
  const std::string value = token.substr(eq + 1);
  if (key == "parent") return ParseInt(value, entry.parent);
  if (key == "columns") return ParseInt(value, entry.columns);
  if (key == "entries") return ParseCycleEntries(value, entry);
  if (key == "unit") {
    entry.unit = value;
    // The unit is already stored when it is refused; the caller gives up on the entry, so it goes
    // no further.
    return std::find(std::begin(kUnits), std::end(kUnits), value) != std::end(kUnits);
  }
  if (key == "default")
    entry.defaultValue = value;
  else if (key == "min")
    entry.min = value;
  else if (key == "max")
    entry.max = value;
  else
    return false;
  // Defaults and limits stay as text and are not checked to be numbers here; only an empty value
  // such as "min=" is refused.
  return !value.empty();
}

std::mutex gMutex;
std::map<std::string, Description> gResources;

}  // namespace

const char* DescTypeName(DescType type) {
  for (const TypeName& t : kTypeNames) {
    if (t.type == type) return t.name;
  }
  return "?";
}

// Replaces the whole description, name included; an unknown name leaves it as it was.
bool Description::LoadResource(const std::string& name) {
  const Description* resource = FindDescriptionResource(name);
  if (resource == nullptr) return false;
  *this = *resource;
  return true;
}

void Description::Clear() {
  name_.clear();
  entries_.clear();
  positions_.clear();
}

bool Description::AddParameter(const DescId& id, DescType type, const BaseContainer& settings,
                               std::int32_t parentGroup, const std::string& name) {
  DescEntry entry;
  entry.id = id;
  entry.name = name;
  entry.type = type;
  entry.parent = parentGroup;
  entry.settings = settings;
  return AddEntry(std::move(entry));
}

bool Description::AddEntry(DescEntry entry) {
  const auto at = FirstPositionFrom(entry.id.id);
  if (at != positions_.end() && at->first == entry.id.id) return false;
  // 0 means no parent. Other parents must already be present as a group, which also stops an entry
  // from naming itself.
  if (entry.parent != 0) {
    const DescEntry* parent = Find(entry.parent);
    if (parent == nullptr || parent->type != DescType::Group) return false;
  }
  // The size is the index the entry is about to take, so this comes before push_back. Adding id 30
  // and then id 10 gives the positions {10, 1}, {30, 0}.
  positions_.insert(at, {entry.id.id, entries_.size()});
  entries_.push_back(std::move(entry));
  return true;
}

Description::Positions::const_iterator Description::FirstPositionFrom(std::int32_t id) const {
  return std::lower_bound(positions_.begin(), positions_.end(), id,
                          [](const auto& position, std::int32_t wanted) { return position.first < wanted; });
}

// The number of entries stands for "not found", which is why callers compare the result with
// entries_.size().
std::size_t Description::PositionOf(std::int32_t id) const {
  const auto at = FirstPositionFrom(id);
  return at != positions_.end() && at->first == id ? at->second : entries_.size();
}

const DescEntry* Description::Find(std::int32_t id) const {
  const std::size_t at = PositionOf(id);
  return at < entries_.size() ? &entries_[at] : nullptr;
}

BaseContainer* Description::GetSettings(std::int32_t id) {
  const std::size_t at = PositionOf(id);
  return at < entries_.size() ? &entries_[at].settings : nullptr;
}

// An entry counts as hidden when it or a group above it has HOST_DESC_HIDE set; an unknown id is
// not hidden.
bool Description::IsHidden(std::int32_t id) const {
  // Parents are declared before their children, so the walk up ends.
  for (const DescEntry* e = Find(id); e != nullptr; e = e->parent != 0 ? Find(e->parent) : nullptr) {
    if (e->settings.GetBool(HOST_DESC_HIDE)) return true;
  }
  return false;
}

bool ReadDescriptionFile(const std::string& path, Description& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  // Filled separately and moved to out at the end, so a file that fails halfway leaves out
  // untouched.
  Description read;
  bool named = false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Returns false so that a check can report and leave in one statement. The number counts blank
    // and comment lines too, to match an editor.
    const auto fail = [&](const std::string& reason) {
      error = path + ":" + std::to_string(number) + ": " + reason;
      return false;
    };
    std::istringstream tokens(line);
    std::string first;
    // Only a # that starts the first word makes a comment; further along, it is read as part of a
    // token.
    if (!(tokens >> first) || first[0] == '#') continue;
    if (!named) {
      std::string name;
      if (first != "description" || !(tokens >> name)) return fail("expected \"description <name>\"");
      read = Description(name);
      named = true;
      continue;
    }
    // A line such as "100 SIZE float min=0 unit=cm" gives the id, the name and the type, then
    // settings in free order. Tokens end at white space, so a value cannot contain a space.
    DescEntry entry;
    std::string typeText;
    if (!ParseInt(first, entry.id.id) || !(tokens >> entry.name >> typeText))
      return fail("expected <id> <NAME> <type>");
    if (!ParseType(typeText, entry.type)) return fail("unknown type \"" + typeText + "\"");
    for (std::string token; tokens >> token;) {
      if (!ApplyKey(token, entry)) return fail("bad setting \"" + token + "\"");
    }
    // A group has to stand above the entries that name it as their parent.
    if (!read.AddEntry(std::move(entry))) return fail("duplicate id or unknown parent group");
  }
  if (!named) {
    error = path + ": no \"description <name>\" line";
    return false;
  }
  out = std::move(read);
  return true;
}

void RegisterDescriptionResource(const Description& description) {
  std::lock_guard lock(gMutex);
  // Registering a name again replaces the earlier description.
  gResources[description.Name()] = description;
}

// The pointer refers to the stored description itself, so it ends with ResetDescriptionResources,
// and registering the name again changes what it shows.
const Description* FindDescriptionResource(const std::string& name) {
  std::lock_guard lock(gMutex);
  auto it = gResources.find(name);
  return it == gResources.end() ? nullptr : &it->second;
}

void ResetDescriptionResources() {
  std::lock_guard lock(gMutex);
  gResources.clear();
}

}  // namespace host
