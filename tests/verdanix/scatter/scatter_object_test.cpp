// The scatter object's frame: its defaults, buttons, messages, enabling rules and preview.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "host/allocator.h"
#include "host/bitmap_button.h"
#include "host/draw.h"
#include "host/messages.h"
#include "host/timer.h"
#include "host/undo.h"
#include "scatter/scatter_param_table.h"
#include "scatter_fixture.h"

namespace verdanix {
namespace {

// The rows the initialiser writes, in its order.
std::vector<ScatterParam> WrittenRows() {
  std::vector<ScatterParam> rows;
  // The table also lists settings the initialiser leaves alone. Keeping only its own rows, in
  // table order, lets the tests below compare both the number and the order of the defaults.
  for (const ScatterParam& row : ScatterParams()) {
    if (row.source == ScatterParamSource::kInitialiser) rows.push_back(row);
  }
  return rows;
}

class ScatterObject : public ScatterFixture {
 protected:
  void TearDown() override {
    // The clock source is shared by the whole process, so the fixed clock of the seed test must
    // not reach the next test.
    host::SetTimerSource({});
    ScatterFixture::TearDown();
  }
  // Sends the message that a click on the button sends. The id is a local, which is enough because
  // the message is handled before the call returns.
  static void Press(host::BaseObject& op, std::int32_t button) {
    host::DescId id{button, 0, 0};
    host::SendObjectMessage(op, host::HOST_MSG_BUTTON, &id);
  }
};

TEST_F(ScatterObject, ANewObjectHasTheDefaultFrame) {
  auto scatter = NewScatter();
  ASSERT_NE(scatter, nullptr);
  const host::BaseContainer& d = scatter->Data();
  EXPECT_EQ(d.GetInt32(SCATTER_SEED), 1234);
  EXPECT_EQ(d.GetInt32(SCATTER_COUNT), 100);
  EXPECT_EQ(d.GetInt32(SCATTER_DISTRIBUTION_MODE), SCATTER_MODE_SURFACE);
  EXPECT_EQ(d.GetInt32(SCATTER_CHILD_MODE), SCATTER_CHILD_NOISE);
  EXPECT_EQ(d.GetInt32(SCATTER_OUTPUT_MODE), SCATTER_OUTPUT_PER_CHILD);
  EXPECT_TRUE(d.GetBool(SCATTER_SHOW_PREVIEW));
  EXPECT_EQ(d.GetInt32(ID_DATA_VERSION), 150);
  EXPECT_DOUBLE_EQ(d.GetFloat(SCATTER_ROTATION_VARIATION_Y), 500.0);
  EXPECT_EQ(d.GetVector(SCATTER_DISPLAY_COLOR), (host::Vector{100.0 / 255.0, 140.0 / 255.0, 40.0 / 255.0}));
  // Settings the initialiser leaves alone are absent.
  EXPECT_FALSE(d.Contains(SCATTER_DISTRIBUTION_OBJECT));
  EXPECT_FALSE(d.Contains(SCATTER_ROTATION));
  EXPECT_FALSE(d.Contains(ID_TOGGLE_STATE));
  // Equal sizes show that nothing outside the table was written and that no two written rows share
  // an id, since a repeated id would take only one entry.
  EXPECT_EQ(d.Size(), WrittenRows().size());
  // Each value in the type its setting is read as; the toggle button keeps a switch.
  const std::pair<std::int32_t, host::ValueType> stored[] = {
      {SCATTER_COUNT, host::ValueType::Int32},       {SCATTER_DISTRIBUTION_MODE, host::ValueType::Int32},
      {SCATTER_SHOW_PREVIEW, host::ValueType::Bool}, {SCATTER_TOGGLE_BUTTON, host::ValueType::Bool},
      {SCATTER_NOISE_SCALE, host::ValueType::Float}, {SCATTER_DISPLAY_COLOR, host::ValueType::Vector},
      {ID_DATA_VERSION, host::ValueType::Int32},
  };
  for (const auto& [id, type] : stored) EXPECT_EQ(d.TypeOf(id), type) << id;
}

TEST_F(ScatterObject, DefaultsAreWrittenInTheirOrderWithTheVersionFirst) {
  const std::vector<ScatterParam> defaults = WrittenRows();
  // The checks below index up to 87, so a shorter table has to stop the test here.
  ASSERT_GE(defaults.size(), 88u);
  EXPECT_EQ(defaults.front().id, ID_DATA_VERSION);
  EXPECT_EQ(defaults[1].id, SCATTER_COUNT);
  EXPECT_EQ(defaults[2].id, SCATTER_SEED);
  // Positions deep in the table are checked as well, so a row inserted or removed before them is
  // noticed.
  EXPECT_EQ(defaults[55].id, SCATTER_DISPLAY_COLOR);
  EXPECT_EQ(defaults[56].id, SCATTER_CHILD_RADIAL_PERIOD);
  EXPECT_EQ(defaults[87].id, SCATTER_CHILD_RANDOMNESS);
}

TEST_F(ScatterObject, TheDescriptionDeclaresEveryDefaultWithItsValue) {
  auto scatter = NewScatter();
  host::Description description;
  ASSERT_TRUE(host::GetObjectDescription(*scatter, description));
  for (const ScatterParam& d : WrittenRows()) {
    const host::DescEntry* entry = description.Find(d.id);
    // The toggle is stored as a switch but described as a button, so it is checked by its type and
    // skips the test for a default value.
    if (d.id == SCATTER_TOGGLE_BUTTON) {
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->type, host::DescType::Button);
      continue;
    }
    ASSERT_NE(entry, nullptr) << d.id;
    EXPECT_FALSE(entry->defaultValue.empty()) << d.id;
    // Only floats are compared by value, with the number held in the x component. For the other
    // types it is enough that the description states a default.
    if (d.type == ParamType::kFloat) {
      EXPECT_DOUBLE_EQ(std::strtod(entry->defaultValue.c_str(), nullptr), d.value.x);
    }
  }
  EXPECT_EQ(description.Find(SCATTER_DISTRIBUTION_MODE)->cycleEntries,
            (std::vector<std::int32_t>{SCATTER_MODE_SURFACE, SCATTER_MODE_POINTS, SCATTER_MODE_POLYGON_CENTERS}));
  EXPECT_EQ(
      description.Find(SCATTER_OUTPUT_MODE)->cycleEntries,
      (std::vector<std::int32_t>{SCATTER_OUTPUT_PER_CLONE, SCATTER_OUTPUT_PER_CLONE_RENDER, SCATTER_OUTPUT_PER_CHILD}));
  EXPECT_EQ(description.Find(SCATTER_DISTRIBUTION_OBJECT)->type, host::DescType::Link);
  EXPECT_EQ(description.Find(SCATTER_OBJECT_LIST)->type, host::DescType::InExclude);
}

TEST_F(ScatterObject, NewSeedDependsOnClockAndSeedAndIsOneUndoStep) {
  // With the clock held still, the two new seeds can differ only through the old ones, 1234 and
  // 77.
  host::SetTimerSource([] { return 0.0; });
  host::BaseDocument document;
  host::BaseObject* a = document.InsertObject(NewScatter());
  host::BaseObject* b = document.InsertObject(NewScatter());
  b->Data().SetInt32(SCATTER_SEED, 77);
  // Counted after the inserts and the direct seed edit, so the difference below comes from the two
  // presses alone.
  const std::size_t stepsBefore = document.Undo().Steps().size();
  Press(*a, SCATTER_NEW_SEED);
  Press(*b, SCATTER_NEW_SEED);
  const std::int32_t seedA = a->Data().GetInt32(SCATTER_SEED);
  EXPECT_NE(seedA, b->Data().GetInt32(SCATTER_SEED));
  // The new seed may be negative, so the bound is on its absolute value.
  EXPECT_LT(std::abs(seedA), 9999);
  ASSERT_EQ(document.Undo().Steps().size(), stepsBefore + 2);
  EXPECT_EQ(document.Undo().Steps().back().entries.size(), 1u);
  EXPECT_EQ(document.Undo().Steps().back().entries.front().kind, host::HOST_UNDO_CHANGE);
  // Undo runs backwards: the first call restores the second object, and only the second call
  // brings the first one back to 1234.
  ASSERT_TRUE(host::DoUndo(document));
  ASSERT_TRUE(host::DoUndo(document));
  EXPECT_EQ(a->Data().GetInt32(SCATTER_SEED), 1234);
}

TEST_F(ScatterObject, ToggleButtonFlipsOnlyTheToggleStateAndRenderNoticesFlipTheirOwn) {
  auto scatter = NewScatter();
  const host::BaseContainer before = scatter->Data();
  Press(*scatter, SCATTER_TOGGLE_BUTTON);
  EXPECT_TRUE(scatter->Data().GetBool(SCATTER_TOGGLE_STATE));
  // Comparing the whole container with a copy that has just this one value changed proves that the
  // press touched nothing else.
  host::BaseContainer expected = before;
  expected.SetBool(SCATTER_TOGGLE_STATE, true);
  EXPECT_TRUE(scatter->Data() == expected);

  // This state has its own id, apart from the button's. A new object does not store it and it
  // reads as false, so the first notice sets it and the second clears it.
  host::DescriptionNoticeMessage notice;
  host::SendObjectMessage(*scatter, host::HOST_MSG_DESCRIPTION_NOTICE, &notice);
  EXPECT_TRUE(scatter->Data().GetBool(ID_TOGGLE_STATE));
  host::SendObjectMessage(*scatter, host::HOST_MSG_DESCRIPTION_NOTICE, &notice);
  EXPECT_FALSE(scatter->Data().GetBool(ID_TOGGLE_STATE));
}

TEST_F(ScatterObject, TitleImageIsABitmapButtonAnsweredEvenWithoutItsFile) {
  auto scatter = NewScatter();
  host::ParamValue value;
  ASSERT_TRUE(host::GetObjectParameter(*scatter, {SCATTER_TITLE_IMAGE, 0, 0}, value));
  const auto* button =
      static_cast<const host::BitmapButtonData*>(value.GetCustomData(host::ID_HOST_BITMAP_BUTTON_DATA));
  ASSERT_NE(button, nullptr);
  // The button data must name this object and this parameter, which is how the later bitmap
  // request can be traced back to them.
  EXPECT_EQ(button->Object(), scatter->AsLink());
  EXPECT_EQ(button->Id().id, SCATTER_TITLE_IMAGE);

  host::GetBitmapMessage request;
  request.id = {SCATTER_TITLE_IMAGE, 0, 0};
  host::SendObjectMessage(*scatter, host::HOST_MSG_GET_BITMAP, &request);
  EXPECT_NE(request.bitmap, nullptr);
  // A request for another parameter must be left unanswered, so its bitmap stays null.
  host::GetBitmapMessage other;
  other.id = {SCATTER_SEED, 0, 0};
  host::SendObjectMessage(*scatter, host::HOST_MSG_GET_BITMAP, &other);
  EXPECT_EQ(other.bitmap, nullptr);
}

// One parameter, the setting that governs it, a value of that setting that enables the parameter
// and one that disables it.
struct EnablingCase {
  std::int32_t parameter;
  std::int32_t switchId;
  std::int32_t enablingValue;
  std::int32_t otherValue;
};

TEST_F(ScatterObject, EnablingFollowsItsSwitches) {
  const EnablingCase cases[] = {
      {SCATTER_GROW_STEPS, SCATTER_GROW_RAMP, 1, 0},
      {SCATTER_GROW_POWER, SCATTER_GROW_RAMP, 1, 0},
      {SCATTER_RENDER_MULTIPLIER, SCATTER_DISTRIBUTION_MODE, SCATTER_MODE_SURFACE, SCATTER_MODE_POINTS},
      {SCATTER_CHILD_DISTANCE_MIN, SCATTER_CHILD_MODE, SCATTER_CHILD_BY_DISTANCE, SCATTER_CHILD_NOISE},
      {SCATTER_CHILD_DISTANCE_MAX, SCATTER_CHILD_MODE, SCATTER_CHILD_BY_DISTANCE, SCATTER_CHILD_LINEAR},
      {SCATTER_CHILD_LINEAR_ANGLE, SCATTER_CHILD_MODE, SCATTER_CHILD_LINEAR, SCATTER_CHILD_RADIAL},
      {SCATTER_CHILD_LINEAR_REPEAT, SCATTER_CHILD_MODE, SCATTER_CHILD_LINEAR, SCATTER_CHILD_NOISE},
      {SCATTER_CHILD_RADIAL_PERIOD, SCATTER_CHILD_MODE, SCATTER_CHILD_RADIAL, SCATTER_CHILD_LINEAR},
      {SCATTER_DISTRIBUTION_DENSITY, SCATTER_DISTRIBUTION_BY_COUNT, 0, 1},
      {SCATTER_RELAX_PROJECT_VERTICAL, SCATTER_RELAX_PROJECT, 1, 0},
      {SCATTER_RELAX_PROJECT, SCATTER_RELAX, 1, 0},
  };
  // All cases share one object, and each leaves its switch at the disabling value. A new row must
  // therefore set its own switch and not count on the defaults still being in place.
  auto scatter = NewScatter();
  for (const EnablingCase& c : cases) {
    // Switches and choices alike are written as integers, so 0 and 1 stand for off and on. The
    // density row runs the other way: it is enabled while the by-count switch is 0.
    scatter->Data().SetInt32(c.switchId, c.enablingValue);
    EXPECT_TRUE(host::IsObjectParameterEnabled(*scatter, {c.parameter, 0, 0})) << c.parameter;
    scatter->Data().SetInt32(c.switchId, c.otherValue);
    EXPECT_FALSE(host::IsObjectParameterEnabled(*scatter, {c.parameter, 0, 0})) << c.parameter;
  }
  EXPECT_TRUE(host::IsObjectParameterEnabled(*scatter, {SCATTER_SEED, 0, 0}));
  // Without a node there are no settings to read, so even a parameter without a rule is reported
  // as disabled.
  EXPECT_FALSE(Instance(*scatter)->GetEnabling(nullptr, {SCATTER_SEED, 0, 0}, {}, {}));
}

TEST_F(ScatterObject, PreviewDrawsOneMarkerPerCloneOnlyWhenActiveOrAlways) {
  host::BaseDocument document;
  host::BaseObject* scatter = document.InsertObject(NewScatter());
  QvScatter* instance = Instance(*scatter);
  // The clones are put into the instance directly, so drawing is tested without evaluating the
  // document.
  instance->clones.Append({{1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 0, {1, 0, 0});
  instance->clones.Append({{4, 5, 6}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 0, {0, 1, 0});
  const host::DrawContext context({{10, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});

  host::BaseDraw inactive;
  // An inactive object still reports a finished draw and sets the drawing matrix; only the markers
  // are missing.
  EXPECT_EQ(instance->Draw(scatter, 0, inactive, context), host::HOST_DRAW_RESULT_DRAWN);
  EXPECT_TRUE(inactive.Handles().empty());
  EXPECT_EQ(inactive.DrawingMatrix().offset, (host::Vector{10, 0, 0}));

  document.SetActiveObject(scatter);
  host::BaseDraw active;
  instance->Draw(scatter, 5, active, context);
  ASSERT_EQ(active.Handles().size(), 2u);
  // The marker keeps the clone's own position. The context's offset of 10 goes into the drawing
  // matrix, and adding it here as well would move the marker twice.
  EXPECT_EQ(active.Handles()[1].point, (host::Vector{4, 5, 6}));
  EXPECT_EQ(active.Handles()[1].colour, (host::Vector{0, 1, 0}));
  EXPECT_EQ(active.Handles()[0].sizeClass, 1);
  EXPECT_EQ(active.Handles()[0].flags, 2048);

  document.SetActiveObject(nullptr);
  scatter->Data().SetBool(SCATTER_PREVIEW_ALWAYS, true);
  host::BaseDraw always;
  instance->Draw(scatter, 0, always, context);
  EXPECT_EQ(always.Handles().size(), 2u);
  // Switching the preview off wins over the setting that always shows it.
  scatter->Data().SetBool(SCATTER_SHOW_PREVIEW, false);
  host::BaseDraw off;
  instance->Draw(scatter, 0, off, context);
  EXPECT_TRUE(off.Handles().empty());
}

TEST_F(ScatterObject, TheThreeCloneArraysGrowTogetherOrNotAtAll) {
  ScatterClones clones;
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(clones.Append({}, i, {}));
  // The ninth clone needs new storage; the second array's growth fails, so none of them takes it.
  host::FailNextAllocations(0);
  // Giving the first array room in advance means that its part of the next append allocates
  // nothing, so the single failure set below falls on the second array.
  clones.matrices.Reserve(16);
  host::FailNextAllocations(1);
  EXPECT_FALSE(clones.Append({}, 8, {}));
  host::FailNextAllocations(0);
  // The first array had room for the ninth matrix, so a count of 8 shows that it was not left one
  // entry ahead of the others.
  EXPECT_EQ(clones.matrices.Count(), 8);
  EXPECT_EQ(clones.childIndex.Count(), 8);
  EXPECT_EQ(clones.colours.Count(), 8);
  // Once allocations succeed again the same append works, so a failed one leaves the arrays
  // usable.
  EXPECT_TRUE(clones.Append({}, 8, {}));
  EXPECT_EQ(clones.colours.Count(), 9);
  clones = {};
  // Assigning an empty value must release the storage, not merely set the counts to 0.
  EXPECT_EQ(clones.matrices.Capacity(), 0);
}

}  // namespace
}  // namespace verdanix
