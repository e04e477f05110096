// Every numeric tree setting swept over extreme values through the real modules: each build finishes,
// stays within the tree's output budget, and gives only finite points and matrices. A build that is
// refused (beyond the budget, or with points beyond the range of numbers) names the setting on the console.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/console.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/inexclude.h"
#include "host/modules.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "tree/builder/output_budget.h"
#include "tree/tree_param_table.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

const std::string kPlugins = VX_PLUGIN_DIR;

// The values every numeric setting takes in turn.
constexpr double kExtremes[] = {0.0, -1.0, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                static_cast<double>(std::numeric_limits<std::int32_t>::max()), 1e308};

// The sweep is split into this many shards so that the test runner can spread it over its workers.
constexpr int kShards = 8;

bool IsNumeric(ParamType type) {
  return type == ParamType::kInt32 || type == ParamType::kFloat || type == ParamType::kAnimatedFloat ||
         type == ParamType::kCycle || type == ParamType::kVector;
}

std::vector<const TreeParam*> NumericParams() {
  std::vector<const TreeParam*> params;
  for (const TreeParam& p : TreeGlobalParams()) {
    if (IsNumeric(p.type)) params.push_back(&p);
  }
  for (const TreeParam& p : TreeLevelParams()) {
    if (IsNumeric(p.type)) params.push_back(&p);
  }
  return params;
}

void SetValue(host::BaseContainer& data, const TreeParam& param, double value) {
  switch (param.type) {
    case ParamType::kVector: data.SetVector(param.id, {value, value, value}); break;
    case ParamType::kInt32:
    case ParamType::kCycle:
      // A whole number outside the int32 range reaches the reader as a float, which it converts.
      if (value == std::trunc(value) && std::fabs(value) <= 2147483648.0) {
        data.SetInt32(param.id, static_cast<std::int32_t>(value));
      } else {
        data.SetFloat(param.id, value);
      }
      break;
    default: data.SetFloat(param.id, value); break;
  }
}

bool Finite(const host::Vector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Finite(const host::Matrix& m) { return Finite(m.offset) && Finite(m.xAxis) && Finite(m.yAxis) && Finite(m.zAxis); }

struct OutputCheck {
  std::int64_t points = 0;
  std::int64_t polygons = 0;
  std::string fault;  // empty when sound
};

void CheckObject(const host::BaseObject& object, OutputCheck& r_check) {
  if (!Finite(object.GetMl())) r_check.fault = "a matrix that is not finite on " + object.GetName();
  if (object.GetType() == host::HOST_POLYGON_OBJECT) {
    const auto& mesh = static_cast<const host::PolygonObject&>(object);
    r_check.points += mesh.GetPointCount();
    r_check.polygons += mesh.GetPolygonCount();
    for (const host::Vector& p : mesh.Points()) {
      if (!Finite(p)) {
        r_check.fault = "a point that is not finite in " + object.GetName();
        break;
      }
    }
    for (const host::Polygon& q : mesh.Polygons()) {
      for (std::int32_t index : {q.a, q.b, q.c, q.d}) {
        if (index < 0 || index >= mesh.GetPointCount()) r_check.fault = "a corner outside " + object.GetName();
      }
    }
  }
  for (const auto& child : object.Children()) CheckObject(*child, r_check);
}

// The real modules loaded, and a small tree whose settings each case changes.
class TreeExtremeBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    ASSERT_TRUE(modules_.LoadFolder(kPlugins).empty());
    document_ = std::make_unique<host::BaseDocument>();
    document_->SetFps(30);
    host::BaseObject* entry = document_->InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
    tree_ = document_->InsertObject(host::AllocObject(ID_TREE_OBJECT));
    ASSERT_NE(tree_, nullptr);
    SmallTree(tree_->Data(), *entry);
    base_ = tree_->Data();
  }
  void TearDown() override {
    document_.reset();
    modules_.UnloadAll();
    host::ResetRegistry();
  }

  // A small tree that still runs every stage: two levels, few points and sides, wind, caps, bark and
  // nodes, leaves, and every attachment block with one entry.
  static void SmallTree(host::BaseContainer& d, const host::BaseObject& entry) {
    d.SetInt32(TREE_LEVEL_COUNT, 2);
    d.SetInt32(TREE_EDIT_LEVEL, 2);
    d.SetInt32(TREE_TRUNK_SEGMENTS, 6);
    d.SetInt32(TREE_TRUNK_SIDES, 4);
    d.SetInt32(TREE_BRANCH_SEGMENTS, 4);
    d.SetInt32(TREE_BRANCH_SIDES, 3);
    d.SetInt32(TREE_TRUNK_CHILD_COUNT, 3);
    for (const TreeParam& p : TreeLevelParams()) {
      if (std::string_view(p.name).ends_with("_CHILD_COUNT")) d.SetInt32(p.id, 2);
    }
    d.SetInt32(TREE_LEAF_LENGTH_SEGMENTS, 2);
    d.SetInt32(TREE_LEAF_WIDTH_SEGMENTS, 2);
    d.SetBool(TREE_WIND_ANIMATE, true);
    d.SetBool(TREE_TRUNK_CAPS, true);
    d.SetBool(TREE_TRUNK_NODES_ON, true);
    d.SetFloat(TREE_TRUNK_BARK_AMOUNT, 1.0);
    host::InExcludeData list;
    list.Append(entry.AsLink());
    for (std::int32_t id : {TREE_ATTACH_A_OBJECTS, TREE_ATTACH_B_OBJECTS, TREE_FRUIT_OBJECTS}) {
      d.SetCustomData(id, list);
    }
    d.SetLink(TREE_ATTACH_TOP_OBJECT, entry.AsLink());
    d.SetLink(TREE_ATTACH_TRUNK_OBJECT, entry.AsLink());
    for (std::int32_t id :
         {TREE_ATTACH_A_ON, TREE_ATTACH_B_ON, TREE_ATTACH_TOP_ON, TREE_ATTACH_TRUNK_ON, TREE_FRUITS_ON}) {
      d.SetBool(id, true);
    }
    d.SetFloat(TREE_ATTACH_A_DENSITY, 0.5);
  }

  // Builds the tree as its data stands: the build finishes within the budget with finite output, and a
  // refusal names one of `changed`, the settings the case moved.
  void ExpectSoundBuild(std::initializer_list<std::string_view> changed) {
    host::ClearConsole();
    ASSERT_TRUE(host::EvaluateDocument(*document_));
    const host::BaseObject* result = tree_->GetCache();
    ASSERT_NE(result, nullptr);
    OutputCheck check;
    CheckObject(*result, check);
    EXPECT_EQ(check.fault, "");
    EXPECT_LE(check.points, kMaxTreeOutputPoints);
    EXPECT_LE(check.polygons, kMaxTreeOutputPolygons);
    for (const std::string& line : host::ConsoleLines()) {
      if (line.find("nothing is built") == std::string::npos) continue;
      bool named = false;
      for (std::string_view name : changed) named = named || line.find(name) != std::string::npos;
      EXPECT_TRUE(named) << line;
    }
  }

  host::ModuleSet modules_;
  std::unique_ptr<host::BaseDocument> document_;
  host::BaseObject* tree_ = nullptr;
  host::BaseContainer base_;
};

