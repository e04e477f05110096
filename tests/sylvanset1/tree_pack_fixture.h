// The tree pack's fixture: the tree generator registered, the pack's module folder (with
// "Presets/VerdanixTrees" too) and its dialog.
#pragma once

#include <memory>
#include <string>

#include "pack_preset_file.h"
#include "pack_template/pack_fixture.h"
#include "tree_pack_command.h"
#include "tree_pack_ids.h"
#include "tree_preset_order.h"
#include "verdanix/tree/tree_fixture.h"

namespace sylvanset1 {

class TreePackFixture : public sylvanset::PackFixture<verdanix::TreeFixture> {
 protected:
  TreePackFixture() : PackFixture(TreePack()) {}

  void SetUp() override {
    PackFixture::SetUp();
    std::filesystem::create_directories(folder_ / "Presets" / "VerdanixTrees");
  }

  host::BaseObject* InsertTree() { return document->InsertObject(NewTree()); }

  // Writes a preset file of `tree`'s settings into the pack's Presets folder under `name`.
  void WritePresetFixture(host::BaseObject& tree, const std::string& name) {
    host::ScriptFileDialog(PresetsPath(name));
    ASSERT_TRUE(sylvanset::SavePresetFile(tree, TreePresetFormat()));
  }
};

}  // namespace sylvanset1
