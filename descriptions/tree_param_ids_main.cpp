// Writes the tree generator's id constants, one per row of its parameter tables, as a header:
// vx_tree_param_ids <header>. The code names a setting by these constants; its row is the one place its
// id and name are written.
#include <cstdio>
#include <string>

#include "id_header.h"
#include "tree/tree_param_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vx_tree_param_ids <header>\n");
    return 2;
  }
  // The data version is every generator's own and is declared in shared/data_version.h.
  std::string text =
      "// Made by the build from tree/tree_global_param_table.cpp and tree_level_param_table.cpp: edit those.\n"
      "#pragma once\n\n#include <cstdint>\n\nnamespace verdanix {\n\n"
      "// Settings of the whole tree, by id.\n";
  descriptions::AppendIdConstants(text, verdanix::TreeGlobalParams(), "TREE_");
  text += "\n// Per-level settings: one family per role, one id per branch level 1 to 7.\n";
  descriptions::AppendIdConstants(text, verdanix::TreeLevelParams(), "TREE_");
  text += "\n}  // namespace verdanix\n";
  return descriptions::WriteHeaderIfChanged(argv[1], text, "vx_tree_param_ids") ? 0 : 1;
}
