/*
 * Checks the message for an id used by two rows, within one table or across two, and the source
 * lines it points to. The fixture writes a small source file that holds some of the rows; each
 * test passes its tables together with that file's path and compares the whole message.
 */
#include "shared/repeated_ids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_system.h"

namespace descriptions {
namespace {

namespace fs = std::filesystem;

class RepeatedIds : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(table_) << "constexpr Row kRows[] = {\n"
                             "    {10001, \"A_FIRST\", kInt32},\n"
                             "    {10002, \"A_SECOND\", kFloat},\n"
                             "    {10002, \"A_THIRD\", kFloat},\n"
                             "};\n";
  }
  void TearDown() override { fs::remove(table_); }

  // The sources are plain pointers into path, which therefore has to live until the call returns.
  std::optional<std::string> FaultOf(std::initializer_list<std::vector<NamedId>> tables) {
    std::string path = table_.string();
    std::vector<char*> sources = {path.data()};
    return RepeatedIdFault(tables, sources);
  }

  // The process id keeps test processes that run at the same time from sharing, or removing, one
  // another's file.
  fs::path table_ = fs::temp_directory_path() / ("vx-repeated-ids-" + std::to_string(vxtest::ProcessId()) + ".cpp");
};

TEST_F(RepeatedIds, EveryIdOnceIsNoFault) {
  EXPECT_FALSE(FaultOf({{{10001, "A_FIRST"}, {10002, "A_SECOND"}}, {{10003, "B_FIRST"}}}).has_value());
}

TEST_F(RepeatedIds, ARepeatedIdNamesBothRowsAndTheLinesThatHoldThem) {
  const std::string at = table_.string();
  EXPECT_EQ(FaultOf({{{10001, "A_FIRST"}, {10002, "A_SECOND"}, {10002, "A_THIRD"}}}).value_or(""),
            "10002 is the id of two rows, A_SECOND and A_THIRD: " + at + ":3 and " + at + ":4");
}

// B_FIRST is not in the source file, so the message names both rows but gives only the line of
// A_FIRST.
TEST_F(RepeatedIds, AnIdOfTwoTablesIsRepeatedToo) {
  const std::string at = table_.string();
  EXPECT_EQ(FaultOf({{{10001, "A_FIRST"}}, {{10001, "B_FIRST"}}}).value_or(""),
            "10001 is the id of two rows, A_FIRST and B_FIRST: " + at + ":2");
}

// Neither row is in the file, so the message ends after the names, without a colon or a place.
TEST_F(RepeatedIds, RowsNoSourceOpensAreNamedAlone) {
  EXPECT_EQ(FaultOf({{{20001, "C_FIRST"}, {20001, "C_SECOND"}}}).value_or(""),
            "20001 is the id of two rows, C_FIRST and C_SECOND");
}

}  // namespace
}  // namespace descriptions
