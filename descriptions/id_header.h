// What the programs that write a generator's id constants share: a constant's line, the header around
// the lines, and a main that writes the header only when it changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace descriptions {

// "inline constexpr std::int32_t NAME = ID;" and a line break.
std::string IdConstantLine(std::string_view name, std::int32_t id);

// The header holding `body` in namespace verdanix, under the comment line `heading` (where to edit).
std::string IdHeaderText(std::string_view heading, std::string_view body);

// The program's main, `program <header>`: writes `text` there unless the file already holds it, so an
// unchanged table rebuilds nothing. 0 when the header holds `text`, 1 when it cannot be written, 2 for a
// wrong call.
int IdHeaderMain(std::string_view program, int argc, char** argv, const std::string& text);

}  // namespace descriptions
