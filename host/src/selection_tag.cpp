#include "host/selection_tag.h"

#include <iterator>

namespace host {

void SelectionTag::Select(std::int32_t index) {
  if (index >= 0) selected_.insert(index);
}

void SelectionTag::SelectRange(std::int32_t first, std::int32_t count) {
  auto hint = selected_.lower_bound(first);
  for (std::int32_t i = 0; i < count; ++i) {
    if (first + i >= 0) hint = std::next(selected_.insert(hint, first + i));
  }
}

}  // namespace host
