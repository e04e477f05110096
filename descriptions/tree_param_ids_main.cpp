// Writes the tree generator's id constants, one per row of its parameter tables, as a header:
// vx_tree_param_ids <header>. The code names a setting by these constants; its row is the one place its
// id and name are written.
#include <cstdio>
#include <fstream>
#include <string>

#include "tree/tree_param_table.h"

namespace {

void AppendConstants(std::string& r_text, std::span<const verdanix::TreeParam> rows) {
  for (const verdanix::TreeParam& row : rows) {
    // The data version is every generator's own and is declared in shared/data_version.h.
    if (!row.name.starts_with("TREE_")) continue;
    r_text += "inline constexpr std::int32_t " + std::string(row.name) + " = " + std::to_string(row.id) + ";\n";
  }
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
