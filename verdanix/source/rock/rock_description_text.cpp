/*
 * Joins three fixed heading lines with one line per parameter row, each converted by
 * DescriptionLineOf and DescriptionLineText, so a new table row needs no change here.
 */
#include "rock/rock_description_text.h"

#include "rock/rock_param_table.h"
#include "shared/description_line.h"

namespace verdanix {

std::string RockDescriptionText() {
  std::string text =
      "# The rock generator's parameters: \"<id> <NAME> <type> [key=value ...]\" (format: host/description.h).\n"
      "# Defaults are the values a new rock object holds.\n"
      "description orock\n";
  for (const RockParam& row : RockParams()) text += DescriptionLineText(DescriptionLineOf(row)) + '\n';
  return text;
}

}  // namespace verdanix
