/*
 * Runs a scene's action list against a small registered object that counts presses of its button,
 * and reads the count back to see what the list did. Button presses reach the object as messages,
 * and the undo actions then step back through the undo steps those messages recorded.
 */
#include <gtest/gtest.h>

#include <new>

#include "host/allocator.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "host/undo.h"
#include "scene_runner.h"
#include "support/host_instance.h"

namespace vxhost {
namespace {

constexpr std::int32_t kCounterId = 990401;
constexpr std::int32_t kCountParameter = 1000;
constexpr std::int32_t kIncrementButton = 2000;

// Each press of its button adds one to its count, in an undo step of its own.
class Counter : public host::ObjectData {
 public:
  static host::NodeData* Alloc() { return vxtest::AllocInHostMemory<Counter>(); }
  bool Message(host::BaseObject* op, std::int32_t type, void* data) override {
    // The type is tested first because data is read as a DescId only for this one.
    if (type != 18 || static_cast<host::DescId*>(data)->id != kIncrementButton) return true;
    host::BaseDocument& document = *op->GetDocument();
    host::StartUndo(document);
    // The object is recorded before its count changes, so that the undo step holds the old count.
    host::AddUndo(document, host::HOST_UNDO_CHANGE, op);
    op->Data().SetInt32(kCountParameter, op->Data().GetInt32(kCountParameter) + 1);
    host::EndUndo(document);
    return true;
  }
};

TEST(SceneActions, PressesAndUndoRunInOrder) {
  host::ResetRegistry();
  ASSERT_TRUE(host::RegisterObjectPlugin(kCounterId, "Counter", 0, &Counter::Alloc, "oCounter", nullptr, 0));
  {
    // The inner scope ends the scene before the registry that made its object is reset.
    Scene scene;
    host::BaseObject* counter = scene.document->InsertObject(host::AllocObject(kCounterId));
    SceneAction press;
    press.kind = SceneAction::Kind::kPressButton;
    press.object = counter;
    press.buttonId = kIncrementButton;
    SceneAction undo;
    undo.kind = SceneAction::Kind::kUndo;
    // Three presses make 3, and two steps back leave 1.
    undo.undoSteps = 2;
    undo.where = "scene.json.actions[3]";
    scene.actions = {press, press, press, undo};
    ASSERT_FALSE(RunActions(scene).Failed());
    EXPECT_EQ(counter->Data().GetInt32(kCountParameter), 1);

    // One step is left for an undo of two: it is still taken, bringing the count to 0, and then
    // the shortfall is reported.
    scene.actions = {undo};
    const AppError error = RunActions(scene);
    EXPECT_EQ(error.exitCode, kExitRuntime);
    EXPECT_EQ(error.message, "scene.json.actions[3]: undo: only 1 of 2 steps could be undone");
    EXPECT_EQ(counter->Data().GetInt32(kCountParameter), 0);
  }
  host::ResetRegistry();
}

}  // namespace
}  // namespace vxhost
