// Damaged shrub preset files: a value that is not a number is refused before the flower changes, as a scene
// refuses it; any other value is loaded and grows what the same value set by a scene grows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "flower/flower_params.h"
#include "host/console.h"
#include "host/evaluation.h"
#include "host/status_bar.h"
#include "install.h"
#include "pack_template/pack_preset_probes.h"
#include "shapeworks_client.h"
#include "sylvanset2/shrub_pack_fixture.h"
#include "verdanix/shared/library_fixture.h"

namespace sylvanset2 {
namespace {

// Writes one damaged setting at a time into a preset file of an otherwise default flower and loads
// it back. A refused value must leave the flower's data and name alone and be reported in the
// status bar and the console. An accepted one must grow the same geometry as a second flower that
// gets the value directly, as a scene would set it. The rows of kDamagedValues drive the
// comparison, and the user-load test reuses the first of them.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct DamagedValue {
  const char* setting;
  std::int32_t id;
  bool isFloat;
  // Held as a double for both kinds of setting. An integer row is cast to int32 in Set, so its
  // value has to fit: -2147483648.0 is exactly the lowest int32.
  double value;
  // True for NaN and both infinities. 1e30 is below the float limit of about 3.4e38, so it stays
  // finite in the file and is loaded.
  bool refused;
};

constexpr DamagedValue kDamagedValues[] = {
    {"FLOWER_BLADE_PLACEMENT_START", verdanix::FLOWER_BLADE_PLACEMENT_START, true, kNaN, true},
    {"FLOWER_STEM_LENGTH", verdanix::FLOWER_STEM_LENGTH, true, kInf, true},
    {"FLOWER_STEM_LENGTH", verdanix::FLOWER_STEM_LENGTH, true, -kInf, true},
    {"FLOWER_STEM_LENGTH", verdanix::FLOWER_STEM_LENGTH, true, 1e30, false},
    {"FLOWER_STEM_LENGTH", verdanix::FLOWER_STEM_LENGTH, true, -1e30, false},
    {"FLOWER_LEAF_COUNT", verdanix::FLOWER_LEAF_COUNT, false, -5, false},
    {"FLOWER_PETAL_COUNT", verdanix::FLOWER_PETAL_COUNT, false, -2147483648.0, false},
    // a setting the refusal names as the flower generator names it
    {"FLOWER_GRASS1_DISC_RADIUS", verdanix::FLOWER_GRASS1_DISC_RADIUS, true, kNaN, true},
};

class ShrubPresetHolds : public ShrubPackFixture {
 protected:
  void SetUp() override {
    ShrubPackFixture::SetUp();
    // A fatal failure inside a helper only returns from that helper; the wrapper makes it end
    // SetUp as well.
    ASSERT_NO_FATAL_FAILURE(verdanix::testing::InstallLibraries());
  }
  void TearDown() override {
    shapeworks::testing::ForgetShapeworksTable();
    ShrubPackFixture::TearDown();
  }

  void Set(host::BaseObject& flower, const DamagedValue& damaged) {
    if (damaged.isFloat) {
      flower.Data().SetFloat(damaged.id, damaged.value);
    } else {
      flower.Data().SetInt32(damaged.id, static_cast<std::int32_t>(damaged.value));
    }
  }

  // A preset file of the default flower, with the one damaged value when there is one.
  std::string PresetFile(const DamagedValue* damaged) {
    host::BaseObject* source = InsertFlower();
    if (damaged != nullptr) Set(*source, *damaged);
    // Two names keep the sound file, written in the middle of a row, from replacing the damaged
    // file of that row.
    const std::string name = damaged != nullptr ? "damaged" : "sound";
    WritePresetFixture(*source, name);
    // The source leaves the document so that a later evaluation covers just the flowers being
    // compared.
    document->RemoveObject(source);
    return PresetsPath(name);
  }
};

bool Mentions(const std::vector<std::string>& lines, const std::string& words) {
  for (const std::string& line : lines) {
    if (line.find(words) != std::string::npos) return true;
  }
  return false;
}

TEST_F(ShrubPresetHolds, AValueFromAFileMeetsTheHoldsOfTheSameValueFromAScene) {
  for (const DamagedValue& damaged : kDamagedValues) {
    SCOPED_TRACE(std::string(damaged.setting) + " " + std::to_string(damaged.value));
    const std::string path = PresetFile(&damaged);
    host::BaseObject* loaded = InsertFlower();
    loaded->SetName("Kept");
    const host::BaseContainer before = loaded->Data();
    // Without this, a refusal reported for an earlier row could satisfy the status check of this
    // one.
    host::ClearStatusTextHistory();
    const bool load = sylvanset::LoadPresetFile(*loaded, ShrubPresetFormat(), host::Filename(path));
    if (damaged.refused) {
      EXPECT_FALSE(load);
      // Comparing the whole container also catches a load that stored some settings before it met
      // the bad one.
      EXPECT_TRUE(loaded->Data() == before);
      EXPECT_EQ(loaded->GetName(), "Kept");
      EXPECT_TRUE(
          Mentions(host::StatusTextHistory(), std::string("for ") + damaged.setting + ", which is not a number"));
      EXPECT_TRUE(Mentions(host::ConsoleLines(), path));
    } else {
      ASSERT_TRUE(load);
      // The scene sets the same value over the sound file's flower.
      host::BaseObject* scene = InsertFlower();
      // Starting from the sound file gives the other settings the same single-precision rounding
      // as in the loaded flower, which leaves the damaged value as the one difference.
      ASSERT_TRUE(sylvanset::LoadPresetFile(*scene, ShrubPresetFormat(), host::Filename(PresetFile(nullptr))));
      Set(*scene, damaged);
      ASSERT_TRUE(host::EvaluateDocument(*document));
      const sylvanset::PresetOutput fromFile = sylvanset::OutputOf(*loaded);
      const sylvanset::PresetOutput fromScene = sylvanset::OutputOf(*scene);
      EXPECT_TRUE(fromFile.finite);
      EXPECT_EQ(fromFile.polygons, fromScene.polygons);
      // Two flowers that grew nothing would also match, so the count has to be above zero.
      EXPECT_GT(fromFile.polygons, 0);
      // For 1e30 the loaded flower holds the nearest float and the scene flower the double, yet
      // the geometry has to be identical.
      EXPECT_EQ(fromFile.digest, fromScene.digest);
      document->RemoveObject(scene);
    }
    document->RemoveObject(loaded);
  }
}

TEST_F(ShrubPresetHolds, AUserPresetThatDoesNotHoldIsRefusedWithTheFlowerUnchanged) {
  const std::string path = PresetFile(&kDamagedValues[0]);
  host::BaseObject* flower = InsertFlower();
  const host::BaseContainer before = flower->Data();
  host::ScriptFileDialog(path);
  // kRefused is distinct from kNotLoaded, the answer to a cancel or a missing file, and from
  // kTooShort.
  EXPECT_EQ(sylvanset::LoadUserPresetFile(*flower, ShrubPresetFormat()), sylvanset::PresetLoad::kRefused);
  EXPECT_TRUE(flower->Data() == before);
}

}  // namespace
}  // namespace sylvanset2
