/*
 * Checks parameter descriptions, both read from text files and built in code. The file tests write
 * small .res files into a scratch folder, then read them one at a time or load the folder as a
 * module's resources, which registers each description under its name. The remaining tests work on
 * Description objects directly: adding, hiding, copying, clearing and loading a registered
 * resource. Registered resources are shared by the whole process, so tests that use them reset
 * them before and after.
 */
#include "host/description.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/console.h"
#include "host/resources.h"
#include "support/test_system.h"

namespace host {
namespace {

class DescriptionFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "res" / "description");
    ResetDescriptionResources();
  }
  void TearDown() override { ResetDescriptionResources(); }
  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before the path is returned to a reader. Writing to the same name again replaces the old text.
  std::string Write(const std::string& file, const std::string& text) {
    const auto path = folder_ / "res" / "description" / file;
    std::ofstream(path) << text;
    return path.string();
  }
  // Must stay declared before folder_, which is a reference bound to this object's path; members
  // are initialised in the order they are declared.
  vxtest::ScratchFolder scratch_;
  const std::filesystem::path& folder_ = scratch_.Path();
};

TEST_F(DescriptionFiles, ALineDeclaresIdNameTypeAndSettings) {
  // Group 900 stands before COUNT, which names it as parent. A parent id that is not known is
  // refused, as the malformed cases show.
  const std::string path = Write("oThing.res",
                                 "# a comment\n"
                                 "description oThing\n"
                                 "\n"
                                 "900 GROUP_A group columns=4\n"
                                 "10 COUNT int32 parent=900 default=5 min=0 max=9\n"
                                 "11 MODE cycle default=21 entries=20:MODE_LOW,21,22:MODE_HIGH\n"
                                 "12 COLOR vector default=1,0.5,0.25\n"
                                 "13 REACH float default=25 unit=cm\n"
                                 "14 TURN float unit=degrees\n");
  Description d;
  std::string error;
  ASSERT_TRUE(ReadDescriptionFile(path, d, error)) << error;
  EXPECT_EQ(d.Name(), "oThing");
  // Nine lines give six entries: the comment, the blank line and the description line add none.
  ASSERT_EQ(d.Entries().size(), 6u);
  const DescEntry* count = d.Find(10);
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->name, "COUNT");
  EXPECT_EQ(count->type, DescType::Int32);
  EXPECT_EQ(count->parent, 900);
  // The default and the limits are kept as the text of the file, not as numbers.
  EXPECT_EQ(count->defaultValue, "5");
  EXPECT_EQ(count->min, "0");
  EXPECT_EQ(count->max, "9");
  EXPECT_EQ(d.Find(11)->cycleEntries, (std::vector<std::int32_t>{20, 21, 22}));
  // An entry may leave out its name, as 21 does. It gets an empty name, so ids and names stay
  // matched by index: 21 is at 1 in both lists.
  EXPECT_EQ(d.Find(11)->cycleNames, (std::vector<std::string>{"MODE_LOW", "", "MODE_HIGH"}));
  EXPECT_EQ(d.Find(900)->columns, 4);
  EXPECT_EQ(d.Find(12)->defaultValue, "1,0.5,0.25");
  EXPECT_EQ(d.Find(12)->unit, "");
  EXPECT_EQ(d.Find(13)->unit, "cm");
  EXPECT_EQ(d.Find(14)->unit, "degrees");
}

