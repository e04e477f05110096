/*
 * Checks the document's undo steps: StartUndo opens a step, AddUndo and AddUndoElement record
 * entries in it, EndUndo closes it and DoUndo takes the latest one back. A change entry is a
 * snapshot and must be added before the change, while a new entry is added once the element is in
 * the document. The fixture's object belongs to the document and starts with the name and value
 * that the tests expect back.
 */
#include "host/undo.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/document.h"
#include "host/material.h"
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
  // The container is restored as a whole: a key added after the snapshot goes away too.
  EXPECT_FALSE(object->Data().Contains(2));
  EXPECT_TRUE(object->Tags().empty());
  // The single step has been used up, so there is nothing left to undo.
  EXPECT_FALSE(DoUndo(document));
}

TEST_F(Undo, AMaterialChangeEntryRestoresNameParametersAndChannels) {
  BaseMaterial* material = document.InsertMaterial(AllocMaterial(HOST_STANDARD_MATERIAL));
  material->SetName("before");
  material->Data().SetInt32(1286, 0);
  BaseContainer channel;
  channel.SetString(HOST_CHANNEL_TEXTURE_FILE, "/old.jpg");
  material->SetChannelData(HOST_CHANNEL_COLOR, channel);
  StartUndo(document);
  EXPECT_TRUE(AddUndo(document, HOST_UNDO_CHANGE, *material));
  material->SetName("after");
  material->Data().SetInt32(1286, 1);
  channel.SetString(HOST_CHANNEL_TEXTURE_FILE, "/new.jpg");
  material->SetChannelData(HOST_CHANNEL_COLOR, channel);
  EndUndo(document);

  EXPECT_TRUE(DoUndo(document));
  EXPECT_EQ(material->GetName(), "before");
  EXPECT_EQ(material->Data().GetInt32(1286), 0);
  // The local channel still holds the new path, so the old one can come only from the material.
  material->GetChannelData(HOST_CHANNEL_COLOR, channel);
  EXPECT_EQ(channel.GetString(HOST_CHANNEL_TEXTURE_FILE), "/old.jpg");
  // The material is restored in place; no second one appears in the document.
  ASSERT_EQ(document.Materials().size(), 1u);
}

TEST_F(Undo, NestedStepsMakeOneStep) {
  StartUndo(document);
  AddUndo(document, HOST_UNDO_CHANGE, object);
  object->Data().SetInt32(1, 20);
  StartUndo(document);
  // This snapshot holds 20 and the first holds 10. Undoing the newest first passes through 20 and
  // ends at 10; the other order would leave 20.
  AddUndo(document, HOST_UNDO_CHANGE, object);
  object->Data().SetInt32(1, 30);
  EndUndo(document);
  // The inner end closes just its own level; the step stays open until the outer one.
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
  // A null object is accepted as an entry and changes nothing when undone.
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
  // The entry's object has left the document, yet the step still counts as undone.
  EXPECT_TRUE(DoUndo(document));
}

TEST_F(Undo, NewEntriesTakeTheirObjectsTagsAndMaterialsOutAgain) {
  StartUndo(document);
  BaseObject* created = document.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  AddUndo(document, HOST_UNDO_NEW, created);
  BaseObject* child = object->InsertUnder(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  AddUndo(document, HOST_UNDO_NEW, child);
  BaseTag* tag = child->InsertTag(std::make_unique<BaseTag>(HOST_PHONG_TAG));
  // Tags and materials are recorded by serial number rather than by pointer.
  EXPECT_TRUE(AddUndoElement(document, HOST_UNDO_NEW, tag->Serial()));
  // This tag gets no entry, so it must survive the undo although it was added during the step.
  BaseTag* kept = object->InsertTag(std::make_unique<BaseTag>(HOST_PHONG_TAG));
  BaseMaterial* material = document.InsertMaterial(AllocMaterial(HOST_STANDARD_MATERIAL));
  EXPECT_TRUE(AddUndoElement(document, HOST_UNDO_NEW, material->Serial()));
  EndUndo(document);

  EXPECT_TRUE(DoUndo(document));
  ASSERT_EQ(document.Objects().size(), 1u);
  EXPECT_EQ(document.GetFirstObject(), object);
  EXPECT_TRUE(object->Children().empty());
  EXPECT_EQ(object->GetFirstTag(), kept);
  EXPECT_TRUE(document.Materials().empty());
}

TEST(TagSerials, ACopyIsANewElement) {
  BaseTag tag(HOST_PHONG_TAG);
  BaseTag copy(tag);
  // With a serial of its own, a copy cannot be mistaken for the tag that an undo entry names.
  EXPECT_NE(copy.Serial(), tag.Serial());
  EXPECT_EQ(copy.GetType(), tag.GetType());
}

}  // namespace
}  // namespace host
