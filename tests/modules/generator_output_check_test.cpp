// The last check of every generator's output through the real modules: settings that carry points beyond
// the range of numbers leave that object an empty null object and name it and its setting on the console,
// while the object beside it is built; exponents and fold angles a builder cannot use count as the nearest
// value it can; and no float setting at ±1e308 or 1e-308 gives points out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flower_every_part.h"
#include "flower/flower_params.h"
#include "flower/grass.h"
#include "host/console.h"
#include "host/description.h"
#include "host/evaluation.h"
#include "host/instance.h"
#include "host/plugin_objects.h"
#include "host/uvw_tag.h"
#include "modules/extreme_settings_sweep.h"
#include "modules/loaded_modules_fixture.h"
#include "rock/rock.h"
#include "rock/rock_params.h"
#include "scatter/qv_scatter.h"
#include "scatter/scatter_params.h"
#include "shared/output_check.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"
#include "verdanix/flower/sound_polygons.h"

namespace verdanix {
namespace {

using Settings = std::function<void(host::BaseContainer&)>;

// A small flower with every part on.
void EveryPart(host::BaseContainer& data) {
  // The counts below are written after this call, so they hold whatever counts it sets itself.
  testing::TurnEveryFlowerPartOn(data);
  data.SetInt32(FLOWER_STEM_PLANT_COUNT, 2);
  data.SetInt32(FLOWER_SUBBRANCH_COUNT, 2);
  data.SetInt32(FLOWER_SUBBRANCH_PER_NODE, 1);
}

// Spells out the whole console line, because the test compares it with equality and not by a
// search. With the setting "ROCK_SIZE is 1e+308" it ends in "nothing is built (ROCK_SIZE is
// 1e+308)". The limit 1e+15 is fixed text here and has to follow the printed one.
std::string Refusal(const std::string& points, const std::string& setting) {
  return "Verdanix: the settings move " + points +
         " beyond 1e+15 or out of the range of numbers; nothing is built (" + setting + ")";
}

// The helpers return plain pointers to objects that document_ owns, so they hold only until
// document_ is replaced, as the first test does for each case.
class GeneratorOutputCheck : public testing::LoadedModules<> {
 protected:
  host::BaseObject* Insert(std::int32_t type, const std::string& name) {
    host::BaseObject* object = document_->InsertObject(host::AllocObject(type));
    if (object != nullptr) object->SetName(name);
    return object;
  }

  // A ground of one quad to scatter over, and the scatter with one small child.
  host::BaseObject* InsertScatter(const std::string& name) {
    // The ground is 1000 by 1000 in the plane y = 0, far inside the limit of 1e15, so it is not
    // what carries an output out of range.
    auto ground = host::PolygonObject::Alloc(4, 1);
    ground->Points() = {{-500, 0, -500}, {-500, 0, 500}, {500, 0, 500}, {500, 0, -500}};
    ground->Polygons() = {{0, 1, 2, 3}};
    host::BaseObject* groundObject = document_->InsertObject(std::move(ground));
    host::BaseObject* scatter = Insert(ID_SCATTER_OBJECT, name);
    if (scatter == nullptr) return nullptr;
    scatter->Data().SetLink(SCATTER_DISTRIBUTION_OBJECT, groundObject->AsLink());
    scatter->Data().SetInt32(SCATTER_COUNT, 20);
    auto child = host::PolygonObject::Alloc(4, 1);
    child->Points() = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    child->Polygons() = {{0, 1, 2, 3}};
    scatter->InsertUnder(std::move(child));
    return scatter;
  }

