/*
 * Checks the modeling command that turns an object into its current state as plain geometry.
 * QuadMaker is registered as a generator whose output records the frame it was built at, and
 * Convert sends the command and hands back the one resulting object. The tests follow that result
 * for a generator, for a mesh with a generator below it, and for calls that fail. The plugin has
 * to be registered before an object of its type is allocated, which SetUp does for each test.
 */
#include <gtest/gtest.h>

#include <new>

#include "host/allocator.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/mesh_command.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "support/host_instance.h"

namespace host {
namespace {

constexpr std::int32_t kQuadMakerId = 990201;
constexpr std::int32_t kFrameSeen = 1000;  // the generator writes the frame it was evaluated at here

// A generator whose output is one quad, which records the document frame it was built at.
class QuadMaker : public ObjectData {
 public:
  static NodeData* Alloc() { return vxtest::AllocInHostMemory<QuadMaker>(); }
  BaseObject* GenerateOutput(BaseObject*, const HierarchyContext& context) override {
    auto quad = PolygonObject::Alloc(4, 1);
    quad->Points() = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    quad->Polygons()[0] = {0, 1, 2, 3};
    // The quad has an offset of its own, so a result at (10, 5, 0) shows that the generator's
    // matrix was combined with it and did not replace it.
    quad->SetMl(Matrix{{0, 5, 0}});
    const BaseDocument* document = context.GetDocument();
    // The time comes from the document in the context and is turned into a frame with that
    // document's rate, which lets the test see which document was used.
    quad->Data().SetInt32(kFrameSeen, document->GetTime().GetFrame(document->GetFps()));
    // Ownership of the quad passes to the caller through the raw pointer.
    return quad.release();
  }
};

class CurrentStateCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRegistry();
    ASSERT_TRUE(RegisterObjectPlugin(kQuadMakerId, "QuadMaker", HOST_OBJECT_GENERATOR, &QuadMaker::Alloc, "oQuadMaker",
                                     nullptr, 0));
  }
  void TearDown() override {
    // Clears forced failures that a test may have left unused, so that they don't hit the next
    // test's commands.
    FailNextModelingCommands(0);
    ResetRegistry();
  }
  std::unique_ptr<BaseObject> Convert(BaseObject& object, BaseDocument* document) {
    ModelingCommandData data;
    data.document = document;
    data.object = &object;
    // A refused command gives null, which is how the tests see failure. On success the object is
    // moved out of data, which ends with this function.
    if (!SendModelingCommand(HOST_CURRENT_STATE_COMMAND, data)) return nullptr;
    EXPECT_EQ(data.result.size(), 1u);
    return std::move(data.result.front());
  }
  BaseDocument document_;
};

TEST_F(CurrentStateCommand, AGeneratorAnswersItsEvaluatedOutputPlacedByItsMatrix) {
  auto generator = AllocObject(kQuadMakerId);
  generator->SetName("Maker");
  generator->SetMl(Matrix{{10, 0, 0}});
  // Frame 7 differs from a new document's start, so reading 7 back shows that the time was really
  // passed on.
  document_.SetTime(BaseTime::FromFrame(7, 30));
  std::unique_ptr<BaseObject> state = Convert(*generator, &document_);
  ASSERT_NE(state, nullptr);
  ASSERT_EQ(state->GetType(), HOST_POLYGON_OBJECT);
  const auto& mesh = static_cast<const PolygonObject&>(*state);
  EXPECT_EQ(mesh.GetPointCount(), 4);
  EXPECT_EQ(mesh.GetPolygonCount(), 1);
  // QuadMaker gives its quad no name, so this one was carried over from the generator.
  EXPECT_EQ(mesh.GetName(), "Maker");
  EXPECT_EQ(mesh.GetMl().offset, (Vector{10, 5, 0}));
  EXPECT_EQ(mesh.Data().GetInt32(kFrameSeen), 7) << "evaluated at the time of the given document";
  EXPECT_EQ(generator->GetCache(), nullptr) << "the object itself is not evaluated";
}

TEST_F(CurrentStateCommand, APolygonObjectAnswersACopyWithItsChildrenConverted) {
  auto mesh = PolygonObject::Alloc(3, 1);
  mesh->Points() = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  // A triangle is stored as a polygon whose last index is repeated.
  mesh->Polygons()[0] = {0, 1, 2, 2};
  mesh->InsertUnder(AllocObject(kQuadMakerId));
  std::unique_ptr<BaseObject> state = Convert(*mesh, &document_);
  ASSERT_NE(state, nullptr);
  ASSERT_EQ(state->GetType(), HOST_POLYGON_OBJECT);
  EXPECT_EQ(static_cast<const PolygonObject&>(*state).Points(), mesh->Points());
  ASSERT_NE(state->GetDown(), nullptr);
  EXPECT_EQ(state->GetDown()->GetType(), HOST_POLYGON_OBJECT) << "the child generator's output, not the generator";
}

TEST_F(CurrentStateCommand, FailsWithoutObjectOrDocumentAndWhenForced) {
  BaseObject null(HOST_NULL_OBJECT);
  // The object is valid here and the document is missing; the next call has it the other way
  // round.
  EXPECT_EQ(Convert(null, nullptr), nullptr);
  ModelingCommandData noObject;
  noObject.document = &document_;
  EXPECT_FALSE(SendModelingCommand(HOST_CURRENT_STATE_COMMAND, noObject));
  // One failure is ordered: the next call fails although its input is good, and the same call
  // after it succeeds, so the order is used up.
  FailNextModelingCommands(1);
  EXPECT_EQ(Convert(null, &document_), nullptr);
  std::unique_ptr<BaseObject> state = Convert(null, &document_);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->GetType(), HOST_NULL_OBJECT);
}

}  // namespace
}  // namespace host
