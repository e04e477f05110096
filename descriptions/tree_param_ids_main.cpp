// Writes the tree generator's id constants, one per row of its parameter tables, as a header:
// vx_tree_param_ids <header>. The code names a setting by these constants; its row is the one place its
// id and name are written.
#include "id_header.h"
#include "tree/tree_param_table.h"

int main(int argc, char** argv) {
  // The data version is every generator's own and is declared in shared/data_version.h.
  return descriptions::WriteIdHeader(
      argc, argv, "vx_tree_param_ids", "tree/tree_global_param_table.cpp and tree_level_param_table.cpp: edit those",
      {descriptions::IdBlock("Settings of the whole tree, by id.", verdanix::TreeGlobalParams(), "TREE_"),
       descriptions::IdBlock("Per-level settings: one family per role, one id per branch level 1 to 7.",
                             verdanix::TreeLevelParams(), "TREE_")});
}
