// A host for tree benchmarks: the function table installed, the tree generator registered, and one tree
// object in its own document, built the way the output pass builds it.
#pragma once

#include <cstdint>
#include <memory>

#include "host/document.h"
#include "host/objects.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "install.h"
#include "shapeworks_client.h"
#include "tree/verdanix.h"

namespace tree_bench {

// Registers the function table and the tree generator afresh.
inline void StartTreeHost() {
  host::ResetRegistry();
  shapeworks::testing::ForgetShapeworksTable();
  shapeworks::InstallShapeworks();
  host::RegisterObjectPlugin(verdanix::ID_TREE_OBJECT, "Verdanix", host::HOST_OBJECT_GENERATOR,
                             &verdanix::Verdanix::Alloc, "oVerdanix", nullptr, 0);
}

// Triangles of a polygon object and everything below it; a quad counts as two.
inline std::int64_t TriangleCount(const host::BaseObject& object) {
  std::int64_t triangles = 0;
  if (object.GetType() == host::HOST_POLYGON_OBJECT) {
    for (const host::Polygon& q : static_cast<const host::PolygonObject&>(object).Polygons()) {
      triangles += q.IsTriangle() ? 1 : 2;
    }
  }
  for (const auto& child : object.Children()) triangles += TriangleCount(*child);
  return triangles;
}

// One tree object with its default settings in a document of its own (needs StartTreeHost first).
class BenchTree {
 public:
  BenchTree() : tree_(document_.InsertObject(host::AllocObject(verdanix::ID_TREE_OBJECT))) {}

  host::BaseObject& Object() { return *tree_; }
  verdanix::Verdanix* Instance() { return host::GetNodeDataAs<verdanix::Verdanix>(*tree_); }
  std::unique_ptr<host::BaseObject> Build() { return Instance()->BuildGeometry(*tree_); }

 private:
  host::BaseDocument document_;
  host::BaseObject* tree_;
};

}  // namespace tree_bench