TEST_F(DescriptionFiles, MalformedFilesAreRefusedWithTheLine) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Lines are counted from 1 and the description line counts, so a bad first parameter is reported
  // as :2. The last case has no line number, because what is wrong there is a line that is absent
  // from the whole file.
  const Case cases[] = {
      {"10 A int32\n", ":1: expected \"description <name>\""},
      {"description x\n10 A number\n", ":2: unknown type"},
      {"description x\n10 A int32\n10 B bool\n", ":3: duplicate id"},
      {"description x\n10 A int32 parent=77\n", ":2: duplicate id or unknown parent group"},
      {"description x\n10 A int32 colour=3\n", ":2: bad setting"},
      {"description x\nten A int32\n", ":2: expected <id>"},
      {"description x\n10 A cycle entries=20:\n", ":2: bad setting"},
      {"description x\n10 A cycle entries=LOW:20\n", ":2: bad setting"},
      {"description x\n10 A float unit=metres\n", ":2: bad setting"},
      {"description x\n10 A float unit=\n", ":2: bad setting"},
      {"# nothing\n", "no \"description <name>\" line"},
  };
  for (const Case& c : cases) {
    Description d;
    std::string error;
    EXPECT_FALSE(ReadDescriptionFile(Write("bad.res", c.text), d, error)) << c.text;
    // The reason is searched for within the message, so the text around it may differ.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST_F(DescriptionFiles, TheResourceLoaderRegistersEveryFileByName) {
  Write("b.res", "description oB\n1 X bool\n");
  Write("a.res", "description oA\n2 Y float\n");
  // This text would fail as a description, so the successful load below shows that files without
  // the .res ending are passed over.
  Write("ignored.txt", "not a resource");
  std::ofstream(folder_ / "res" / "strings.txt") << "1 name\n";
  StringTable strings;
  ASSERT_TRUE(LoadModuleResources(folder_.string(), strings));
  ASSERT_NE(FindDescriptionResource("oA"), nullptr);
  ASSERT_NE(FindDescriptionResource("oB"), nullptr);
  EXPECT_EQ(FindDescriptionResource("oB")->Find(1)->type, DescType::Bool);
  EXPECT_EQ(FindDescriptionResource("oC"), nullptr);

  // One bad file is enough to make the whole load answer false, though a.res and b.res are still
  // there and still good.
  Write("c.res", "description oC\n1 X nothing\n");
  // Emptied just before the second load, so the single line expected below comes from that load,
  // and the good files add none.
  ClearConsole();
  EXPECT_FALSE(LoadModuleResources(folder_.string(), strings));
  ASSERT_EQ(ConsoleLines().size(), 1u);
  EXPECT_NE(ConsoleLines()[0].find("c.res:2"), std::string::npos) << ConsoleLines()[0];
}

TEST(Description, AddingRefusesDuplicatesAndUnknownGroups) {
  Description d("oTest");
  const BaseContainer settings;
  EXPECT_TRUE(d.AddParameter({5, 0, 0}, DescType::Group, settings, 0));
  EXPECT_TRUE(d.AddParameter({6, 1001053, 0}, DescType::BitmapButton, settings, 5));
  // Duplicates are judged by the first number of the id: 6 is refused although its data type
  // differs from that of the entry already stored.
  EXPECT_FALSE(d.AddParameter({6, 0, 0}, DescType::Bool, settings, 0));
  EXPECT_FALSE(d.AddParameter({7, 0, 0}, DescType::Bool, settings, 6));  // 6 is no group
  EXPECT_FALSE(d.AddParameter({8, 0, 0}, DescType::Bool, settings, 99));
  // The three refused calls left nothing behind; the group and the button are the two entries.
  EXPECT_EQ(d.Entries().size(), 2u);
  EXPECT_EQ(d.Find(6)->id.dataType, 1001053);
}

TEST(Description, AHiddenGroupHidesWhatItHolds) {
  Description d("oTest");
  const BaseContainer settings;
  d.AddParameter({1, 0, 0}, DescType::Group, settings, 0);
  d.AddParameter({2, 0, 0}, DescType::Group, settings, 1);
  d.AddParameter({3, 0, 0}, DescType::Float, settings, 2);
  d.AddParameter({4, 0, 0}, DescType::Float, settings, 0);
  // GetSettings gives access to the stored settings, so this hides group 1 in place. Parameter 3
  // lies in group 2, which lies in group 1, so hiding has to pass through two levels; 4 has no
  // parent and stays visible.
  d.GetSettings(1)->SetBool(HOST_DESC_HIDE, true);
  EXPECT_TRUE(d.IsHidden(3));
  EXPECT_TRUE(d.IsHidden(2));
  EXPECT_FALSE(d.IsHidden(4));
  EXPECT_EQ(d.GetSettings(42), nullptr);
}

