/*
 * Passes input through Readable and adds the quotes afterwards, outside its limit.
 */
#include "quoted_input.h"

#include "input_file.h"

namespace vxhost {

std::string QuotedInput(const std::string& input) { return "'" + ShownInput(input) + "'"; }

std::string ShownInput(const std::string& input) { return Readable(input, kQuotedInputChars); }

}  // namespace vxhost
