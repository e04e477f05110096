// MainDialog: the tree pack's window. A title image, the creation mode, three pages of 51 preset
// thumbnails (adult, young, low-polygon) and the material options.
#pragma once

#include <cstdint>

#include "host/container.h"
#include "host/dialog.h"

namespace sylvanset1 {

class MainDialog : public host::GeDialog {
 public:
  bool CreateLayout() override;
  // Reads "engine.txt" and "creation.txt" into the engine and creation-mode combos.
  bool InitValues() override;
};

}  // namespace sylvanset1
