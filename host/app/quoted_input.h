// What a message shows of an input the user gave (a key, a name, a value, an argument): readable on one
// line (see Readable) and at most kQuotedInputChars characters of it, so that no input makes a message long.
#pragma once

#include <cstddef>
#include <string>

namespace vxhost {

constexpr std::size_t kQuotedInputChars = 200;

// `input` between single quotes: 'TEXT'.
std::string QuotedInput(const std::string& input);
// `input` as it stands, for a part of a path into the scene or the JSON text of a value.
std::string ShownInput(const std::string& input);

}  // namespace vxhost
