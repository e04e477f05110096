// What `vxhost --describe` prints for a command plug-in: the gadgets of the dialog it opens, the ids a
// scene's "set" and "press" name.
#pragma once

#include <cstdint>
#include <cstdio>

namespace vxhost {

// Runs the command (on a document of its own) and prints its dialog: the title, then one line per gadget
// in creation order, indented by nesting: kind, id, label in quotes, and what it holds (a value, a combo's
// entries, a number field's range, a bitmap button's image). False when the command opens no dialog.
bool PrintCommandDialog(std::int32_t commandId, std::FILE* out);

}  // namespace vxhost
