// Writes the rock generator's id constants, one per row of its parameter table, as a header:
// vx_rock_param_ids <header>. The code names a setting by these constants; its row is the one place its
// id and name are written.
#include "rock/rock_param_table.h"
#include "shared/repeated_ids.h"

int main(int argc, char** argv) {
  return descriptions::WriteIdHeader(
      argc, argv, "vx_rock_param_ids", "rock/rock_param_table.cpp: edit that",
      {descriptions::NamedIds(verdanix::RockParams())},
      {descriptions::IdBlock("Settings, in the editor's order.", verdanix::RockParams(), "ROCK_")});
}