// Entries keep the order they were added in, whatever their ids, and each is found by its id, in a copy too.
TEST(Description, EntriesKeepTheirOrderAndAreFoundByIdInACopy) {
  Description d("oTest");
  const BaseContainer settings;
  // Neither ascending nor descending, so an implementation that sorted its entries by id would
  // fail the check of their order.
  const std::int32_t ids[] = {40, 7, 1000, 3, 25};
  for (const std::int32_t id : ids) ASSERT_TRUE(d.AddParameter({id, 0, 0}, DescType::Float, settings, 0));
  const Description copy = d;
  for (const Description* description : {static_cast<const Description*>(&d), &copy}) {
    ASSERT_EQ(description->Entries().size(), std::size(ids));
    for (std::size_t i = 0; i < std::size(ids); ++i) {
      EXPECT_EQ(description->Entries()[i].id.id, ids[i]);
      // Compares addresses, not contents: a copy must find its own entry, and not point back into
      // the description it was copied from.
      EXPECT_EQ(description->Find(ids[i]), &description->Entries()[i]);
    }
    // Id 8 falls between the stored ids and 2000 lies above the largest, so a search that settles
    // for the nearest id would fail on one or the other.
    EXPECT_EQ(description->Find(8), nullptr);
    EXPECT_EQ(description->Find(2000), nullptr);
  }
  // Adding must still work after the copy was taken: 3 is known as a duplicate, and 5 is new and
  // goes to the end although its id is small.
  EXPECT_FALSE(d.AddParameter({3, 0, 0}, DescType::Bool, settings, 0));
  EXPECT_TRUE(d.AddParameter({5, 0, 0}, DescType::Bool, settings, 0));
  EXPECT_EQ(d.Find(5), &d.Entries().back());
  // The copy was taken before 5 was added and must not see it.
  EXPECT_EQ(copy.Find(5), nullptr);
}

TEST(Description, AClearedDescriptionHoldsNothingOfWhatItHeld) {
  ResetDescriptionResources();
  Description resource("oSmall");
  const BaseContainer settings;
  ASSERT_TRUE(resource.AddParameter({10, 0, 0}, DescType::Group, settings, 0, "GROUP"));
  ASSERT_TRUE(resource.AddParameter({11, 0, 0}, DescType::Float, settings, 10, "SIZE"));
  // Registered from code, so LoadResource can find it by name without a file.
  RegisterDescriptionResource(resource);

  Description d("oLarge");
  // The ids 1 to 300 include 10 and 11, which the resource uses as well, so entries left over from
  // here would clash with it after Clear.
  for (std::int32_t id = 1; id <= 300; ++id) ASSERT_TRUE(d.AddParameter({id, 0, 0}, DescType::Bool, settings, 0));
  d.Clear();
  EXPECT_EQ(d.Name(), "");
  EXPECT_TRUE(d.Entries().empty());
  EXPECT_EQ(d.Find(10), nullptr);
  EXPECT_EQ(d.GetSettings(1), nullptr);
  // Ids it held are free again, and the groups it held are gone.
  EXPECT_TRUE(d.AddParameter({1, 0, 0}, DescType::Group, settings, 0));
  EXPECT_FALSE(d.AddParameter({2, 0, 0}, DescType::Float, settings, 5));

  d.Clear();
  ASSERT_TRUE(d.LoadResource("oSmall"));
  EXPECT_EQ(d.Name(), "oSmall");
  ASSERT_EQ(d.Entries().size(), 2u);
  EXPECT_EQ(d.Find(11)->name, "SIZE");
  // Id 1 was added again after the first Clear, so its absence shows that the second Clear worked
  // too.
  EXPECT_EQ(d.Find(1), nullptr);
  // A group that came from the resource accepts new parameters like one added in code.
  EXPECT_TRUE(d.AddParameter({12, 0, 0}, DescType::Float, settings, 10));
  // This test has no fixture to tidy up after it, so it removes its registered resource itself.
  ResetDescriptionResources();
}

}  // namespace
}  // namespace host
