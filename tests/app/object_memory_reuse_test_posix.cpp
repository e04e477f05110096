// A long run reuses the memory of the objects it has written for the ones that follow: each object's mesh,
// its layout (texture coordinates, normals, face order) and its text go where the objects before it were,
// so the pages the process asks the system for stop growing once the first objects are out. A run whose
// objects each took fresh pages would fault in every object's memory anew.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app_error.h"
#include "program_runner.h"
#include "resource_limits_fixture.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// `count` default trees, each with its own seed (all at the origin: where they stand changes no memory).
std::string TreeRow(int count) {
  std::string objects;
  for (int seed = 1000; seed < 1000 + count; ++seed) {
    const std::string number = std::to_string(seed);
    objects += (objects.empty() ? "" : ",") + std::string(R"({"type": "Verdanix", "name": "Tree )") + number +
               R"(", "parameters": {"TREE_SEED": )" + number + "}}";
  }
  return R"({"document": {"fps": 30, "frame": 0}, "objects": [)" + objects + "]}";
}

struct TreeRun {
  long pageFaults = 0;  // the minor page faults of the run: pages it was given and touched first
  std::uintmax_t objBytes = 0;
};

// The host program on `count` trees in a folder of its own, with `--jobs 2` so that two objects are
// built and formatted at once, as on any machine of more than one core.
TreeRun RunOnTrees(const fs::path& plugins, int count) {
  ScratchFolder folder;
  std::ofstream(folder.Path() / "trees.json") << TreeRow(count);
  rusage before{};
  ::getrusage(RUSAGE_CHILDREN, &before);
  const LimitedRun run = RunHostProgramUnder(
      LimitedRunSetup{}, {"--plugins", plugins.string(), "trees.json", "--out", "trees.obj", "--jobs", "2"},
      folder.Path());
  rusage after{};
  ::getrusage(RUSAGE_CHILDREN, &after);
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  TreeRun result;
  result.pageFaults = after.ru_minflt - before.ru_minflt;
  std::error_code missing;
  result.objBytes = fs::file_size(folder.Path() / "trees.obj", missing);
  return result;
}

TEST(ObjectMemoryReuse, EachFurtherTreeTakesFewFreshPages) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's runtime holds freed memory back from reuse (its quarantine)";
#endif
  const PrivatePlugins plugins;
  constexpr int kFew = 6;
  constexpr int kMany = 18;
  const TreeRun few = RunOnTrees(plugins.Path(), kFew);
  const TreeRun many = RunOnTrees(plugins.Path(), kMany);
  ASSERT_GT(few.objBytes, 0u);
  ASSERT_GT(many.objBytes, few.objBytes);
  // What one tree's text alone takes, in pages; its mesh and layout take more still.
  const double pagesOfOneTree = static_cast<double>(many.objBytes) / kMany / static_cast<double>(::sysconf(_SC_PAGESIZE));
  const double freshPagesPerFurtherTree = static_cast<double>(many.pageFaults - few.pageFaults) / (kMany - kFew);
  // Reused memory leaves a few dozen pages a tree (the allocator's own bookkeeping); fresh memory at least
  // a tree's text.
  EXPECT_LT(freshPagesPerFurtherTree, pagesOfOneTree / 20)
      << few.pageFaults << " page faults for " << kFew << " trees, " << many.pageFaults << " for " << kMany
      << "; a tree's text is " << pagesOfOneTree << " pages";
}

}  // namespace
}  // namespace vxhost
