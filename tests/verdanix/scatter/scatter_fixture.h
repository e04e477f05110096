// A host with the scatter generator registered, its description loaded and the function table
// installed, and helpers to build small scatter scenes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/description.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/noise.h"
#include "host/plugin_objects.h"
#include "host/ray_collider.h"
#include "host/registry.h"
#include "install.h"
#include "scatter/qv_scatter.h"
#include "scatter/scatter_params.h"
#include "shapeworks_client.h"
#include "verdanix/shared/library_fixture.h"
#include "verdanix/shared/registered_generator.h"

namespace verdanix {

inline void ExpectNear(const host::Vector& a, const host::Vector& b, double tolerance = 1e-6) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class ScatterFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(testing::RegisterGenerator(ID_SCATTER_OBJECT, "Scatterlace",
                                                       host::HOST_OBJECT_GENERATOR + host::HOST_OBJECT_INPUT + 1024,
                                                       &QvScatter::Alloc, "oQvScatter"));
    ASSERT_NO_FATAL_FAILURE(testing::InstallLibraries());
    host::SetRayColliderLibraryAvailable(true);
    host::ClearConsole();
  }
  void TearDown() override {
    host::SetRayColliderLibraryAvailable(true);
    shapeworks::testing::ForgetShapeworksTable();
    host::ResetRegistry();
    host::ResetDescriptionResources();
  }

  static std::unique_ptr<host::BaseObject> NewScatter() { return host::AllocObject(ID_SCATTER_OBJECT); }
  static QvScatter* Instance(const host::BaseObject& scatter) { return host::GetNodeDataAs<QvScatter>(scatter); }

  // A flat grid in the XZ plane facing +Y, `columns` x `rows` quads over size x size, centred on the origin.
  static std::unique_ptr<host::PolygonObject> Grid(std::int32_t columns, std::int32_t rows, double size) {
    auto grid = host::PolygonObject::Alloc((columns + 1) * (rows + 1), columns * rows);
    for (std::int32_t r = 0; r <= rows; ++r) {
      for (std::int32_t c = 0; c <= columns; ++c) {
        grid->Points()[r * (columns + 1) + c] = {size * (double(c) / columns - 0.5), 0.0,
                                                 size * (double(r) / rows - 0.5)};
      }
    }
    for (std::int32_t r = 0; r < rows; ++r) {
      for (std::int32_t c = 0; c < columns; ++c) {
        const std::int32_t a = r * (columns + 1) + c;
        grid->Polygons()[r * columns + c] = {a, a + columns + 1, a + columns + 2, a + 1};
      }
    }
    return grid;
  }

  // A document with a ground grid and a scatter over it holding `children` small cube-like children.
  struct Scene {
    host::BaseDocument document;
    host::BaseObject* ground = nullptr;
    host::BaseObject* scatter = nullptr;
  };
  static std::unique_ptr<Scene> MakeScene(std::int32_t children) {
    auto scene = std::make_unique<Scene>();
    scene->ground = scene->document.InsertObject(Grid(10, 10, 1000.0));
    scene->ground->SetName("Ground");
    scene->scatter = scene->document.InsertObject(NewScatter());
    scene->scatter->Data().SetLink(SCATTER_DISTRIBUTION_OBJECT, scene->ground->AsLink());
    for (std::int32_t k = 0; k < children; ++k) {
      auto child = Grid(1, 1, 10.0);
      child->SetName("Child" + std::to_string(k));
      scene->scatter->InsertUnderLast(std::move(child));
    }
    return scene;
  }

  // Evaluates and tells whether the scatter's output was rebuilt.
  static bool Evaluate(Scene& scene) {
    std::vector<host::OutputTiming> timings;
    EXPECT_TRUE(host::EvaluateDocument(scene.document, &timings));
    for (const host::OutputTiming& t : timings) {
      if (t.object == scene.scatter) return t.rebuilt;
    }
    return false;
  }
};

}  // namespace verdanix
