// Writes the tree generator's id constants, one per row of its parameter tables, as a header:
// vx_tree_param_ids <header>. The code names a setting by these constants; its row is the one place its
// id and name are written.
#include <string>

#include "id_header.h"
#include "tree/tree_param_table.h"

namespace {

void AppendConstants(std::string& r_text, std::span<const verdanix::TreeParam> rows) {
  for (const verdanix::TreeParam& row : rows) {
    // The data version is every generator's own and is declared in shared/data_version.h.
    if (!row.name.starts_with("TREE_")) continue;
    r_text += descriptions::IdConstantLine(row.name, row.id);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string body = "// Settings of the whole tree, by id.\n";
  AppendConstants(body, verdanix::TreeGlobalParams());
  body += "\n// Per-level settings: one family per role, one id per branch level 1 to 7.\n";
  AppendConstants(body, verdanix::TreeLevelParams());
  return descriptions::IdHeaderMain(
      "vx_tree_param_ids", argc, argv,
      descriptions::IdHeaderText(
          "Made by the build from tree/tree_global_param_table.cpp and tree_level_param_table.cpp: edit those.", body));
}
