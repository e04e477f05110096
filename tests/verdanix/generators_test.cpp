// The module's list of generators is what its start, its images and its bake switches are made from:
// each generator's record gives its icon first and then its own images, its emblem, and its bake switch.
#include "generators.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "shared/bake_mode.h"
#include "verdanix_images.h"

namespace verdanix {
namespace {

TEST(Generators, EachGeneratorOfTheListIsOneRegistrationOfItsOwnId) {
  std::set<std::int32_t> ids;
  std::set<std::string> descriptions;
  for (const GeneratorRecord* generator : Generators()) {
    ids.insert(generator->registration.pluginId);
    descriptions.insert(generator->registration.descriptionName);
    EXPECT_NE(generator->addImages, nullptr) << generator->registration.descriptionName;
  }
  EXPECT_EQ(ids.size(), Generators().size());
  EXPECT_EQ(descriptions.size(), Generators().size());
}

// The module's images run generator by generator, in the list's order: each generator's icon, then what
// its record adds, all under its id; only the first of a file shared with an earlier generator is kept.
TEST(Generators, TheModulesImagesAreEachGeneratorsIconThenItsOwnImages) {
  const sdk::ModuleImages images = VerdanixImages();
  std::size_t next = 0;
  for (const GeneratorRecord* generator : Generators()) {
    const std::int32_t id = generator->registration.pluginId;
    ASSERT_LT(next, images.size());
    EXPECT_EQ(images[next].path, GeneratorIconImage(generator->registration));
    EXPECT_EQ(images[next].use, sdk::ImageUse::kIcon);
    bool title = false;
    for (++next; next < images.size() && images[next].plugin == id; ++next) {
      EXPECT_NE(images[next].use, sdk::ImageUse::kIcon) << images[next].path;
      title = title || images[next].use == sdk::ImageUse::kTitle;
    }
    EXPECT_TRUE(title) << generator->registration.descriptionName << " lists no title image";
  }
  EXPECT_EQ(next, images.size()) << "an image of no generator of the list";
}

TEST(Generators, EmblemsAndBakeSwitchesComeFromTheRecords) {
  const std::vector<sdk::ModuleEmblem> emblems = VerdanixEmblems();
  ASSERT_EQ(emblems.size(), Generators().size());
  std::size_t switches = 0;
  for (std::size_t i = 0; i < emblems.size(); ++i) {
    const GeneratorRecord& generator = *Generators()[i];
    EXPECT_EQ(emblems[i].plugin, generator.registration.pluginId);
    EXPECT_EQ(emblems[i].emblem.figure, generator.emblem.figure);
    if (!generator.bakeSwitch) continue;
    ASSERT_LT(switches, GeneratorBakeSwitches().size());
    const BakeSwitch& bake = GeneratorBakeSwitches()[switches++];
    EXPECT_EQ(bake.objectType, generator.registration.pluginId) << "a generator's switch is for its own objects";
    EXPECT_EQ(bake.parameter, generator.bakeSwitch->parameter);
  }
  EXPECT_EQ(switches, GeneratorBakeSwitches().size());
  EXPECT_GE(switches, 2u) << "the tree and the flower follow bakes";
}

}  // namespace
}  // namespace verdanix
