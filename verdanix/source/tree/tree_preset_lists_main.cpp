// Writes the tree presets' lists of writes, made from the preset columns of the parameter rows, as a header:
// vx_tree_preset_lists <header>. A setting's rank in the write order and its common value are written once,
// in its row; a list's entry that lacks one of them stops the build, naming the setting.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "shared/id_header.h"
#include "shared/preset_list_text.h"
#include "tree/tree_param_table.h"

namespace {

using verdanix::ParamType;
using verdanix::PresetSetter;
using verdanix::TreeParam;
using verdanix::TreePresetList;

// The rows of both tables that `list` holds, by rank.
std::vector<const TreeParam*> RowsOf(TreePresetList list) {
  std::vector<const TreeParam*> rows;
  for (const auto table : {verdanix::TreeGlobalParams(), verdanix::TreeLevelParams()}) {
    for (const TreeParam& row : table) {
      if (row.source.list == list) rows.push_back(&row);
    }
  }
  std::ranges::stable_sort(rows, {}, [](const TreeParam* row) { return row->source.rank; });
  return rows;
}

// The setter a preset writes `row` with: its own where the row names one, else the readers' type's.
std::optional<PresetSetter> SetterOf(const TreeParam& row) {
  if (row.source.setter) return row.source.setter;
  switch (row.type) {
    case ParamType::kBool: return PresetSetter::kBool;
    case ParamType::kInt32:
    case ParamType::kCycle: return PresetSetter::kInt32;
    case ParamType::kFloat:
    case ParamType::kAnimatedFloat: return PresetSetter::kFloat;
    case ParamType::kVector: return PresetSetter::kVector;
    default: return std::nullopt;
  }
}

descriptions::WrittenAs WrittenAsOf(PresetSetter setter) {
  switch (setter) {
    case PresetSetter::kBool: return descriptions::WrittenAs::kBool;
    case PresetSetter::kInt32: return descriptions::WrittenAs::kInt32;
    case PresetSetter::kFloat: return descriptions::WrittenAs::kFloat;
    case PresetSetter::kVector: break;
  }
  return descriptions::WrittenAs::kVector;
}

const char* SetterText(PresetSetter setter) {
  switch (setter) {
    case PresetSetter::kBool: return "PresetSetter::kBool";
    case PresetSetter::kInt32: return "PresetSetter::kInt32";
    case PresetSetter::kFloat: return "PresetSetter::kFloat";
    case PresetSetter::kVector: break;
  }
  return "PresetSetter::kVector";
}

// What is wrong with the rows of one list: a row no preset can write, a value missing or not of its
// setter's kind (the skeleton colour, a vector, has none: each species gives its own), two rows of one
// rank; nothing when they hold.
std::optional<std::string> Fault(const std::vector<const TreeParam*>& rows, bool common) {
  std::vector<descriptions::RankedWrite> ranked;
  for (const TreeParam* row : rows) {
    const std::optional<PresetSetter> setter = SetterOf(*row);
    if (!setter) return std::string(row->name) + " is of a type no preset writes";
    ranked.push_back({row->name, row->source.rank});
    if (!common || *setter == PresetSetter::kVector) continue;
    if (std::optional<std::string> fault =
            descriptions::ValueFault(row->name, row->source.common, WrittenAsOf(*setter))) {
      return fault;
    }
  }
  return descriptions::RankFault(ranked);
}

// The block of `list`'s entries, in write order.
std::string EntryBlock(const char* comment, const char* name, const std::vector<const TreeParam*>& rows) {
  std::string text = std::string("// ") + comment + "\ninline constexpr PresetEntry " + name + "[] = {\n";
  for (const TreeParam* row : rows)
    text += "    {" + std::string(row->name) + ", " + SetterText(*SetterOf(*row)) + "},\n";
  return text + "};\n";
}

// The block of the common values of both lists' rows that have one, in write order.
std::string CommonValueBlock(const std::vector<const TreeParam*>& rows) {
  std::string text =
      "// What each species writes for an entry unless it gives its own (the skeleton colour has none: every\n"
      "// species gives its own).\ninline constexpr PresetValue kCommonValues[] = {\n";
  for (const TreeParam* row : rows) {
    if (!row->source.common) continue;
    text += "    {" + std::string(row->name) + ", " + descriptions::NumberText(*row->source.common) + "},\n";
  }
  return text + "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<const TreeParam*> every = RowsOf(TreePresetList::kEveryPreset);
  const std::vector<const TreeParam*> extras = RowsOf(TreePresetList::kExtras);
  std::vector<const TreeParam*> defaultTree = every;
  for (const TreeParam* row : RowsOf(TreePresetList::kDefaultTreeOnly)) defaultTree.push_back(row);
  std::ranges::stable_sort(defaultTree, {}, [](const TreeParam* row) { return row->source.rank; });
  std::vector<const TreeParam*> withValues = every;
  withValues.insert(withValues.end(), extras.begin(), extras.end());

  for (const auto& [rows, common] : {std::pair{defaultTree, false}, std::pair{every, true}, std::pair{extras, true}}) {
    if (const std::optional<std::string> fault = Fault(rows, common)) {
      std::fprintf(stderr, "vx_tree_preset_lists: %s (tree/tree_global_param_table.cpp, tree_level_param_table.cpp)\n",
                   fault->c_str());
      return 1;
    }
  }
  return descriptions::WriteIdHeader(
      argc, argv, "vx_tree_preset_lists",
      "the preset columns of tree/tree_global_param_table.cpp and tree_level_param_table.cpp: edit those",
      {"namespace tree_preset_lists {\n",
       EntryBlock("The entries every preset writes, in write order.", "kEveryPresetEntries", every),
       EntryBlock("The default tree's entries: every preset's, with those only it writes among them.",
                  "kDefaultTreeEntries", defaultTree),
       EntryBlock("The entries written after all others while TREE_PRESET_RESETS_EXTRAS is on.", "kExtraEntries",
                  extras),
       CommonValueBlock(withValues), "}  // namespace tree_preset_lists\n"},
      {"\"tree/presets/preset_entry_list.h\"", "\"tree/tree_param_ids.h\""});
}
