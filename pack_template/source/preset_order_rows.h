// What the programs that write a pack's file order share: the order is written in the pack as a list of the
// generator's ids, and the build gives each id the name and type of the generator's own row, so the pack
// never spells a setting's name or type again. Only those build programs include it: it reads the
// generators' rows, which the pack modules never see.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "pack_preset_file.h"
#include "shared/id_header.h"

namespace sylvanset {

// A setting the file stores as another type than the generator's readers take.
struct StoredAs {
  std::int32_t id;
  PresetValueType type;
};

// The type in the file of a setting that `storedAs` does not name and whose readers take it as `type`: a
// switch as a boolean, a whole number or a drop-down's entry as an integer, a float as a float; nothing for a
// type no file holds.
template <typename ParamType>
std::optional<PresetValueType> FileTypeOf(ParamType type) {
  switch (type) {
    case ParamType::kBool: return PresetValueType::kBool;
    case ParamType::kInt32:
    case ParamType::kCycle: return PresetValueType::kInt32;
    case ParamType::kFloat:
    case ParamType::kAnimatedFloat: return PresetValueType::kFloat32;
    default: return std::nullopt;
  }
}

inline const char* FileTypeText(PresetValueType type) {
  switch (type) {
    case PresetValueType::kBool: return "kBool";
    case PresetValueType::kInt32: return "kInt32";
    case PresetValueType::kFloat32: break;
  }
  return "kFloat32";
}

// The rows of `order` as the file's entries ("    {<id>, <type>, \"<name>\"},\n" each), every id with the
// name and type of its row, found by `findRow` (nullptr: the generator has none), or the type `storedAs`
// gives it; r_fault says why not when an id is not the generator's, not of a type a file holds, or in the
// order twice.
template <typename FindRow>
std::string OrderRowsText(std::span<const std::int32_t> order, std::span<const StoredAs> storedAs, FindRow findRow,
                          std::string& r_fault) {
  std::string text;
  std::set<std::int32_t> seen;
  for (std::int32_t id : order) {
    const auto* row = findRow(id);
    if (row == nullptr) {
      r_fault = std::to_string(id) + " is no setting of the generator";
      return {};
    }
    if (!seen.insert(id).second) {
      r_fault = std::string(row->name) + " is in the order twice";
      return {};
    }
    std::optional<PresetValueType> type = FileTypeOf(row->type);
    for (const StoredAs& stored : storedAs) {
      if (stored.id == id) type = stored.type;
    }
    if (!type) {
      r_fault = std::string(row->name) + " is of a type no preset file holds";
      return {};
    }
    text += "    {" + std::to_string(id) + ", " + FileTypeText(*type) + ", \"" + std::string(row->name) + "\"},\n";
  }
  return text;
}

// What a pack's order program writes: the pack, the order's name (the program is vx_<order>, the list is in
// <pack>/source/<order>_main.cpp and the rows go in namespace <order>_rows), whose settings they are and the
// rows' array.
struct OrderRowsHeader {
  std::string_view pack;
  std::string_view order;
  std::string_view generator;
  std::string_view array;
};

// The whole run of `vx_<order> <header>`: writes the rows of `order` (OrderRowsText) as `header` says, or
// stops naming the fault and the file of the order.
template <typename FindRow>
int WriteOrderRowsHeader(int argc, char** argv, const OrderRowsHeader& header, std::span<const std::int32_t> order,
                         std::span<const StoredAs> storedAs, FindRow findRow) {
  const std::string program = "vx_" + std::string(header.order);
  const std::string orderFile = std::string(header.pack) + "/source/" + std::string(header.order) + "_main.cpp";
  const std::string rowsNamespace = std::string(header.order) + "_rows";
  const std::string generator(header.generator);
  std::string fault;
  const std::string rows = OrderRowsText(order, storedAs, findRow, fault);
  if (!fault.empty()) {
    std::fprintf(stderr, "%s: %s (%s)\n", program.c_str(), fault.c_str(), orderFile.c_str());
    return 1;
  }
  const std::string block = "namespace " + rowsNamespace + " {\n\nusing enum sylvanset::PresetValueType;\n\n// The " +
                            generator + "'s parameters in file order, one row per value of the file: id, type in " +
                            "the file, name.\ninline constexpr sylvanset::PresetOrderEntry " +
                            std::string(header.array) + "[] = {\n" + rows + "};\n\n}  // namespace " + rowsNamespace +
                            "\n";
  return descriptions::WriteIdHeader(
      argc, argv, program.c_str(),
      "the order of " + orderFile + " and the " + generator + " generator's parameter rows: edit those", {block},
      {"\"pack_preset_file.h\""}, header.pack);
}

}  // namespace sylvanset
