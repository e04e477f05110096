// Writes the flower generator's id constants, one per row of its parameter tables, as a header:
// vx_flower_param_ids <header>. The code names a setting, button or group by these constants; its row is
// the one place its id and name are written.
#include "flower/flower_param_table.h"
#include "shared/repeated_ids.h"

int main(int argc, char** argv) {
  return descriptions::WriteIdHeader(
      argc, argv, "vx_flower_param_ids",
      "flower/flower_global_param_table.cpp and flower_part_param_table.cpp: edit those",
      {descriptions::NamedIds(verdanix::FlowerGlobalParams()), descriptions::NamedIds(verdanix::FlowerPartParams())},
      {descriptions::IdBlock("Settings of the whole object, those a new object does not hold, and the panel's "
                             "groups and buttons.",
                             verdanix::FlowerGlobalParams(), "FLOWER_"),
       descriptions::IdBlock("Settings of the plant parts.", verdanix::FlowerPartParams(), "FLOWER_")});
}
