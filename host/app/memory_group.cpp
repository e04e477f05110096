#include "memory_group.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// The files of one kind of memory group.
struct MemoryFiles {
  const char* limit;
  const char* usage;
  // The keys of `memory.stat` that count the group's file cache (v1's own keys count its group alone;
  // those with "total_" count the groups below it too, as its usage does).
  const char* activeFile;
  const char* inactiveFile;
};

constexpr MemoryFiles kVersion2Files{"memory.max", "memory.current", "active_file", "inactive_file"};
constexpr MemoryFiles kVersion1Files{"memory.limit_in_bytes", "memory.usage_in_bytes", "total_active_file",
                                     "total_inactive_file"};

// Where a hierarchy of groups is mounted: the folder, and the group that folder shows.
struct GroupMount {
  fs::path folder;
  std::string root;
};

std::string FileText(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A path of mountinfo, its space, tab, newline and backslash written as octal escapes ("\040").
std::string Unescaped(const std::string& text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    int code = 0;
    if (text[at] == '\\' && at + 3 < text.size()) {
      const auto [end, error] = std::from_chars(text.data() + at + 1, text.data() + at + 4, code, 8);
      if (error == std::errc{} && end == text.data() + at + 4) {
        out += static_cast<char>(code);
        at += 3;
        continue;
      }
    }
    out += text[at];
  }
  return out;
}

bool ListHas(const std::string& list, std::string_view item) {
  std::istringstream in(list);
  for (std::string entry; std::getline(in, entry, ',');) {
    if (entry == item) return true;
  }
  return false;
}

// The mount of the memory hierarchy of cgroup v2 (`version2`) or v1 in the text of /proc/self/mountinfo.
std::optional<GroupMount> MemoryMount(const std::string& mountInfo, bool version2, const fs::path& system) {
  std::istringstream lines(mountInfo);
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> words = Words(line);
    const auto separator = std::find(words.begin(), words.end(), "-");
    if (words.size() < 5 || words.end() - separator < 4) continue;
    const std::string& type = separator[1];
    const bool fits = version2 ? type == "cgroup2" : type == "cgroup" && ListHas(separator[3], "memory");
    if (fits) return GroupMount{system / fs::path(Unescaped(words[4])).relative_path(), Unescaped(words[3])};
  }
  return std::nullopt;
}

// The folder of the group at `group` (as /proc/self/cgroup names it) below `mount`. A group outside what
// the mount shows (a namespace's view from elsewhere) is taken to be the mount's own.
fs::path GroupFolder(const GroupMount& mount, const std::string& group) {
  std::string below;
  if (mount.root == "/") {
    below = group;
  } else if (group.starts_with(mount.root) && (group.size() == mount.root.size() || group[mount.root.size()] == '/')) {
    below = group.substr(mount.root.size());
  }
  const fs::path relative = fs::path(below).lexically_normal().relative_path();
  if (relative.empty() || *relative.begin() == "..") return mount.folder;
  return mount.folder / relative;
}

// A whole number of bytes filling `text` up to its line end; nullopt for "max" and what is no number.
std::optional<std::uint64_t> BytesIn(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  std::uint64_t bytes = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bytes);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return bytes;
}

// The value of `key` in the text of a memory.stat file ("key value" lines), or 0.
std::uint64_t StatValue(const std::string& stat, std::string_view key) {
  std::istringstream lines(stat);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() > key.size() && line.starts_with(key) && line[key.size()] == ' ') {
      return BytesIn(std::string_view(line).substr(key.size() + 1)).value_or(0);
    }
  }
  return 0;
}

// What the group at `folder` leaves the process; nullopt when it has no limit.
std::optional<std::uint64_t> RoomInGroup(const fs::path& folder, const MemoryFiles& files, std::uint64_t own) {
  const std::optional<std::uint64_t> limit = BytesIn(FileText(folder / files.limit));
  if (!limit || *limit >= kNoMemoryLimitFrom) return std::nullopt;
  const std::uint64_t usage = BytesIn(FileText(folder / files.usage)).value_or(0);
  const std::string stat = FileText(folder / "memory.stat");
  const std::uint64_t fileCache = StatValue(stat, files.activeFile) + StatValue(stat, files.inactiveFile);
  const std::uint64_t reclaimable = fileCache + own;
  const std::uint64_t others = usage > reclaimable ? usage - reclaimable : 0;
  return *limit > others ? *limit - others : 0;
}

std::optional<std::uint64_t> Less(std::optional<std::uint64_t> a, std::optional<std::uint64_t> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

// The least room over the group at `group` of the hierarchy mounted at `mount` and the groups above it.
std::optional<std::uint64_t> RoomOverParents(const GroupMount& mount, const std::string& group,
                                             const MemoryFiles& files, std::uint64_t own) {
  std::optional<std::uint64_t> least;
  for (fs::path folder = GroupFolder(mount, group);; folder = folder.parent_path()) {
    least = Less(least, RoomInGroup(folder, files, own));
    if (folder == mount.folder || !folder.has_relative_path() || folder.parent_path() == folder) return least;
  }
}

}  // namespace

std::optional<std::uint64_t> MemoryGroupRoom(const fs::path& system, std::uint64_t ownAnonymousBytes) {
  const std::string mountInfo = FileText(system / "proc/self/mountinfo");
  std::istringstream groups(FileText(system / "proc/self/cgroup"));
  std::optional<std::uint64_t> least;
  // Lines "0::/path" (cgroup v2) or "4:memory:/path" (v1).
  for (std::string line; std::getline(groups, line);) {
    const std::size_t first = line.find(':');
    const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const bool version2 = controllers.empty();
    if (!version2 && !ListHas(controllers, "memory")) continue;
    const std::optional<GroupMount> mount = MemoryMount(mountInfo, version2, system);
    if (!mount) continue;
    least = Less(least, RoomOverParents(*mount, line.substr(second + 1), version2 ? kVersion2Files : kVersion1Files,
                                        ownAnonymousBytes));
  }
  return least;
}

}  // namespace vxhost
