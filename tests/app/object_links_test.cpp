// Which top-level objects a document's objects name: what decides when an object written early may be
// written and when an object may go.
#include "object_links.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/document.h"
#include "host/inexclude.h"
#include "host/selection_tag.h"
#include "host/view.h"

namespace vxhost {
namespace {

constexpr std::int32_t kLinkId = 5001;
constexpr std::int32_t kListId = 5002;

// Five top-level objects: 0 and 3 have a child each, 4 a selection tag.
class Forest {
 public:
  // The objects are read back from the document after all five are in, so an index in `objects` is
  // a position in the document's own order, whichever end an insertion goes to.
  Forest() {
    for (int i = 0; i < 5; ++i) document.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
    for (const auto& object : document.Objects()) objects.push_back(object.get());
    children.push_back(objects[0]->InsertUnderLast(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT)));
    children.push_back(objects[3]->InsertUnderLast(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT)));
    auto selection = std::make_unique<host::SelectionTag>();
    // The pointer is taken before the move below, which leaves `selection` empty.
    tag = selection.get();
    objects[4]->InsertTag(std::move(selection));
  }

  void Link(host::BaseObject& from, host::Link to, std::int32_t id = kLinkId) { from.Data().SetLink(id, to); }
  // Entries go in as given, repeats included, so that a case can check that an object listed twice
  // is named once.
  void List(host::BaseObject& from, std::initializer_list<const host::BaseObject*> entries) {
    host::InExcludeData list;
    for (const host::BaseObject* entry : entries) list.Append(entry->AsLink());
    from.Data().SetCustomData(kListId, list);
  }
  // One list for each entry of `objects`, holding indices into that same vector; the cases expect
  // them ascending, without repeats and without the object's own index.
  std::vector<std::vector<std::size_t>> Named() const { return NamedTopLevelObjects(document, objects); }

  host::BaseDocument document;
  // These pointers, like those in `children` and `tag`, refer to what was handed over to
  // `document`, and are of use only while it holds them.
  std::vector<host::BaseObject*> objects;
  std::vector<host::BaseObject*> children;
  host::BaseTag* tag = nullptr;
};

using Named = std::vector<std::vector<std::size_t>>;

TEST(ObjectLinks, AnObjectNamesTheTopLevelObjectsItsDataAndItsChildrensDataReach) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas capture nothing and reach objects only through the
    // forest passed in.
    void (*link)(Forest&);
    Named named;
  };
  const Case cases[] = {
      {"nothing", [](Forest&) {}, {{}, {}, {}, {}, {}}},
      {"a link to a later object", [](Forest& f) { f.Link(*f.objects[1], f.objects[2]->AsLink()); },
       {{}, {2}, {}, {}, {}}},
      {"a link to an earlier object's child",
       [](Forest& f) { f.Link(*f.objects[2], f.children[0]->AsLink()); }, {{}, {}, {0}, {}, {}}},
      {"a child's link", [](Forest& f) { f.Link(*f.children[1], f.objects[1]->AsLink()); }, {{}, {}, {}, {1}, {}}},
      {"an object list", [](Forest& f) { f.List(*f.objects[0], {f.objects[4], f.objects[2], f.objects[4]}); },
       {{2, 4}, {}, {}, {}, {}}},
      {"a link to a tag", [](Forest& f) { f.Link(*f.objects[1], f.tag->AsLink()); }, {{}, {4}, {}, {}, {}}},
      {"itself, its own child", [](Forest& f) { f.Link(*f.objects[0], f.children[0]->AsLink()); },
       {{}, {}, {}, {}, {}}},
      {"what the named object names in turn",
       [](Forest& f) {
         // Object 4 links to 1, whose list holds 3, whose child links to 0. Followed to the end, 3
         // names {0}, 1 names {0, 3} and 4 names {0, 1, 3}.
         f.Link(*f.objects[4], f.objects[1]->AsLink());
         f.List(*f.objects[1], {f.objects[3]});
         f.Link(*f.children[1], f.objects[0]->AsLink());
       },
       {{}, {0, 3}, {}, {0}, {0, 1, 3}}},
      {"a cycle", [](Forest& f) {
         // Each object reaches itself again through the other, yet only the other is expected, and
         // the search has to end.
         f.Link(*f.objects[1], f.objects[2]->AsLink());
         f.Link(*f.objects[2], f.objects[1]->AsLink());
       },
       {{}, {2}, {1}, {}, {}}},
      {"a link that resolves to nothing", [](Forest& f) { f.Link(*f.objects[1], host::Link{987654321}); },
       {{}, {}, {}, {}, {}}},
  };
  for (const Case& c : cases) {
    // A new forest for each case keeps one case's links out of the next.
    Forest forest;
    c.link(forest);
    EXPECT_EQ(forest.Named(), c.named) << c.what;
  }
}

TEST(ObjectLinks, TheDocumentNamesItsActiveObjectAndItsSceneCamera) {
  Forest forest;
  EXPECT_TRUE(TopLevelObjectsTheDocumentNames(forest.document, forest.objects).empty());
  // The active object is a child of object 3, so index 3 is expected, and ahead of the camera's 1:
  // this result is not in ascending order.
  forest.document.SetActiveObject(forest.children[1]);
  forest.document.GetActiveView().SetSceneCamera(forest.objects[1]);
  EXPECT_EQ(TopLevelObjectsTheDocumentNames(forest.document, forest.objects), (std::vector<std::size_t>{3, 1}));
}

}  // namespace
}  // namespace vxhost
