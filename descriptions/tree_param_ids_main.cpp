// Writes the tree generator's id constants, one per row of its parameter tables, as a header:
// vx_tree_param_ids <header>. The code names a setting by these constants; its row is the one place its
// id and name are written.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tree/tree_param_table.h"

namespace {

void AppendConstants(std::string& r_text, std::span<const verdanix::TreeParam> rows) {
  for (const verdanix::TreeParam& row : rows) {
    // The data version is every generator's own and is declared in shared/data_version.h.
    if (!row.name.starts_with("TREE_")) continue;
    r_text += "inline constexpr std::int32_t " + std::string(row.name) + " = " + std::to_string(row.id) + ";\n";
  }
}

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

// The per-level ids as one table by family and level, so that a level setting is written once: its row.
bool AppendLevelTable(std::string& r_text, std::span<const verdanix::TreeParam> rows) {
  std::optional<std::vector<LevelFamily>> families = LevelFamilies(rows);
  if (!families) return false;
  std::size_t levels = 0;
  for (const LevelFamily& family : *families) levels = std::max(levels, family.members.size());
  r_text += "\n// The same ids by family (in the table's order) and level 1 to " + std::to_string(levels) +
            "; 0 where a family has no member.\n";
  r_text += "inline constexpr std::int32_t kTreeLevelParamIds[][" + std::to_string(levels) + "] = {\n";
  for (LevelFamily& family : *families) {
    family.members.resize(levels);
    r_text += "    {";
    for (std::size_t level = 0; level < levels; ++level) {
      if (level > 0) r_text += ", ";
      r_text += family.members[level].empty() ? std::string("0") : std::string(family.members[level]);
    }
    r_text += "},\n";
  }
  r_text += "};\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vx_tree_param_ids <header>\n");
    return 2;
  }
  std::string text =
      "// Made by the build from tree/tree_global_param_table.cpp and tree_level_param_table.cpp: edit those.\n"
      "#pragma once\n\n#include <cstdint>\n\nnamespace verdanix {\n\n"
      "// Settings of the whole tree, by id.\n";
  AppendConstants(text, verdanix::TreeGlobalParams());
  text += "\n// Per-level settings: one family per role, one id per branch level 1 to 7.\n";
  AppendConstants(text, verdanix::TreeLevelParams());
  if (!AppendLevelTable(text, verdanix::TreeLevelParams())) {
    std::fprintf(stderr, "vx_tree_param_ids: a per-level row is not named TREE_LEVEL<level>_<family>\n");
    return 1;
  }
  text += "\n}  // namespace verdanix\n";
  // The header is rewritten only when it changes, so an unchanged table rebuilds nothing.
  std::ifstream old(argv[1], std::ios::binary);
  const std::string previous((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  if (previous == text) return 0;
  std::ofstream file(argv[1], std::ios::binary);
  file << text;
  file.close();
  if (!file) {
    std::fprintf(stderr, "vx_tree_param_ids: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
