// Writes the rock generator's id constants, one per row of its parameter table, as a header:
// vx_rock_param_ids <header>. The code names a setting by these constants; its row is the one place its
// id and name are written.
#include <string>

#include "id_header.h"
#include "rock/rock_param_table.h"

int main(int argc, char** argv) {
  std::string body = "// Settings, in the editor's order.\n";
  for (const verdanix::RockParam& row : verdanix::RockParams()) body += descriptions::IdConstantLine(row.name, row.id);
  return descriptions::IdHeaderMain(
      "vx_rock_param_ids", argc, argv,
      descriptions::IdHeaderText("Made by the build from rock/rock_param_table.cpp: edit that.", body));
}
