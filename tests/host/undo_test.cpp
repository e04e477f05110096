#include "host/undo.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/document.h"
#include "host/objects.h"
#include "host/tags.h"

namespace host {
namespace {

class Undo : public ::testing::Test {
 protected:
  void SetUp() override {
    object = document.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
    object->SetName("before");
    object->Data().SetInt32(1, 10);
  }
  BaseDocument document;
  BaseObject* object = nullptr;
};

TEST_F(Undo, AChangeEntryRestoresNameContainerAndTags) {
  StartUndo(document);
  EXPECT_TRUE(AddUndo(document, HOST_UNDO_CHANGE, object));
  object->SetName("after");
  object->Data().SetInt32(1, 20);
  object->Data().SetString(2, "new");
  MakePhongTag(*object);
  EndUndo(document);

  EXPECT_TRUE(DoUndo(document));
  EXPECT_EQ(object->GetName(), "before");
  EXPECT_EQ(object->Data().GetInt32(1), 10);
  EXPECT_FALSE(object->Data().Contains(2));
  EXPECT_TRUE(object->Tags().empty());
  EXPECT_FALSE(DoUndo(document));
}

TEST_F(Undo, NestedStepsMakeOneStep) {
  StartUndo(document);
  AddUndo(document, HOST_UNDO_CHANGE, object);
  object->Data().SetInt32(1, 20);
  StartUndo(document);
  AddUndo(document, HOST_UNDO_CHANGE, object);
  object->Data().SetInt32(1, 30);
  EndUndo(document);
  EXPECT_TRUE(document.Undo().IsOpen());
  EndUndo(document);
  ASSERT_EQ(document.Undo().Steps().size(), 1u);
  EXPECT_EQ(document.Undo().Steps()[0].entries.size(), 2u);

  DoUndo(document);
  EXPECT_EQ(object->Data().GetInt32(1), 10);  // the first snapshot is put back last
}

TEST_F(Undo, EntriesNeedAnOpenStepAndMayNameNoObject) {
  EXPECT_FALSE(AddUndo(document, HOST_UNDO_CHANGE, object));
  EXPECT_FALSE(EndUndo(document));
  StartUndo(document);
  EXPECT_TRUE(AddUndo(document, HOST_UNDO_CHANGE, nullptr));
  EndUndo(document);
  EXPECT_TRUE(DoUndo(document));
  EXPECT_EQ(object->Data().GetInt32(1), 10);
}

TEST_F(Undo, UndoSkipsAnObjectThatIsGone) {
  StartUndo(document);
  AddUndo(document, HOST_UNDO_CHANGE, object);
  EndUndo(document);
  document.RemoveObject(object);
  EXPECT_TRUE(DoUndo(document));
}

}  // namespace
}  // namespace host
