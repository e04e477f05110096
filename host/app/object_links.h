// Which top-level objects of a document each one names. An object that names another reads what that one
// builds (a flower's distribution mesh, a tree's path, its fruits and attachments) or places it (an
// instance), so it is written only once that one is built, and that one is kept until it is written.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "host/document.h"
#include "host/objects.h"

namespace vxhost {

// For each of `objects` (the document's top-level objects), the indices in `objects` of the others that a
// link or an object-list entry in its data, or in the data of anything below it, resolves to (they, an
// object below them or a tag of one), and of those the objects so named name in turn, in increasing order, each once.
std::vector<std::vector<std::size_t>> NamedTopLevelObjects(const host::BaseDocument& document,
                                                           std::span<host::BaseObject* const> objects);

// The indices in `objects` of those the document itself names, or holds below them: its active object
// and its scene camera (a scatter culls by that camera without naming it).
std::vector<std::size_t> TopLevelObjectsTheDocumentNames(const host::BaseDocument& document,
                                                         std::span<host::BaseObject* const> objects);

}  // namespace vxhost
