// What the programs that write id headers share: one constant per table row, and a header rewritten
// only when it changes, so an unchanged table rebuilds nothing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace descriptions {

// "inline constexpr std::int32_t <name> = <id>;" for each row of `rows` whose name starts with `prefix`.
template <typename Row>
void AppendIdConstants(std::string& r_text, std::span<const Row> rows, std::string_view prefix) {
  for (const Row& row : rows) {
    if (!row.name.starts_with(prefix)) continue;
    r_text += "inline constexpr std::int32_t " + std::string(row.name) + " = " + std::to_string(row.id) + ";\n";
  }
}

// Writes `text` to `path` unless the file holds it already. On failure says so, naming `program`.
inline bool WriteHeaderIfChanged(const char* path, const std::string& text, const char* program) {
  std::ifstream old(path, std::ios::binary);
  const std::string previous((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  if (previous == text) return true;
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  if (!file) {
    std::fprintf(stderr, "%s: cannot write %s\n", program, path);
    return false;
  }
  return true;
}

}  // namespace descriptions
