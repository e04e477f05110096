// What a press changed, told from the document before and after it: each kind of change a user can see
// is named, a built output that appears is not a change, and nothing changed says nothing.
#include "document_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "host/animation.h"
#include "host/document.h"
#include "host/material.h"
#include "host/objects.h"
#include "host/tags.h"

namespace vxhost {
namespace {

// One id serves as the setting in an object's or material's data and as the parameter that the
// track of "A" animates.
constexpr std::int32_t kSetting = 1000;

// A document of two objects, "A" (with a phong tag, a keyed track and an output) holding "Child", and "B";
// and one material.
struct Fixture {
  Fixture() {
    auto b = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
    b->SetName("B");
    document.InsertObject(std::move(b));
    // Four points and one polygon, so that Points()[2] exists for the case that moves a point.
    // That case casts `a` back to PolygonObject, which holds only while "A" is made as one here.
    auto a = std::make_unique<host::PolygonObject>(4, 1);
    a->SetName("A");
    // The starting value that the cases build on: setting 1 again must count as no change, setting
    // 2 as one.
    a->Data().SetInt32(kSetting, 1);
    a->InsertTag(std::make_unique<host::BaseTag>(host::HOST_PHONG_TAG));
    a->SetCache(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
    auto child = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
    child->SetName("Child");
    a->InsertUnder(std::move(child));
    // The document takes ownership and the member keeps a plain pointer to the same object. The
    // local `a` hides the member and is empty after the move, hence `this->a` here and below.
    this->a = document.InsertObject(std::move(a));
    // One key at time 0, so that the case which flushes the keys has something to lose.
    host::InsertTrack(*this->a, host::DescId{kSetting})->GetCurve()->AddKey(0.0)->value = 2.0;
    material = document.InsertMaterial(std::make_unique<host::BaseMaterial>(host::HOST_STANDARD_MATERIAL));
  }
  host::BaseDocument document;
  // Borrowed from `document`, like `material` below; neither may be used after the object is
  // removed from it.
  host::BaseObject* a = nullptr;
  host::BaseMaterial* material = nullptr;
};

TEST(DocumentState, NamesWhatAPressChanged) {
  struct Case {
    const char* what;
    std::function<void(Fixture&)> change;
    std::string said;
  };
  // An output that goes away counts as a change although one that appears does not. A renamed
  // object is reported under its old name with the new one in brackets, and a change in a child
  // names the child, not its parent.
  const Case cases[] = {
      {"nothing", [](Fixture&) {}, ""},
      {"the same value set again", [](Fixture& f) { f.a->Data().SetInt32(kSetting, 1); }, ""},
      {"an output built", [](Fixture& f) { (*std::next(f.document.Objects().begin()))->SetCache(std::make_unique<host::BaseObject>(
                                               host::HOST_NULL_OBJECT)); },
       ""},
      {"a setting", [](Fixture& f) { f.a->Data().SetInt32(kSetting, 2); }, "modified 'A'"},
      {"a name", [](Fixture& f) { f.a->SetName("Z"); }, "modified 'A' (now 'Z')"},
      {"a switch", [](Fixture& f) { f.a->SetEnabled(false); }, "modified 'A'"},
      {"a matrix", [](Fixture& f) { f.a->SetMl(host::Matrix{{1.0, 2.0, 3.0}}); }, "modified 'A'"},
      {"a tag taken off", [](Fixture& f) { f.a->RemoveTag(f.a->GetFirstTag()); }, "modified 'A'"},
      {"keys flushed", [](Fixture& f) { f.a->Tracks()[0]->GetCurve()->FlushKeys(); }, "modified 'A'"},
      {"an output cleared", [](Fixture& f) { f.a->SetCache(nullptr); }, "modified 'A'"},
      {"a point moved", [](Fixture& f) { static_cast<host::PolygonObject*>(f.a)->Points()[2].y = 5.0; }, "modified 'A'"},
      {"a child's setting", [](Fixture& f) { f.a->GetDown()->Data().SetBool(kSetting, true); }, "modified 'Child'"},
      {"an object made and one removed",
       [](Fixture& f) {
         auto made = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
         made->SetName("New");
         f.document.InsertObject(std::move(made));
         // The removed object can be named only from the earlier state, since the document no
         // longer holds it. Made objects are told before removed ones, whatever the order of the
         // edits.
         f.a->RemoveChild(f.a->GetDown());
       },
       "made 'New'; removed 'Child'"},
      {"materials",
       [](Fixture& f) {
         // Materials are counted, not named, and the added ones come first although this change is
         // made before the insertion.
         f.material->Data().SetFloat(kSetting, 0.5);
         f.document.InsertMaterial(std::make_unique<host::BaseMaterial>(host::HOST_STANDARD_MATERIAL));
       },
       "added 1 material; modified 1 material"},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps one change from showing up in the next.
    Fixture f;
    // Taken before the change and compared after it with the same document, edited in place, so
    // the state has to hold its own record and not just refer to the document.
    const DocumentState before(f.document);
    c.change(f);
    EXPECT_EQ(DocumentState(f.document).ChangesSince(before), c.said) << c.what;
  }
}

}  // namespace
}  // namespace vxhost
