// The names of a file's objects made unique: the numbers a name is given where it repeats, however the
// names around it end, as a plain list of every name written would give them.
#include "object_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "obj_writer.h"

namespace vxhost {
namespace {

// The rule in its plainest form: every name as written in a set, each repeat tried number by number.
class NamesModel {
 public:
  std::string Take(const std::string& name) {
    if (written_.insert(ObjSafeName(name, "object")).second) return name;
    for (int n = 2;; ++n) {
      const std::string candidate = name + "_" + std::to_string(n);
      if (written_.insert(ObjSafeName(candidate, "object")).second) return candidate;
    }
  }

 private:
  std::set<std::string> written_;
};

// Names that end in what looks like a number and is not one as a repeat's number is written (a leading
// zero, no digits), numbers at and past the largest a name's number is held as, repeats of repeats,
// names that become one another's once made safe.
const std::vector<std::string> kAwkwardNames = {
    "Tile",  "Tile",   "Tile_3", "Tile",   "Tile_2",  "Tile_02", "Tile_0",  "Tile_",   "Tile__2", "Tile_2_2",
    "Tile",  "_2",     "",       "",       "_3",      "object",  "object",  "Tile 2",  "Tile\t4", "Tile_4",
    "Tile 4", "Tile",   "Tile_9999999999999999999",   "Tile_9999999999999999999",   "Tile_18446744073709551616",
    "Tile_18446744073709551616",  "Tile_99999999999999999999", "Tile_99999999999999999999", "Tile_18446744073709551614",
    "Tile_18446744073709551614", "Tile_18446744073709551615", "Tile_18446744073709551615", "Tile_5",  "Tile_1",
    "Tile_1", "Tile_1", "Tile_1_2", "Tile_1_3", "Tile_1_2", "Tile_10", "Tile",   "Tile",   "Tile",   "Tile",
    "Tile",  "Tile",   "Tile_8",  "Tile_10_2", "Tile_10", "Tile_10", "Äste_2",  "Äste",   "Äste",   "a_b_c",
    "a_b",   "a_b_c",  "_",      "_",      "__",      "_1",      "_1",      "x_1_",    "x_1_",    "x_1"};

TEST(UniqueObjectNames, NamesEndingInNumbersOrLikeThemRepeatAsAListOfAllNamesWouldSay) {
  UniqueObjectNames names;
  NamesModel model;
  std::vector<std::string_view> answered;
  std::vector<std::string> expected;
  for (const std::string& name : kAwkwardNames) {
    answered.push_back(names.Take(name));
    expected.push_back(model.Take(name));
    EXPECT_EQ(answered.back(), expected.back()) << "taking '" << name << "' after " << answered.size() - 1;
  }
  // The names answered first are kept as they were while the later ones were taken.
  for (std::size_t i = 0; i < answered.size(); ++i) EXPECT_EQ(answered[i], expected[i]) << i;
}

// Takes the names `before`, then `clones` clones "Clones/Tile_1" on with a repeat of the stem after every
// `stemEvery`th, then the names `after`: each name comes out as the model's rule says.
void ExpectClonesNamedAroundNamesTaken(const std::vector<std::string>& before, int clones, int stemEvery,
                                       const std::vector<std::string>& after) {
  UniqueObjectNames names;
  NamesModel model;
  for (const std::string& name : before) ASSERT_EQ(names.Take(name), model.Take(name));
  for (int i = 1; i <= clones; ++i) {
    const std::string clone = "Clones/Tile_" + std::to_string(i);
    ASSERT_EQ(names.Take(clone), model.Take(clone)) << clone;
    if (i % stemEvery == 0) {
      ASSERT_EQ(names.Take("Clones/Tile"), model.Take("Clones/Tile")) << i;
    }
  }
  for (const std::string& name : after) EXPECT_EQ(names.Take(name), model.Take(name)) << name;
}

// A run of clones numbered in order, past the first of every number of digits, among names that take
// some of their numbers first: each clone's name and every repeat of the stem comes out as the rule says.
TEST(UniqueObjectNames, ClonesNumberedInOrderAroundNamesTakenBeforeThem) {
  ExpectClonesNamedAroundNamesTaken({"Clones/Tile_10", "Clones/Tile_99_2", "Clones/Tile_1000", "Clones/Tile"}, 1200,
                                    97, {"Clones/Tile", "Clones/Tile_99", "Clones/Tile_10", "Clones/Tile_1201"});
}

// A scatter's 100,000 clones, some of whose names the scene took before them in both spellings of a
// name, and a repeat of the stem now and then, which is numbered past every clone named so far.
TEST(UniqueObjectNames, AHundredThousandClonesAmongNamesTakenBeforeThem) {
  ExpectClonesNamedAroundNamesTaken(
      {"Clones/Tile_50000", "Clones/Tile 70000", "Clones/Tile_99999_2", "Clones/Tile_2"}, 100000, 25000,
      {"Clones/Tile", "Clones/Tile_99999", "Clones/Tile_50000", "Clones/Tile_100001"});
}

}  // namespace
}  // namespace vxhost
