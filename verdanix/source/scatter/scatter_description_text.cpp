/*
 * Builds the resource text in one string: a fixed header, then one line per parameter row. The
 * rows are sorted through pointers, so the table itself keeps its order. Each row's line gets its
 * rounded colour default and its cycle entries before it is turned into text.
 */
#include "scatter/scatter_description_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "scatter/scatter_param_table.h"
#include "scatter/scatter_params.h"
#include "shared/description_line.h"

namespace verdanix {
namespace {

// A colour's default is written as its field shows it: six significant digits.
double SixDigits(double value) {
  // For example, 0.123456789 is printed as 0.123457 and read back as that number.
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return std::strtod(text, nullptr);
}

void AppendLine(std::string& r_text, const ScatterParam& row) {
  DescriptionLine line = DescriptionLineOf(row);
  if (row.type == ParamType::kVector && line.value.has_value()) {
    line.value = host::Vector{SixDigits(line.value->x), SixDigits(line.value->y), SixDigits(line.value->z)};
  }
  // Filled in step: the id and the name of a cycle entry share one index.
  std::vector<std::int32_t> entries;
  std::vector<std::string_view> names;
  for (const ScatterCycleEntry& entry : ScatterCycleEntries()) {
    if (entry.cycle != row.id) continue;
    entries.push_back(entry.id);
    names.push_back(entry.name);
  }
  line.entries = entries;
  line.entryNames = names;
  r_text += DescriptionLineText(line);
  r_text += '\n';
}

}  // namespace

std::string ScatterDescriptionText() {
  std::string text =
      "# The scatter generator's parameters: \"<id> <NAME> <type> [key=value ...]\" (format: host/description.h).\n"
      "# Defaults are the values a new scatter object holds; parameters without a default start absent.\n"
      "description oQvScatter\n";
  std::vector<const ScatterParam*> rows;
  for (const ScatterParam& row : ScatterParams()) rows.push_back(&row);
  // The title image heads the editor; the rest follow by id.
  std::ranges::sort(rows, [](const ScatterParam* a, const ScatterParam* b) {
    // False sorts before true, so the title image's pair comes before the pairs of the other rows
    // however large its id is.
    return std::pair(a->id != SCATTER_TITLE_IMAGE, a->id) < std::pair(b->id != SCATTER_TITLE_IMAGE, b->id);
  });
  for (const ScatterParam* row : rows) AppendLine(text, *row);
  return text;
}

}  // namespace verdanix
