// The shrub pack's fixture: the flower generator registered, the pack's module folder and its dialog.
#pragma once

#include <memory>
#include <string>

#include "pack_preset_file.h"
#include "shrub_pack_command.h"
#include "shrub_pack_ids.h"
#include "shrub_preset_order.h"
#include "pack_template/pack_fixture.h"
#include "verdanix/flower/flower_fixture.h"

namespace sylvanset2 {

class ShrubPackFixture : public sylvanset::PackFixture<verdanix::FlowerFixture> {
 protected:
  ShrubPackFixture() : PackFixture(ShrubPack()) {}

  host::BaseObject* InsertFlower() { return document->InsertObject(NewFlower()); }

  // Writes a preset file of `flower`'s settings into the pack's Presets folder under `name`.
  void WritePresetFixture(host::BaseObject& flower, const std::string& name) {
    host::ScriptFileDialog(PresetsPath(name));
    ASSERT_TRUE(sylvanset::SavePresetFile(flower, ShrubPresetFormat()));
  }
};

}  // namespace sylvanset2
