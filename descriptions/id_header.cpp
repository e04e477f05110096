/*
 * Composes the text of an id header and puts it on disk, returning the program's exit code.
 * Callers join constant lines into a body, wrap it under a heading and hand over the finished
 * text.
 */
#include "id_header.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace descriptions {

std::string IdConstantLine(std::string_view name, std::int32_t id) {
  return "inline constexpr std::int32_t " + std::string(name) + " = " + std::to_string(id) + ";\n";
}

std::string IdHeaderText(std::string_view heading, std::string_view body) {
  return "// " + std::string(heading) + "\n#pragma once\n\n#include <cstdint>\n\nnamespace verdanix {\n\n" +
         std::string(body) + "\n}  // namespace verdanix\n";
}

int IdHeaderMain(std::string_view program, int argc, char** argv, const std::string& text) {
  const std::string name(program);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <header>\n", name.c_str());
    return 2;
  }
  std::ifstream old(argv[1], std::ios::binary);
  // A file that cannot be opened reads as empty, so it counts as changed and is written below.
  const std::string previous((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  if (previous == text) return 0;
  std::ofstream file(argv[1], std::ios::binary);
  file << text;
  // Closing flushes the buffer, so a late write error still reaches the test below.
  file.close();
  if (!file) {
    std::fprintf(stderr, "%s: cannot write %s\n", name.c_str(), argv[1]);
    return 1;
  }
  return 0;
}

}  // namespace descriptions
