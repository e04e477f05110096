// Console printing. The digits of doubles belong to the host's conversion (host::FloatToString,
// 6 significant digits); only the structure of the lines is compared, with values %g writes plainly.
#include <cstring>

#include "ops_fixture.h"

namespace shapeworks::ops_test {
namespace {

// Calls the printing operations and then reads back the two channels the host records, the console
// and the application output. The value printers must write one console line per value and leave
// the application output empty, while the separator must do the reverse. The recorded lines are
// shared state that grows with each print, so a test that prints several times has to clear the
// console in between.
TEST_F(Ops, PrintVector) {
  ops::PrintVector({1, 2.5, -3});
  const auto lines = host::ConsoleLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Vector(1,2.5,-3)");
  EXPECT_TRUE(host::ApplicationOutputLines().empty());
}

TEST_F(Ops, PrintVectorUsesTheHostConversion) {
  // A repeating fraction, a large magnitude and a negative zero: the expected line is built with
  // the host's own conversion, so the test pins the brackets and commas and not the digits.
  const Vector v{1.0 / 3.0, 1e20, -0.0};
  ops::PrintVector(v);
  const auto lines = host::ConsoleLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Vector(" + host::FloatToString(v.x) + "," + host::FloatToString(v.y) + "," +
                          host::FloatToString(v.z) + ")");
}

TEST_F(Ops, PrintArrays) {
  struct Case {
    const char* name;
    void (*print)();
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"vectors",
       [] {
         ops::PrintVectorArray(Points({{0, 0, 0}, {1, -2, 0.5}}));
       },
       {"Vector(0,0,0)", "Vector(1,-2,0.5)"}},
      {"no vectors", [] { ops::PrintVectorArray(VectorArray{}); }, {}},
      {"floats",
       [] {
         ops::PrintFloatArray(FloatArray{1.5, -2, 0});
       },
       {"1.5", "-2", "0"}},
      {"no floats", [] { ops::PrintFloatArray(FloatArray{}); }, {}},
      {"ints",
       [] {
         ops::PrintIntArray(IntArray{7, -12, 2147483647});
       },
       {"7", "-12", "2147483647"}},
      {"no ints", [] { ops::PrintIntArray(IntArray{}); }, {}},
  };
  for (const Case& c : cases) {
    // All cases run inside one test, so without this the lines of earlier cases would still be in
    // the list compared below.
    host::ClearConsole();
    c.print();
    EXPECT_EQ(host::ConsoleLines(), c.expected) << c.name;
    EXPECT_TRUE(host::ApplicationOutputLines().empty()) << c.name;
  }
}

TEST_F(Ops, PrintSeparatorGoesToTheApplicationOutputWithItsSourcePosition) {
  ops::PrintSeparator();
  EXPECT_TRUE(host::ConsoleLines().empty());
  const auto lines = host::ApplicationOutputLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "-----");
  // A substring search, because the recorded file may carry a directory in front of the name.
  EXPECT_NE(lines[0].file.find("ops_print.cpp"), std::string::npos) << lines[0].file;
  EXPECT_GT(lines[0].line, 0);
}

}  // namespace
}  // namespace shapeworks::ops_test
