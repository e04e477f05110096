// Writes the flower presets' list of writes, made from the preset columns of the parameter rows, as a
// header: vx_flower_preset_lists <header>. A setting's rank in the write order and its base value are
// written once, in its row; a write that lacks one of them stops the build, naming the setting.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "flower/flower_param_table.h"
#include "shared/id_header.h"
#include "shared/preset_list_text.h"

namespace {

using verdanix::FlowerParam;
using verdanix::ParamType;

// The rows of both tables that the presets write, by rank.
std::vector<const FlowerParam*> PresetRows() {
  std::vector<const FlowerParam*> rows;
  for (const auto table : {verdanix::FlowerGlobalParams(), verdanix::FlowerPartParams()}) {
    for (const FlowerParam& row : table) {
      if (row.source.presetRank != 0) rows.push_back(&row);
    }
  }
  std::ranges::stable_sort(rows, {}, [](const FlowerParam* row) { return row->source.presetRank; });
  return rows;
}

// How a preset writes a setting its readers take as `type`, as the list names it; nothing for a type no
// preset writes.
std::optional<descriptions::WrittenAs> WrittenAsOf(ParamType type) {
  switch (type) {
    case ParamType::kBool: return descriptions::WrittenAs::kBool;
    case ParamType::kInt32: return descriptions::WrittenAs::kInt32;
    case ParamType::kFloat:
    case ParamType::kAnimatedFloat: return descriptions::WrittenAs::kFloat;
    default: return std::nullopt;
  }
}

const char* TypeText(descriptions::WrittenAs kind) {
  switch (kind) {
    case descriptions::WrittenAs::kBool: return "FlowerSettingType::kBool";
    case descriptions::WrittenAs::kInt32: return "FlowerSettingType::kInt32";
    default: return "FlowerSettingType::kFloat";
  }
}

// What is wrong with the presets' rows: a row of a type no preset writes, a base value missing or not of
// its type's kind, two rows of one rank; nothing when they hold.
std::optional<std::string> Fault(const std::vector<const FlowerParam*>& rows) {
  std::vector<descriptions::RankedWrite> ranked;
  for (const FlowerParam* row : rows) {
    const std::optional<descriptions::WrittenAs> kind = WrittenAsOf(row->type);
    if (!kind) return std::string(row->name) + " is of a type no preset writes";
    if (std::optional<std::string> fault = descriptions::ValueFault(row->name, row->source.base, *kind)) return fault;
    ranked.push_back({row->name, row->source.presetRank});
  }
  return descriptions::RankFault(ranked);
}

std::string WriteBlock(const std::vector<const FlowerParam*>& rows) {
  std::string text =
      "// The writes every preset makes, in write order: id, type, the base preset's value and whether every\n"
      "// preset from Short Cut Grass to Prairie Blue writes it.\ninline constexpr FlowerPresetWrite kWrites[] = {\n";
  for (const FlowerParam* row : rows) {
    text += "    {" + std::string(row->name) + ", " + TypeText(*WrittenAsOf(row->type)) + ", " +
            descriptions::NumberText(*row->source.base) + ", " + (row->source.sameInFirstHalf ? "true" : "false") +
            "},\n";
  }
  return text + "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<const FlowerParam*> rows = PresetRows();
  if (const std::optional<std::string> fault = Fault(rows)) {
    std::fprintf(stderr,
                 "vx_flower_preset_lists: %s (flower/flower_global_param_table.cpp, flower_part_param_table.cpp)\n",
                 fault->c_str());
    return 1;
  }
  return descriptions::WriteIdHeader(
      argc, argv, "vx_flower_preset_lists",
      "the preset columns of flower/flower_global_param_table.cpp and flower_part_param_table.cpp: edit those",
      {"namespace flower_preset_lists {\n", WriteBlock(rows), "}  // namespace flower_preset_lists\n"},
      {"\"flower/flower_param_ids.h\"", "\"flower/presets/flower_preset_write_list.h\""});
}