  host::BaseObject* InsertGenerator(std::int32_t type, const std::string& name) {
    return type == ID_SCATTER_OBJECT ? InsertScatter(name) : Insert(type, name);
  }
};

TEST_F(GeneratorOutputCheck, AnUnsoundOutputIsAnEmptyNullObjectNamedOnTheConsoleAndItsNeighbourIsBuilt) {
  struct Case {
    const char* what;
    std::int32_t type;
    Settings set;
    std::string line;
  };
  // Doubles end near 1.8e308, so 1e308 is itself finite, yet multiplying it by 2 already overflows
  // to infinity. The refusal concerns the points computed from a setting, not the setting's own
  // value.
  const Case cases[] = {
      {"a rock of size 1e308", ID_ROCK_OBJECT, [](host::BaseContainer& d) { d.SetFloat(ROCK_SIZE, 1e308); },
       Refusal("the points of 'Bad one'", "ROCK_SIZE is 1e+308")},
      {"a rock of size -1e308", ID_ROCK_OBJECT, [](host::BaseContainer& d) { d.SetFloat(ROCK_SIZE, -1e308); },
       Refusal("the points of 'Bad one'", "ROCK_SIZE is -1e+308")},
      {"a rock scaled by 1e308 along y", ID_ROCK_OBJECT,
       [](host::BaseContainer& d) { d.SetFloat(ROCK_SCALE_Y, 1e308); },
       Refusal("the points of 'Bad one'", "ROCK_SCALE_Y is 1e+308")},
      {"a rock of shape strength 1e308, its size moved less", ID_ROCK_OBJECT,
       [](host::BaseContainer& d) {
         // Two settings are changed here, and the expected line names just the one moved furthest:
         // the strength at 1e308, not the size at 1e6.
         d.SetFloat(ROCK_SHAPE_STRENGTH, 1e308);
         d.SetFloat(ROCK_SIZE, 1e6);
       },
       Refusal("the points of 'Bad one'", "ROCK_SHAPE_STRENGTH is 1e+308")},
      {"a scatter of scale 1e308", ID_SCATTER_OBJECT, [](host::BaseContainer& d) { d.SetFloat(SCATTER_SCALE, 1e308); },
       Refusal("the points of 'Bad one'", "SCATTER_SCALE is 1e+308")},
      {"a scatter of scale -1e308", ID_SCATTER_OBJECT,
       [](host::BaseContainer& d) { d.SetFloat(SCATTER_SCALE, -1e308); },
       Refusal("the points of 'Bad one'", "SCATTER_SCALE is -1e+308")},
      {"a flower of scale 1e308", ID_FLOWER_OBJECT, [](host::BaseContainer& d) { d.SetFloat(FLOWER_SCALE, 1e308); },
       Refusal("the points of 'Bad one'", "FLOWER_SCALE is 1e+308")},
      {"a flower with every part on and petals of size 1e308", ID_FLOWER_OBJECT,
       [](host::BaseContainer& d) {
         // Parts go on first, so that there are petals for the size to act on. The expected line
         // names none of the settings changed by this call.
         EveryPart(d);
         d.SetFloat(FLOWER_PETAL_SIZE, 1e308);
       },
       Refusal("the points of 'Bad one'", "FLOWER_PETAL_SIZE is 1e+308")},
      {"a tree of scale 1e308, in the words it always had", ID_TREE_OBJECT,
       [](host::BaseContainer& d) { d.SetFloat(TREE_SCALE, 1e308); },
       Refusal("the tree's points", "TREE_SCALE is 1e+308")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new document for each case drops the objects of the case before, so one refusal line is
    // expected each time. It has to come before the inserts, whose pointers belong to it.
    document_ = std::make_unique<host::BaseDocument>();
    host::BaseObject* bad = InsertGenerator(c.type, "Bad one");
    host::BaseObject* neighbour = Insert(ID_ROCK_OBJECT, "Neighbour");
    ASSERT_NE(bad, nullptr);
    ASSERT_NE(neighbour, nullptr);
    neighbour->Data().SetInt32(ROCK_RENDER_SUBDIVISION, 1);
    c.set(bad->Data());
    // Cleared after the inserts and settings, so that the comparison below sees nothing but the
    // lines of this evaluation.
    host::ClearConsole();
    ASSERT_TRUE(host::EvaluateDocument(*document_));

    const host::BaseObject* output = bad->GetCache();
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->GetType(), host::HOST_NULL_OBJECT);
    EXPECT_TRUE(output->Children().empty());
    EXPECT_TRUE(output->Tags().empty());
    // Equality of the whole list also proves that the refusal is printed once and that the
    // neighbour prints nothing.
    EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{c.line});
    ASSERT_NE(neighbour->GetCache(), nullptr);
    ASSERT_EQ(neighbour->GetCache()->GetType(), host::HOST_POLYGON_OBJECT);
    testing::ExpectSoundPolygons(static_cast<const host::PolygonObject&>(*neighbour->GetCache()), "the neighbour");
  }
}

// The points and texture coordinates of a flower's mesh.
struct FlowerMesh {
  std::vector<host::Vector> points;
  std::vector<host::UVWPolygon> uvs;
};

TEST_F(GeneratorOutputCheck, ExponentsAndFoldAnglesABuilderCannotUseBuildAsTheNearestValueItCan) {
  // The field held is the setting expected to give the same mesh as value. It is 0 in every row:
  // negative exponents are raised to it, and fold angles of size 1e-308, too small for a normal
  // double, count as it.
  struct Case {
    const char* name;
    std::int32_t id;
    double value;
    double held;
  };
  const Case cases[] = {
      {"FLOWER_STEM_TAPER_EXPONENT", FLOWER_STEM_TAPER_EXPONENT, -1.0, 0.0},
      {"FLOWER_STEM_TAPER_EXPONENT", FLOWER_STEM_TAPER_EXPONENT, -2147483648.0, 0.0},
      {"FLOWER_PETAL_RING_EXPONENT", FLOWER_PETAL_RING_EXPONENT, -0.5, 0.0},
      {"FLOWER_BRANCH_PETAL_RING_EXPONENT", FLOWER_BRANCH_PETAL_RING_EXPONENT, -0.5, 0.0},
      {"FLOWER_GRASS1_FOLD_ANGLE", FLOWER_GRASS1_FOLD_ANGLE, 1e-308, 0.0},
      {"FLOWER_BLADE_FOLD_ANGLE", FLOWER_BLADE_FOLD_ANGLE, 1e-308, 0.0},
      {"FLOWER_LEAF_FOLD_ANGLE", FLOWER_LEAF_FOLD_ANGLE, -1e-308, 0.0},
      {"FLOWER_SEPAL_FOLD_ANGLE", FLOWER_SEPAL_FOLD_ANGLE, 1e-308, 0.0},
      {"FLOWER_PETAL_FOLD_ANGLE", FLOWER_PETAL_FOLD_ANGLE, 1e-308, 0.0},
      {"FLOWER_BRANCH_LEAF_FOLD_ANGLE", FLOWER_BRANCH_LEAF_FOLD_ANGLE, 1e-308, 0.0},
      {"FLOWER_BRANCH_PETAL_FOLD_ANGLE", FLOWER_BRANCH_PETAL_FOLD_ANGLE, 1e-308, 0.0},
  };
  host::BaseObject* flower = Insert(ID_FLOWER_OBJECT, "Flower");
  ASSERT_NE(flower, nullptr);
  EveryPart(flower->Data());
  // A copy taken with every part on. All builds of this test use one flower, so each starts from
  // this copy; otherwise the setting of the case before would stay in force.
  const host::BaseContainer base = flower->Data();
  // Hands the mesh back through r_mesh because the ASSERT macros need a function that returns
  // void. A failed one leaves only this lambda, and the caller goes on.
  auto build = [&](std::int32_t id, double value, FlowerMesh& r_mesh) {
    flower->Data() = base;
    flower->Data().SetFloat(id, value);
    host::ClearConsole();
    ASSERT_TRUE(host::EvaluateDocument(*document_));
    EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{});
    const host::BaseObject* output = flower->GetCache();
    ASSERT_NE(output, nullptr);
    ASSERT_EQ(output->GetType(), host::HOST_POLYGON_OBJECT);
    const auto& mesh = static_cast<const host::PolygonObject&>(*output);
    testing::ExpectSoundPolygons(mesh, "the flower");
    r_mesh.points.assign(mesh.Points().begin(), mesh.Points().end());
    for (const auto& tag : mesh.Tags()) {
      if (tag->GetType() != host::HOST_UVW_TAG) continue;
      const auto& uvw = static_cast<const host::UVWTag&>(*tag);
      // Points are assigned, but these entries are appended, so r_mesh must come in empty; the
      // caller makes new ones for each case.
      for (std::int32_t i = 0; i < uvw.GetPolygonCount(); ++i) r_mesh.uvs.push_back(uvw.Get(i));
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.name << " = " << c.value);
    FlowerMesh atValue;
    FlowerMesh atHeld;
    build(c.id, c.value, atValue);
    build(c.id, c.held, atHeld);
    // Two empty meshes would compare equal, so the first must have points. The comparisons after
    // it are exact, with no tolerance, so a mesh that is merely similar fails.
    EXPECT_GT(atValue.points.size(), 0u);
    EXPECT_TRUE(atValue.points == atHeld.points);
    EXPECT_TRUE(atValue.uvs == atHeld.uvs);
  }
}

