// What the shrub pack's Arnold, Corona, Redshift and V-Ray builders have in common: the engine check, one
// undo step per call, and nothing done for an object outside any document.
#include <gtest/gtest.h>

#include "host/undo.h"
#include "sylvanset2/part_material_fixture.h"

namespace sylvanset2 {
namespace {

// Runs the four engine builders through the same checks by way of a table, so what is asserted
// here holds for Arnold, Corona, Redshift and V-Ray alike. The loops reuse the fixture's one
// document and flower, which means what one engine leaves behind is still there when the next one
// is tried. A builder reports through the status bar, the string it is handed, the document's
// materials, the flower's texture tags and the undo list, and the tests read those places.
struct EngineCase {
  host::RenderEngine engine;
  PartMaterialBuilder builder;
  const char* notFound;
};

const EngineCase kEngines[] = {
    {host::RenderEngine::kArnold, &BuildArnoldMaterial, "Arnold for Cinema 4D is not found"},
    {host::RenderEngine::kCorona, &BuildCoronaMaterial, "Corona for Cinema 4D is not found"},
    {host::RenderEngine::kRedshift, &BuildRedshiftMaterial, "Redshift for Cinema 4D is not found"},
    {host::RenderEngine::kVRay, &BuildVRayMaterial, "VRay for Cinema 4D is not found"},
};

using PartMaterialBuilders = PartMaterialFixture;

TEST_F(PartMaterialBuilders, AMissingEngineIsReportedOncePerCallAndNothingIsMade) {
  const char* parts[] = {"grass1", "stigma", "petal", "branchPetal", "leaf"};
  for (const EngineCase& e : kEngines) {
    SCOPED_TRACE(e.notFound);
    // The previous turn took its engine away, so the full set is put back before this turn removes
    // another.
    host::InstallAllEngines();
    host::UninstallEngine(e.engine);
    host::ClearStatusTextHistory();
    for (const char* part : parts) {
      std::string out;
      e.builder(flower, 1, "petal-2", "", "petal-2", part, true, true, out);
      EXPECT_TRUE(out.empty());
    }
    // Five parts give five identical messages. The history was cleared for this engine, so an
    // extra or foreign message would also fail the comparison.
    EXPECT_EQ(host::StatusTextHistory(), std::vector<std::string>(5, e.notFound));
    EXPECT_TRUE(document->Materials().empty());
    EXPECT_TRUE(TextureTags().empty());
    // A missing engine is noticed before an undo step is opened, unlike a call with zero passes,
    // which does leave an empty step.
    EXPECT_TRUE(document->Undo().Steps().empty());
  }
}

TEST_F(PartMaterialBuilders, UndoingACallTakesBackEverythingItMade) {
  for (const EngineCase& e : kEngines) {
    SCOPED_TRACE(e.notFound);
    std::string out;
    e.builder(flower, 2, "leaf-7", "leaf-7-alpha", "leaf-7-bump", "leaf", true, true, out);
    EXPECT_FALSE(document->Materials().empty());
    // Two passes give two texture tags, yet both belong to the single undo step checked next.
    EXPECT_EQ(TextureTags().size(), 2u);
    EXPECT_EQ(document->Undo().Steps().size(), 1u);
    // The undo also cleans up for the next engine: its turn again expects exactly two tags and one
    // step.
    ASSERT_TRUE(host::DoUndo(*document));
    EXPECT_TRUE(document->Materials().empty());
    EXPECT_TRUE(TextureTags().empty());
  }
}

TEST_F(PartMaterialBuilders, AnObjectInNoDocumentGetsNothing) {
  const std::unique_ptr<host::BaseObject> loose = NewFlower();
  // The flower may come with tags of its own, so the tests compare against this count and not
  // against zero.
  const std::size_t tags = loose->Tags().size();
  for (const EngineCase& e : kEngines) {
    SCOPED_TRACE(e.notFound);
    std::string out;
    e.builder(loose.get(), 1, "stem-5", "", "stem-5", "stem", true, true, out);
    e.builder(nullptr, 1, "stem-5", "", "stem-5", "stem", true, true, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(loose->Tags().size(), tags);
  }
  EXPECT_TRUE(document->Materials().empty());
}

TEST_F(PartMaterialBuilders, NoPassesMakeAnEmptyUndoStep) {
  for (const EngineCase& e : kEngines) {
    SCOPED_TRACE(e.notFound);
    // A non-empty start value shows that a call without passes leaves the caller's string alone
    // instead of clearing it.
    std::string out = "kept";
    e.builder(flower, 0, "stem-5", "", "stem-5", "stem", true, true, out);
    EXPECT_EQ(out, "kept");
  }
  EXPECT_TRUE(document->Materials().empty());
  // One step per engine, 4 in total, because nothing is undone between the turns.
  ASSERT_EQ(document->Undo().Steps().size(), 4u);
  for (const host::UndoStep& step : document->Undo().Steps()) EXPECT_TRUE(step.entries.empty());
}

}  // namespace
}  // namespace sylvanset2
