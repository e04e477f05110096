// The part applier: which parts get a material from the builder, which share one through a tag of the
// applier's own, and what a part gets when there is nothing to share.
#include "part_material_applier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "host/undo.h"
#include "material_parts.h"
#include "sylvanset2/plant_materials_fixture.h"
#include "sylvanset2/table_rows.h"

namespace sylvanset2 {
namespace {

struct BuilderCall {
  std::int32_t count;
  std::string image, alpha, bump, part;
  bool weights, secondInput;
};
std::vector<BuilderCall> gCalls;

// Records the call and, like every builder, puts a material of its own name into the document and a tag
// of it on the object.
void RecordingBuilder(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                      std::string bumpName, std::string partName, bool weights, bool secondInput,
                      std::string& outName) {
  gCalls.push_back({count, imageName, alphaName, bumpName, partName, weights, secondInput});
  auto material = host::AllocMaterial(host::HOST_STANDARD_MATERIAL);
  material->SetName("built-" + partName);
  outName = material->GetName();
  object->InsertTag(sylvanset::MakeTextureTag(*material, partName));
  object->GetDocument()->InsertMaterial(std::move(material));
}

class PartApplier : public PlantMaterialsFixture {
 protected:
  void SetUp() override {
    PlantMaterialsFixture::SetUp();
    gCalls.clear();
  }
  void Apply(PartMaterialBuilder builder, const ShrubTextureNames& textures, const SharingFlags& flags) {
    host::StartUndo(*document);
    ApplyPartMaterials(builder, *plant, plant, *document, textures, MaterialNameSlots{}, flags);
    host::EndUndo(*document);
  }
  void ApplyPreset(PartMaterialBuilder builder, std::int32_t index) {
    const ShrubTextureNames textures = ShrubTexturesByIndex(index);
    Apply(builder, textures, ComputeSharingFlags(textures));
  }
  // Whether the step recorded the tag as new.
  bool RecordedAsNew(const host::BaseTag& tag) const {
    for (const host::UndoStep& step : document->Undo().Steps()) {
      for (const host::UndoEntry& entry : step.entries) {
        if (entry.kind == host::HOST_UNDO_NEW && entry.object == tag.Serial()) return true;
      }
    }
    return false;
  }
};

// The parts a part may share with, as the sharing rules list them, by the columns of the texture rows.
struct Partners {
  const char* part;
  std::vector<const char*> earlier;
};

TEST_F(PartApplier, BuilderCallsOverAllPresetsFollowTheSharingRules) {
  // Independently of the flags: a part with a texture builds its own material unless a part it may share
  // with has the same texture.
  const std::vector<Partners> partners = {
      {"grass1", {}},
      {"stem", {"grass1"}},
      {"branch", {"grass1", "stem"}},
      {"leaf", {"grass1", "stem"}},
      {"blade", {"grass1", "stem", "leaf"}},
      {"stigma", {}},
      {"sepal", {"stem"}},
      {"petal", {}},
      {"branchPetal", {}},
      {"branchStigma", {"branchPetal"}},
      {"filament", {"stigma", "branchStigma", "branchPetal"}},
  };
  const std::vector<std::string> columns = {"stem",         "branch", "leaf",        "blade",    "stigma",
                                            "branchStigma", "petal",  "branchPetal", "filament", "sepal"};
  const auto rows = ReadTableRows(ShrubTestData("shrub_preset_textures.txt"));
  ASSERT_EQ(rows.size(), 51u);
  std::size_t totalCalls = 0;
  for (const auto& row : rows) {
    std::map<std::string, std::string> texture{{"grass1", row[1] == "110" ? "grass-24" : ""}};
    for (std::size_t c = 0; c < columns.size(); ++c) texture[columns[c]] = row[2 + c];
    std::size_t expectedCalls = 0;
    std::size_t expectedShared = 0;
    for (const Partners& p : partners) {
      if (texture[p.part].empty()) continue;
      const bool shares = std::any_of(p.earlier.begin(), p.earlier.end(),
                                      [&](const char* other) { return texture[other] == texture[p.part]; });
      (shares ? expectedShared : expectedCalls) += 1;
    }

    FreshPlant();
    gCalls.clear();
    ApplyPreset(&RecordingBuilder, std::stoi(row[1]));
    EXPECT_EQ(gCalls.size(), expectedCalls) << row[1];
    EXPECT_EQ(TextureTags().size(), expectedCalls + expectedShared) << row[1];
    totalCalls += gCalls.size();
  }
  EXPECT_EQ(totalCalls, 188u);
}

TEST_F(PartApplier, TheBuilderGetsEachPartsImageAsColourAndBumpAndTheLeafItsOwnMaps) {
  ApplyPreset(&RecordingBuilder, 101);
  ASSERT_EQ(gCalls.size(), 4u);
  const std::vector<std::vector<std::string>> expected = {
      {"bark-palm-5", "", "bark-palm-5", "stem"},
      {"grass-24", "", "grass-24", "branch"},
      {"leaf-1", "leaf-1-alpha", "leaf-1-bump", "leaf"},
      {"petal-33", "", "petal-33", "branchPetal"},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const BuilderCall& call = gCalls[i];
    EXPECT_EQ((std::vector<std::string>{call.image, call.alpha, call.bump, call.part}), expected[i]) << i;
    EXPECT_EQ(call.count, 1);
    EXPECT_TRUE(call.weights);
    EXPECT_TRUE(call.secondInput);
  }
  // The branchStigma shares the branchPetal's material through the applier's tag, the first of all.
  const host::BaseTag& first = *plant->GetFirstTag();
  EXPECT_EQ(Restriction(first), "branchStigma");
  EXPECT_EQ(MaterialOf(first), document->SearchMaterial("built-branchPetal"));
  EXPECT_EQ(first.Data().GetInt32(host::HOST_TEXTURE_PROJECTION), host::HOST_PROJECTION_UVW);
  EXPECT_TRUE(RecordedAsNew(first));
}

TEST_F(PartApplier, ATulipSharesTheStemAndStigmaMaterials) {
  ApplyPreset(&BuildStandardMaterial, 115);
  ASSERT_EQ(document->Materials().size(), 4u);
  const host::BaseMaterial* stem = document->SearchMaterial("grass-222-4321");
  const host::BaseMaterial* stigma = document->SearchMaterial("petal-25-4321");
  const host::BaseMaterial* leaf = document->SearchMaterial("grass-55");
  ASSERT_NE(stem, nullptr);
  ASSERT_NE(stigma, nullptr);
  ASSERT_NE(leaf, nullptr);
  EXPECT_NE(document->SearchMaterial("petal-21-4321"), nullptr);
  // A grass image as leaf: no alpha image, a bump image of its own.
  EXPECT_EQ(Channel(*leaf, host::HOST_CHANNEL_ALPHA), "");
  EXPECT_EQ(Channel(*leaf, host::HOST_CHANNEL_BUMP), Texture("grass-55-bump.jpg"));

  std::multiset<std::string> restrictions;
  for (const host::BaseTag* tag : TextureTags()) restrictions.insert(Restriction(*tag));
  EXPECT_EQ(restrictions, (std::multiset<std::string>{"stem", "leaf1", "stigma", "sepal", "petal", "filament"}));
  EXPECT_EQ(MaterialOn("sepal"), stem);
  EXPECT_EQ(MaterialOn("filament"), stigma);
  EXPECT_TRUE(RecordedAsNew(*TextureTags()[0]));  // the filament's tag, made last
  EXPECT_TRUE(RecordedAsNew(*TextureTags()[2]));  // the sepal's
  EXPECT_EQ(MaterialOn("grass2"), nullptr);
}

TEST_F(PartApplier, PetalAndBranchPetalWithOneTextureGetTwoMaterials) {
  ShrubTextureNames textures{};
  textures[kPetalTexture] = "petal-7";
  textures[kBranchPetalTexture] = "petal-7";
  Apply(&RecordingBuilder, textures, ComputeSharingFlags(textures));
  ASSERT_EQ(gCalls.size(), 2u);
  EXPECT_EQ(gCalls[0].part, "petal");
  EXPECT_EQ(gCalls[1].part, "branchPetal");
}

TEST_F(PartApplier, TheOwnMaterialFlagWinsOverAReuseFlag) {
  ShrubTextureNames textures{};
  textures[kStemTexture] = "grass-2";
  textures[kBranchTexture] = "grass-2";
  SharingFlags flags{};
  flags[kStemOwn] = true;
  flags[kBranchOwn] = true;
  flags[kBranchUsesStem] = true;
  Apply(&RecordingBuilder, textures, flags);
  ASSERT_EQ(gCalls.size(), 2u);
  EXPECT_EQ(gCalls[1].part, "branch");
}

TEST_F(PartApplier, ASharedPartWhoseMaterialWasNotBuiltGetsNothing) {
  // A material named "" must not be taken for the stem's, which was never built.
  document->InsertMaterial(host::AllocMaterial(host::HOST_STANDARD_MATERIAL));
  ShrubTextureNames textures{};
  textures[kBranchTexture] = "grass-24";
  textures[kFilamentTexture] = "petal-1";
  SharingFlags flags{};
  flags[kBranchUsesStem] = true;
  flags[kFilamentUsesBranchStigma] = true;
  Apply(&RecordingBuilder, textures, flags);
  EXPECT_TRUE(gCalls.empty());
  EXPECT_TRUE(TextureTags().empty());
}

TEST_F(PartApplier, WithTheEngineMissingEveryOwnMaterialReportsIt) {
  ApplyPreset(&BuildOctaneMaterial, 115);
  // stem, leaf, stigma and petal would have had their own; sepal and filament find nothing to share.
  EXPECT_EQ(CountStatus("Octane for Cinema 4D is not found"), 4);
  EXPECT_TRUE(document->Materials().empty());
  EXPECT_TRUE(TextureTags().empty());
}

TEST_F(PartApplier, NoTexturesNoCallsNoTags) {
  ApplyPreset(&RecordingBuilder, 152);
  EXPECT_TRUE(gCalls.empty());
  EXPECT_TRUE(TextureTags().empty());
}

TEST(PartBuilders, EngineIndexChoosesTheBuilder) {
  EXPECT_EQ(PartBuilderOfEngine(0), &BuildStandardMaterial);
  EXPECT_EQ(PartBuilderOfEngine(1), &BuildOctaneMaterial);
  EXPECT_EQ(PartBuilderOfEngine(2), &BuildArnoldMaterial);
  EXPECT_EQ(PartBuilderOfEngine(3), &BuildRedshiftMaterial);
  EXPECT_EQ(PartBuilderOfEngine(4), &BuildCoronaMaterial);
  EXPECT_EQ(PartBuilderOfEngine(5), &BuildVRayMaterial);
  EXPECT_EQ(PartBuilderOfEngine(-1), nullptr);
  EXPECT_EQ(PartBuilderOfEngine(6), nullptr);
}

}  // namespace
}  // namespace sylvanset2
