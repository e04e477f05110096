// Writes the ids of the flower generator's preset buttons, one constant per row of its button table, as
// a header: vx_flower_preset_ids <header>. The shrub recipes name a preset by these constants; its row is
// the one place its id and name are written.
#include "flower/flower_preset_buttons.h"
#include "shared/id_header.h"

int main(int argc, char** argv) {
  return descriptions::WriteIdHeader(argc, argv, "vx_flower_preset_ids", "flower/flower_preset_buttons.cpp: edit that",
                                     {descriptions::IdBlock("The preset buttons, in the order of the preset group.",
                                                            verdanix::FlowerPresetButtons(), "FLOWER_PRESET_")});
}