// Every float setting of the rock, the scatter and the small flower with every part on, swept to ±1e308 and
// 1e-308 one at a time: each build gives finite points and matrices within 1e15, or an empty null object
// and a line naming the object and that setting.
struct SweptSetting {
  std::int32_t type;
  std::int32_t id;
  std::string name;
};

// Reads the settings from the object's own description, so a float setting added there joins the
// sweep by itself. The list is empty when the description cannot be loaded.
std::vector<SweptSetting> FloatSettings(const host::BaseObject& object) {
  std::vector<SweptSetting> settings;
  host::Description description;
  if (!host::LoadObjectDescription(object, description)) return settings;
  for (const host::DescEntry& entry : description.Entries()) {
    if (entry.type == host::DescType::Float || entry.type == host::DescType::AnimatedFloat) {
      settings.push_back({object.GetType(), entry.id.id, entry.name});
    }
  }
  return settings;
}

// Serves both as the loop's step and as the number of test parameters; if the two differed,
// settings would be left out or tested twice.
constexpr int kSweepShards = 4;

class GeneratorFloatSweep : public testing::LoadedModules<::testing::TestWithParam<int>> {};

TEST_P(GeneratorFloatSweep, EveryBuildIsWithinRangeOrRefusedByName) {
  std::vector<SweptSetting> settings;
  for (std::int32_t type : {ID_ROCK_OBJECT, ID_SCATTER_OBJECT, ID_FLOWER_OBJECT}) {
    const std::unique_ptr<host::BaseObject> object = host::AllocObject(type);
    ASSERT_NE(object, nullptr);
    const std::vector<SweptSetting> own = FloatSettings(*object);
    settings.insert(settings.end(), own.begin(), own.end());
  }
  // An empty or much shortened list would let the loop below pass with little or nothing tested.
  ASSERT_GT(settings.size(), 400u);
  // Shard 1 of 4 takes the settings 1, 5, 9 and so on, so together the shards take each one once.
  // This relies on the list having the same order in every shard.
  for (std::size_t k = static_cast<std::size_t>(GetParam()); k < settings.size(); k += kSweepShards) {
    const SweptSetting& setting = settings[k];
    // The huge values overflow when multiplied, the tiny one when it is a divisor: 10 / 1e-308 is
    // beyond the largest double.
    for (const double value : {1e308, -1e308, 1e-308}) {
      SCOPED_TRACE(::testing::Message() << setting.name << " = " << value);
      document_ = std::make_unique<host::BaseDocument>();
      host::BaseObject* object = nullptr;
      // The same scene as InsertScatter makes, written out because this fixture does not derive
      // from the one that has it. A change to one does not reach the other.
      if (setting.type == ID_SCATTER_OBJECT) {
        auto ground = host::PolygonObject::Alloc(4, 1);
        ground->Points() = {{-500, 0, -500}, {-500, 0, 500}, {500, 0, 500}, {500, 0, -500}};
        ground->Polygons() = {{0, 1, 2, 3}};
        host::BaseObject* groundObject = document_->InsertObject(std::move(ground));
        object = document_->InsertObject(host::AllocObject(ID_SCATTER_OBJECT));
        object->Data().SetLink(SCATTER_DISTRIBUTION_OBJECT, groundObject->AsLink());
        object->Data().SetInt32(SCATTER_COUNT, 20);
        auto child = host::PolygonObject::Alloc(4, 1);
        child->Points() = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
        child->Polygons() = {{0, 1, 2, 3}};
        object->InsertUnder(std::move(child));
      } else {
        object = document_->InsertObject(host::AllocObject(setting.type));
      }
      object->SetName("Swept");
      if (setting.type == ID_ROCK_OBJECT) object->Data().SetInt32(ROCK_RENDER_SUBDIVISION, 1);
      // EveryPart writes settings of its own, so the swept value comes after it; in the other
      // order the value could be overwritten.
      if (setting.type == ID_FLOWER_OBJECT) EveryPart(object->Data());
      object->Data().SetFloat(setting.id, value);
      host::ClearConsole();
      ASSERT_TRUE(host::EvaluateDocument(*document_));
      const host::BaseObject* output = object->GetCache();
      ASSERT_NE(output, nullptr);
      EXPECT_EQ(testing::FirstOutputFault(*output, kMaxOutputCoordinate), "");
      for (const std::string& line : host::ConsoleLines()) {
        if (line.find("out of the range of numbers") == std::string::npos) continue;
        EXPECT_EQ(output->GetType(), host::HOST_NULL_OBJECT);
        EXPECT_NE(line.find("'Swept'"), std::string::npos) << line;
        // The bracket before the name and the " is " after it make the match whole, so a longer
        // name with the same start or end does not count.
        EXPECT_NE(line.find("(" + setting.name + " is "), std::string::npos) << line;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratorFloatSweep, ::testing::Range(0, kSweepShards));

}  // namespace
}  // namespace verdanix
