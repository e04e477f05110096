// The host program run on a scene with the real built modules, copied into a folder of the test's own (so
// that a pack's state and preset files are not shared with other tests). `GeneratorFixture` registers the
// generator in this process, so that a test can write preset files of it with the pack's own writer.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "app/program_runner.h"
#include "host/files.h"
#include "host/objects.h"
#include "pack_preset_file.h"

namespace sylvanset {

template <class GeneratorFixture>
class PackSceneFixture : public GeneratorFixture {
 protected:
  void SetUp() override {
    GeneratorFixture::SetUp();
    vxhost::CopyWithoutPackState(VX_PLUGIN_DIR, plugins_);
  }
  // Writes `object`'s settings as the preset file `name` of the pack module `pack`, the way the pack
  // writes user presets.
  void WritePresetFile(host::BaseObject& object, const PresetFormat& format, const std::string& pack,
                       const std::string& name) {
    host::ResetFileDialog();
    host::ScriptFileDialog((plugins_ / pack / "Presets" / name).string());
    ASSERT_TRUE(SavePresetFile(object, format));
  }
  vxhost::ProgramRun Run(const std::string& scene) {
    std::ofstream(folder_.Path() / "scene.json") << scene;
    return vxhost::RunHostProgramOn(plugins_, "scene.json --out out.obj", folder_.Path());
  }
  vxhost::ScratchFolder folder_;
  std::filesystem::path plugins_ = folder_.Path() / "plugins";
};

}  // namespace sylvanset
