// Command plug-ins: registration, ownership, execution and the host's command-call service.
#include "host/command_data.h"

#include <gtest/gtest.h>

#include <new>
#include <set>

#include "host/allocator.h"
#include "host/document.h"
#include "host/objects.h"
#include "host/registry.h"
#include "host/shader.h"
#include "host/tags.h"
#include "host/texture_tag.h"

namespace host {
namespace {

// Counts destructor runs. It is a global because the commands are gone by the time it is read, and
// SetUp zeroes it for the next test.
int gDestroyed = 0;

class CountingCommand : public CommandData {
 public:
  ~CountingCommand() override { ++gDestroyed; }
  bool Execute(BaseDocument* document) override {
    executedWith = document;
    return true;
  }
  BaseDocument* executedWith = nullptr;
};

// Built by placement new in memory from Alloc, because the host destroys the command itself and
// hands the block back to its own allocator. A plain new would not match that release.
CountingCommand* NewCommand() { return new (Alloc(sizeof(CountingCommand))) CountingCommand(); }

class Commands : public ::testing::Test {
 protected:
  // The registry and the list of command calls outlive a single test, so both are emptied here;
  // otherwise id 77 could still be taken and the call counts would be off.
  void SetUp() override {
    ResetRegistry();
    ClearCommandCalls();
    gDestroyed = 0;
  }
  void TearDown() override {
    // The active document was a local of the test body and is destroyed by now, so the host's
    // pointer to it is dropped before the registry is reset.
    SetActiveDocument(nullptr);
    ResetRegistry();
  }
};

TEST_F(Commands, TheHostOwnsARegisteredCommandAndRunsItOnTheActiveDocument) {
  CountingCommand* command = NewCommand();
  ASSERT_TRUE(RegisterCommandPlugin(77, "Seventy-seven", 0, nullptr, "", command));
  // The raw pointer stays usable after registration, since the host keeps this very object until
  // the registry is reset.
  EXPECT_EQ(FindCommand(77), command);
  EXPECT_EQ(FindCommandId("Seventy-seven"), 77);
  BaseDocument document;
  SetActiveDocument(&document);
  EXPECT_TRUE(CallCommand(77, 0));
  EXPECT_EQ(command->executedWith, &document);
  EXPECT_EQ(command->GetState(nullptr), HOST_CMD_ENABLED);
  // Nothing is registered under 78, so there is no command to run and the answer is false.
  EXPECT_FALSE(ExecuteCommand(78));
  // Taken right before the reset, so that the one extra free counted below is the command's own
  // block.
  const AllocatorStats before = GetAllocatorStats();
  ResetRegistry();
  EXPECT_EQ(gDestroyed, 1);
  EXPECT_EQ(GetAllocatorStats().frees, before.frees + 1);
}

TEST_F(Commands, ARefusedRegistrationDestroysTheCommand) {
  ASSERT_TRUE(RegisterCommandPlugin(77, "First", 0, nullptr, "", NewCommand()));
  // Id 77 is taken. The host owns the command even when it refuses it, so the caller has nothing
  // to delete: the second one is destroyed within this call, while the first lives on and keeps
  // its name.
  EXPECT_FALSE(RegisterCommandPlugin(77, "Second", 0, nullptr, "", NewCommand()));
  EXPECT_EQ(gDestroyed, 1);
  EXPECT_EQ(FindPlugin(77, HOST_PLUGIN_TYPE_COMMAND)->name, "First");
}

TEST_F(Commands, RemoveUnusedMaterialsKeepsOnlyLinkedMaterials) {
  BaseDocument document;
  SetActiveDocument(&document);
  BaseMaterial* kept = document.InsertMaterial(AllocMaterial(HOST_STANDARD_MATERIAL));
  document.InsertMaterial(AllocMaterial(HOST_STANDARD_MATERIAL));
  BaseObject* parent = document.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  // The tag goes on a child, so the search for used materials has to go below the top-level
  // objects.
  BaseObject* child = parent->InsertUnder(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  auto tag = std::make_unique<BaseTag>(HOST_TEXTURE_TAG);
  tag->Data().SetLink(HOST_TEXTURE_MATERIAL, kept->AsLink());
  child->InsertTag(std::move(tag));
  EXPECT_TRUE(CallCommand(ID_HOST_REMOVE_UNUSED_MATERIALS, 0));
  ASSERT_EQ(document.Materials().size(), 1u);
  EXPECT_EQ(document.Materials()[0].get(), kept);
  // CallCommand also records the call. The list was emptied in SetUp, so this is its single entry.
  ASSERT_EQ(CommandCalls().size(), 1u);
  EXPECT_EQ(CommandCalls()[0].id, ID_HOST_REMOVE_UNUSED_MATERIALS);
}

// A two-sided material around an inner one, or a mix of two: what the tagged material links, through its
// parameters or one of its shaders and however deep, is in use as well.
TEST_F(Commands, RemoveUnusedMaterialsKeepsMaterialsThatUsedMaterialsLink) {
  constexpr std::int32_t kAnyShaderType = 1;
  BaseDocument document;
  SetActiveDocument(&document);
  BaseMaterial* deepest = document.InsertMaterial(AllocMaterial(HOST_STANDARD_MATERIAL));
  BaseMaterial* viaShader = document.InsertMaterial(AllocMaterial(HOST_STANDARD_MATERIAL));
  BaseMaterial* inner = document.InsertMaterial(AllocMaterial(HOST_STANDARD_MATERIAL));
  // The links form a chain from the tagged material: outer to inner by parameter 1000, inner to
  // deepest by 2001, and outer's shader to viaShader by 7. The ids differ, so the search can't
  // rest on one fixed parameter.
  inner->Data().SetLink(2001, deepest->AsLink());
  BaseMaterial* outer = document.InsertMaterial(AllocMaterial(HOST_STANDARD_MATERIAL));
  outer->Data().SetLink(1000, inner->AsLink());
  BaseShader* shader = outer->InsertShader(std::make_unique<BaseShader>(kAnyShaderType));
  shader->Data().SetLink(7, viaShader->AsLink());
  BaseMaterial* unusedOuter = document.InsertMaterial(AllocMaterial(HOST_STANDARD_MATERIAL));
  BaseMaterial* linkedOnlyByUnused = document.InsertMaterial(AllocMaterial(HOST_STANDARD_MATERIAL));
  // Being linked is not enough: the link has to start from a used material. No tag leads to
  // unusedOuter, so it goes, and the material it links goes with it.
  unusedOuter->Data().SetLink(1000, linkedOnlyByUnused->AsLink());
  BaseObject* object = document.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  auto tag = std::make_unique<BaseTag>(HOST_TEXTURE_TAG);
  tag->Data().SetLink(HOST_TEXTURE_MATERIAL, outer->AsLink());
  object->InsertTag(std::move(tag));

  // The result is the number removed: six materials were inserted and four are left.
  EXPECT_EQ(RemoveUnusedMaterials(document), 2);
  // Compared as a set, so the test doesn't depend on the order of the remaining materials.
  std::set<const BaseMaterial*> left;
  for (const auto& material : document.Materials()) left.insert(material.get());
  EXPECT_EQ(left, (std::set<const BaseMaterial*>{outer, inner, deepest, viaShader}));
}

}  // namespace
}  // namespace host
