/*
 * Fills a combo box by numbering its entries from zero, so reordering a list changes the value
 * behind each entry.
 */
#include "dialog_layout.h"

namespace sylvanset {

void AddCombo(host::GeDialog& dialog, std::int32_t id, std::int32_t width, std::span<const char* const> entries) {
  dialog.AddComboBox(id, host::HOST_LAYOUT_LEFT, width, 10);
  std::int32_t value = 0;
  for (const char* entry : entries) dialog.AddChild(id, value++, entry);
}

}  // namespace sylvanset
