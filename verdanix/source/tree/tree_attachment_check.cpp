/*
 * Decides whether a scene object may be attached to a tree by searching everything a copy of it
 * could pull in. The search runs depth-first from the candidate through its attachment lists,
 * single links and children, and stops at the first path that arrives at the generator. One set of
 * serials is shared by the whole search, so attachment cycles end.
 */
#include <array>
#include <set>

#include "host/document.h"
#include "host/inexclude.h"
#include "tree/tree_attachments.h"
#include "tree/tree_params.h"

namespace verdanix {
namespace {

constexpr std::array<std::int32_t, 3> kAttachmentLists{TREE_ATTACH_A_OBJECTS, TREE_ATTACH_B_OBJECTS,
                                                       TREE_FRUIT_OBJECTS};
constexpr std::array<std::int32_t, 2> kAttachmentLinks{TREE_ATTACH_TOP_OBJECT, TREE_ATTACH_TRUNK_OBJECT};

// Whether copying `object` would bring `generator` along: it is the generator, holds it among its
// children, or names it (or an object that does) in its attachment settings. `visited` ends cycles.
bool CopyReaches(const host::BaseObject& object, const host::BaseObject& generator, const host::BaseDocument* document,
                 std::set<std::uint64_t>& visited) {
  if (&object == &generator) return true;
  // An object seen before can answer false: had its first visit reached the generator, the search
  // would already have ended with true.
  if (!visited.insert(object.Serial()).second) return false;
  if (document != nullptr) {
    // The blocks' on/off switches are not read here, so an entry in a switched-off list counts
    // too.
    for (std::int32_t id : kAttachmentLists) {
      const auto* list =
          static_cast<const host::InExcludeData*>(object.Data().GetCustomData(id, host::ID_HOST_INEXCLUDE_DATA));
      if (list == nullptr) continue;
      for (std::int32_t i = 0; i < list->Count(); ++i) {
        const host::BaseObject* entry = list->ObjectAt(i, document);
        if (entry != nullptr && CopyReaches(*entry, generator, document, visited)) return true;
      }
    }
    for (std::int32_t id : kAttachmentLinks) {
      const host::BaseObject* linked = document->ResolveLink(object.Data().GetLink(id));
      if (linked != nullptr && CopyReaches(*linked, generator, document, visited)) return true;
    }
  }
  // Children need no document to resolve, so they are searched even when the generator has none.
  for (const auto& child : object.Children()) {
    if (CopyReaches(*child, generator, document, visited)) return true;
  }
  return false;
}

}  // namespace

bool IsValidAttachment(const host::BaseObject* candidate, const host::BaseObject& generator) {
  if (candidate == nullptr) return false;
  std::set<std::uint64_t> visited;
  return !CopyReaches(*candidate, generator, generator.GetDocument(), visited);
}

}  // namespace verdanix
