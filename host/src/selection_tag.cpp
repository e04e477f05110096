#include "host/selection_tag.h"

namespace host {

void SelectionTag::Select(std::int32_t index) {
  if (index >= 0) selected_.insert(index);
}

void SelectionTag::SelectRange(std::int32_t first, std::int32_t count) {
  // Inserting before the end is constant time for an index above every selected one.
  for (std::int32_t i = 0; i < count; ++i) {
    if (first + i >= 0) selected_.insert(selected_.end(), first + i);
  }
}

}  // namespace host
