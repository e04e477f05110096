// Writes the tree generator's id constants, one per row of its parameter tables, as a header:
// vx_tree_param_ids <header>. The code names a setting by these constants; its row is the one place its
// id and name are written.
#include <cstddef>
#include <cstdio>
#include <fstream>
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

// The families in the order of their first row, each member under its level; false for a row whose name
// does not follow the pattern.
bool GroupLevelFamilies(std::span<const verdanix::TreeParam> rows, std::vector<LevelFamily>& r_families,
                        std::size_t& r_levels) {
  r_levels = 0;
  for (const verdanix::TreeParam& row : rows) {
    const std::string_view name = row.name;
    const std::size_t levelAt = kLevelPrefix.size();
    if (!name.starts_with(kLevelPrefix) || name.size() < levelAt + 3 || name[levelAt] < '1' ||
        name[levelAt] > '9' || name[levelAt + 1] != '_') {
      return false;
    }
    const auto level = static_cast<std::size_t>(name[levelAt] - '0');
    const std::string_view family = name.substr(levelAt + 2);
    if (r_families.empty() || r_families.back().family != family) r_families.push_back({family, {}});
    std::vector<std::string_view>& members = r_families.back().members;
    if (members.size() < level) members.resize(level);
    members[level - 1] = name;
    if (level > r_levels) r_levels = level;
  }
  return true;
}

// The per-level ids as one table by family and level, so that a level setting is written once: its row.
bool AppendLevelTable(std::string& r_text, std::span<const verdanix::TreeParam> rows) {
  std::vector<LevelFamily> families;
  std::size_t levels = 0;
  if (!GroupLevelFamilies(rows, families, levels)) return false;
  r_text += "\n// The same ids by family (in the table's order) and level 1 to " + std::to_string(levels) +
            "; 0 where a family has no member.\n";
  r_text += "inline constexpr std::int32_t kTreeLevelParamIds[][" + std::to_string(levels) + "] = {\n";
  for (LevelFamily& family : families) {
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