class TreeExtremeSettings : public TreeExtremeBuild, public ::testing::WithParamInterface<int> {};

TEST_P(TreeExtremeSettings, BuildsFinishWithinTheBudgetAndFinite) {
  const std::vector<const TreeParam*> params = NumericParams();
  ASSERT_GT(params.size(), 300u);
  for (std::size_t k = static_cast<std::size_t>(GetParam()); k < params.size(); k += kShards) {
    const TreeParam& param = *params[k];
    for (double value : kExtremes) {
      SCOPED_TRACE(::testing::Message() << param.name << " = " << value);
      tree_->Data() = base_;
      SetValue(tree_->Data(), param, value);
      ExpectSoundBuild({param.name});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, TreeExtremeSettings, ::testing::Range(0, kShards));

// Whole-number settings that the tree multiplies with each other (a count by its render detail, the sides
// of the trunk by its rings, rows by columns, a child count plus the extra children): each alone may be
// sound while their product passes the range of whole numbers.
struct SettingPair {
  std::int32_t first;
  std::int32_t second;
};

const SettingPair kMultipliedSettings[] = {
    {TREE_TRUNK_SEGMENTS, TREE_TRUNK_RENDER_DETAIL},
    {TREE_TRUNK_SIDES, TREE_TRUNK_RENDER_DETAIL},
    {TREE_TRUNK_SIDES, TREE_TRUNK_SEGMENTS},
    {TREE_BRANCH_SEGMENTS, TREE_BRANCH_RENDER_DETAIL},
    {TREE_BRANCH_SIDES, TREE_BRANCH_RENDER_DETAIL},
    {TREE_LEAF_PER_SEGMENT, TREE_BRANCH_RENDER_DETAIL},
    {TREE_LEAF_LENGTH_SEGMENTS, TREE_LEAF_WIDTH_SEGMENTS},
    {TREE_ATTACH_B_RINGS, TREE_TRUNK_SIDES},
    {TREE_TRUNK_CHILD_COUNT, TREE_EXTRA_CHILD_COUNT},
    {TREE_LEVEL1_CHILD_COUNT, TREE_EXTRA_CHILD_COUNT},
};

constexpr std::int32_t kWholeExtremes[] = {std::numeric_limits<std::int32_t>::min(), -1, 0,
                                           std::numeric_limits<std::int32_t>::max()};

class TreeExtremeSettingPairs : public TreeExtremeBuild, public ::testing::WithParamInterface<SettingPair> {};

TEST_P(TreeExtremeSettingPairs, ProductsNeitherWrapNorEscapeTheBudget) {
  const TreeParam* first = FindTreeParam(GetParam().first);
  const TreeParam* second = FindTreeParam(GetParam().second);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  for (std::int32_t a : kWholeExtremes) {
    for (std::int32_t b : kWholeExtremes) {
      SCOPED_TRACE(::testing::Message() << first->name << " = " << a << ", " << second->name << " = " << b);
      tree_->Data() = base_;
      tree_->Data().SetInt32(first->id, a);
      tree_->Data().SetInt32(second->id, b);
      ExpectSoundBuild({first->name, second->name});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, TreeExtremeSettingPairs, ::testing::ValuesIn(kMultipliedSettings),
                         [](const ::testing::TestParamInfo<SettingPair>& info) {
                           const TreeParam* first = FindTreeParam(info.param.first);
                           const TreeParam* second = FindTreeParam(info.param.second);
                           if (first == nullptr || second == nullptr) return std::to_string(info.index);
                           return std::string(first->name) + "_x_" + std::string(second->name);
                         });

}  // namespace
}  // namespace verdanix
