// What the programs that write id headers share: blocks of constants, one per table row, under a comment,
// and a header rewritten only when it changes, so an unchanged table rebuilds nothing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace descriptions {

// "inline constexpr std::int32_t <name> = <id>;" and a line break.
inline std::string IdConstantLine(std::string_view name, std::int32_t id) {
  return "inline constexpr std::int32_t " + std::string(name) + " = " + std::to_string(id) + ";\n";
}

// "// <comment>" and then the constant of each row of `rows` that `keep` takes.
template <typename Row, typename Keep>
std::string IdBlockOf(std::string_view comment, std::span<const Row> rows, Keep keep) {
  std::string text = "// " + std::string(comment) + "\n";
  for (const Row& row : rows) {
    if (keep(row)) text += IdConstantLine(row.name, row.id);
  }
  return text;
}

// The block of the rows whose name starts with `prefix`.
template <typename Row>
std::string IdBlock(std::string_view comment, std::span<const Row> rows, std::string_view prefix) {
  return IdBlockOf(comment, rows, [prefix](const Row& row) { return row.name.starts_with(prefix); });
}

// The whole run of `program <header> [<source>...]` (the sources it is made from, which only messages
// name): writes the header of `blocks` in namespace `nameSpace`, first saying
// which files it is made from (`madeFrom`, with what to edit) and including `includes`, unless the file
// holds that text already.
inline int WriteIdHeader(int argc, char** argv, const char* program, std::string_view madeFrom,
                         std::initializer_list<std::string> blocks,
                         std::initializer_list<std::string_view> includes = {"<cstdint>"},
                         std::string_view nameSpace = "verdanix") {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <header> [<source>...]\n", program);
    return 2;
  }
  std::string text = "// Made by the build from " + std::string(madeFrom) + ".\n#pragma once\n\n";
  for (std::string_view include : includes) text += "#include " + std::string(include) + "\n";
  text += "\nnamespace " + std::string(nameSpace) + " {\n";
  for (const std::string& block : blocks) text += "\n" + block;
  text += "\n}  // namespace " + std::string(nameSpace) + "\n";
  std::ifstream old(argv[1], std::ios::binary);
  const std::string previous((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  if (previous == text) return 0;
  std::ofstream file(argv[1], std::ios::binary);
  file << text;
  file.close();
  if (!file) {
    std::fprintf(stderr, "%s: cannot write %s\n", program, argv[1]);
    return 1;
  }
  return 0;
}

}  // namespace descriptions
