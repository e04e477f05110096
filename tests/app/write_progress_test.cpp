// Progress of writing a file without a terminal: a line when the scene object being written changes and
// every quarter of the way, however many meshes an object writes (a scatter writes thousands of clones).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/document.h"
#include "host/instance.h"
#include "program_runner.h"
#include "progress_display.h"
#include "scene_runner.h"

namespace vxhost {
namespace {

std::unique_ptr<host::PolygonObject> Triangle() {
  auto mesh = host::PolygonObject::Alloc(3, 1);
  mesh->Points() = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  mesh->Polygons() = {{0, 1, 2, 2}};
  mesh->SetName("Leaf");
  return mesh;
}

std::string ReadAll(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST(WriteProgress, WithoutATerminalALinePerSceneObjectAndPerQuarter) {
  constexpr int kObjects = 3;
  constexpr int kClonesEach = 400;
  Scene scene;
  host::BaseObject* hidden =
      scene.document->InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  hidden->SetRenderMode(host::HOST_MODE_OFF);
  host::BaseObject* reference = hidden->InsertUnderLast(Triangle());
  for (int i = 0; i < kObjects; ++i) {
    auto clones = host::AllocInstanceObject();
    clones->SetName("Clones " + std::to_string(i));
    clones->Data().SetInt32(host::HOST_INSTANCE_MODE, host::HOST_INSTANCE_MODE_MULTI);
    clones->SetReferenceObject(reference);
    clones->SetInstanceMatrices(host::InstanceMatrixList(kClonesEach));
    scene.document->InsertObject(std::move(clones));
  }
  ScratchFolder folder;
  std::FILE* out = std::tmpfile();
  WriteReport report;
  {
    ProgressDisplay display(out, false, 0.0);
    ASSERT_FALSE(WriteFrames(scene, (folder.Path() / "clones.obj").string(), 2, report).Failed());
  }
  const std::string shown = ReadAll(out);
  std::fclose(out);
  int lines = 0;
  for (char c : shown) lines += c == '\n' ? 1 : 0;
  // The file's start, each object once, and each quarter.
  EXPECT_GE(lines, 1 + kObjects) << shown;
  EXPECT_LE(lines, 1 + kObjects + 4) << shown;
  for (int i = 0; i < kObjects; ++i) {
    EXPECT_NE(shown.find("Writing clones.obj: Clones " + std::to_string(i) + ": "), std::string::npos) << shown;
  }
  EXPECT_TRUE(shown.ends_with(": 100%\n")) << shown;
  EXPECT_EQ(shown.find("Leaf"), std::string::npos) << shown;  // clones are not named one by one
}

}  // namespace
}  // namespace vxhost
