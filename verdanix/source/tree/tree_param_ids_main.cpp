// Writes the tree generator's id constants, one per row of its parameter tables, as a header:
// vx_tree_param_ids <header>. The code names a setting by these constants; its row is the one place its
// id and name are written.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/repeated_ids.h"
#include "tree/tree_param_table.h"

namespace {

// A per-level row's name is TREE_LEVEL<level>_<family>.
constexpr std::string_view kLevelPrefix = "TREE_LEVEL";

struct LevelFamily {
  std::string_view family;
  std::vector<std::string_view> members;  // by level - 1; empty where the family has none
};

// The families in the order of their first row, each member's name under its level; nothing when a row's
// name does not follow the pattern.
std::optional<std::vector<LevelFamily>> LevelFamilies(std::span<const verdanix::TreeParam> rows) {
  constexpr std::size_t kLevelAt = kLevelPrefix.size();
  std::vector<LevelFamily> families;
  for (const verdanix::TreeParam& row : rows) {
    const std::string_view name = row.name;
    if (!name.starts_with(kLevelPrefix) || name.size() < kLevelAt + 3 || name[kLevelAt] < '1' ||
        name[kLevelAt] > '9' || name[kLevelAt + 1] != '_') {
      return std::nullopt;
    }
    const auto level = static_cast<std::size_t>(name[kLevelAt] - '0');
    const std::string_view family = name.substr(kLevelAt + 2);
    if (families.empty() || families.back().family != family) families.push_back({family, {}});
    std::vector<std::string_view>& members = families.back().members;
    if (members.size() < level) members.resize(level);
    members[level - 1] = name;
  }
  return families;
}

// The per-level ids as one table by family and level, so that a level setting is written once: its row;
// nothing when a row's name does not follow the pattern.
std::optional<std::string> LevelTable(std::span<const verdanix::TreeParam> rows) {
  std::optional<std::vector<LevelFamily>> families = LevelFamilies(rows);
  if (!families) return std::nullopt;
  std::string text;
  std::size_t levels = 0;
  for (const LevelFamily& family : *families) levels = std::max(levels, family.members.size());
  text += "// The same ids by family (in the table's order) and level 1 to " + std::to_string(levels) +
          "; 0 where a family has no member.\n";
  text += "inline constexpr std::int32_t kTreeLevelParamIds[][" + std::to_string(levels) + "] = {\n";
  for (LevelFamily& family : *families) {
    family.members.resize(levels);
    text += "    {";
    for (std::size_t level = 0; level < levels; ++level) {
      if (level > 0) text += ", ";
      text += family.members[level].empty() ? std::string("0") : std::string(family.members[level]);
    }
    text += "},\n";
  }
  text += "};\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::string> levelTable = LevelTable(verdanix::TreeLevelParams());
  if (!levelTable) {
    std::fprintf(stderr, "vx_tree_param_ids: a per-level row is not named TREE_LEVEL<level>_<family>\n");
    return 1;
  }
  // The data version is every generator's own and is declared in shared/data_version.h.
  return descriptions::WriteIdHeader(
      argc, argv, "vx_tree_param_ids", "tree/tree_global_param_table.cpp and tree_level_param_table.cpp: edit those",
      {descriptions::NamedIds(verdanix::TreeGlobalParams()), descriptions::NamedIds(verdanix::TreeLevelParams())},
      {descriptions::IdBlock("Settings of the whole tree, by id.", verdanix::TreeGlobalParams(), "TREE_"),
       descriptions::IdBlock("Per-level settings: one family per role, one id per branch level 1 to 7.",
                             verdanix::TreeLevelParams(), "TREE_"),
       *levelTable});
}
