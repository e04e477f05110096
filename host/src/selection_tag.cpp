#include "host/selection_tag.h"

namespace host {

void SelectionTag::Select(std::int32_t index) {
  if (index >= 0) selected_.insert(index);
}

}  // namespace host
