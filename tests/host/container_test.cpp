/*
 * Checks a container of typed values stored by id: what reads give for missing or differently
 * typed entries, what a write replaces, and when the change count moves. Bools, integers and
 * floats convert into one another on reading, while a string or a vector does not. Knots is a
 * small custom data type used to show that such data is copied along with its container. The tests
 * share no state, as each builds its own containers.
 */
#include "host/container.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(Container, MissingEntriesReadAsTheGivenFallback) {
  BaseContainer c;
  EXPECT_FALSE(c.GetBool(1));
  EXPECT_EQ(c.GetInt32(1), 0);
  EXPECT_EQ(c.GetFloat(1, 2.5), 2.5);
  EXPECT_EQ(c.GetVector(1), Vector{});
  EXPECT_EQ(c.GetString(1), "");
  EXPECT_EQ(c.GetLink(1), Link{});
}

TEST(Container, NumberReadsConvertBetweenStoredTypes) {
  BaseContainer c;
  c.SetFloat(10368, 3.0);  // a whole number written as a float, read as an integer
  c.SetFloat(2, -2.75);
  c.SetBool(10451, true);  // a bool read as a number
  c.SetInt32(10507, 10);   // an integer read as a float
  c.SetInt32(10772, 0);    // an integer read as a bool
  c.SetInt32(5, 7);
  c.SetFloat(6, 1e12);
  EXPECT_EQ(c.GetInt32(10368), 3);
  // Conversion cuts off the fraction toward zero: -2.75 reads as -2, where rounding down would
  // give -3.
  EXPECT_EQ(c.GetInt32(2), -2);
  EXPECT_EQ(c.GetFloat(10451), 1.0);
  EXPECT_EQ(c.GetInt32(10451), 1);
  EXPECT_EQ(c.GetFloat(10507), 10.0);
  // The stored 0 wins over the fallback of true; a fallback is for entries that are missing or
  // can't convert.
  EXPECT_FALSE(c.GetBool(10772, true));
  EXPECT_TRUE(c.GetBool(5));
  EXPECT_EQ(c.GetInt32(6), 2147483647);  // saturates instead of overflowing
  // Non-number entries do not convert.
  c.SetString(7, "3");
  EXPECT_EQ(c.GetInt32(7, -1), -1);
  EXPECT_EQ(c.GetVector(5, Vector{1, 2, 3}), (Vector{1, 2, 3}));
}

TEST(Container, AWriteReplacesTheStoredType) {
  BaseContainer c;
  c.SetInt32(1, 4);
  EXPECT_EQ(c.TypeOf(1), ValueType::Int32);
  c.SetFloat(1, 4.0);
  EXPECT_EQ(c.TypeOf(1), ValueType::Float);
  // The float took the integer's place under id 1, so one entry is left and not one per type.
  EXPECT_EQ(c.Size(), 1u);
}

TEST(Container, OnlyAChangedValueCountsAsAChange) {
  BaseContainer c;
  c.SetFloat(1, 0.5);
  // The tests compare counts with an earlier reading, so the starting value of the counter doesn't
  // matter.
  const auto afterFirst = c.ChangeCount();
  c.SetFloat(1, 0.5);
  EXPECT_EQ(c.ChangeCount(), afterFirst);
  c.SetInt32(1, 0);  // same number, other type: a change
  EXPECT_NE(c.ChangeCount(), afterFirst);
  const auto afterType = c.ChangeCount();
  // The entry is an Int32 at this point, so this write changes its type and the next one its sign,
  // which makes two changes. A comparison with == would miss the second, as -0.0 == 0.0.
  c.SetFloat(1, -0.0);
  c.SetFloat(1, 0.0);  // -0.0 and 0.0 are different stored values
  EXPECT_EQ(c.ChangeCount(), afterType + 2);
  EXPECT_FALSE(c.Remove(99));
  EXPECT_EQ(c.ChangeCount(), afterType + 2);
}

struct Knots final : CustomData {
  int value = 0;
  explicit Knots(int v) : value(v) {}
  std::int32_t TypeId() const override { return 1009060; }
  std::unique_ptr<CustomData> Clone() const override { return std::make_unique<Knots>(value); }
  bool Equals(const CustomData& o) const override {
    // The type id is compared first, because the cast is valid only when the other object is a
    // Knots too.
    return o.TypeId() == TypeId() && static_cast<const Knots&>(o).value == value;
  }
};

TEST(Container, CustomDataIsCopiedNotShared) {
  BaseContainer a;
  Knots knots(3);
  a.SetCustomData(10229, knots);
  knots.value = 4;  // the writer's copy is its own
  BaseContainer b = a;
  // Writing 9 through b must leave a at 3, the value the knots had when they were stored.
  static_cast<Knots*>(b.GetCustomDataWritable(10229, 1009060))->value = 9;
  EXPECT_EQ(static_cast<const Knots*>(a.GetCustomData(10229, 1009060))->value, 3);
  EXPECT_EQ(b.GetCustomData(10229, 1), nullptr);  // another data type
  EXPECT_FALSE(a == b);
}

TEST(Container, IdsOfATypeAreThoseStoredWithItInAscendingOrder) {
  BaseContainer c;
  // The ids are out of order on purpose. Later writes turn 450 and 1000 into links and 600 from
  // custom data into an integer, and id 2 is removed, so the lists by type must follow
  // replacements and removals.
  for (const std::int32_t id : {900, 12, 450, 3, 77, 1000, 5}) c.SetFloat(id, 1.0);
  c.SetLink(450, Link{7});
  c.SetLink(8, Link{});
  c.SetLink(2, Link{9});
  c.SetCustomData(600, Knots(1));
  c.SetCustomData(40, Knots(2));
  c.SetInt32(600, 3);  // no longer custom data
  c.SetLink(1000, Link{4});
  c.Remove(2);
  const struct {
    ValueType type;
    std::vector<std::int32_t> ids;
  } cases[] = {
      {ValueType::Link, {8, 450, 1000}},
      {ValueType::Custom, {40}},
      {ValueType::Float, {3, 5, 12, 77, 900}},
      {ValueType::Int32, {600}},
      {ValueType::String, {}},
  };
  for (const auto& c2 : cases) EXPECT_EQ(c.IdsOf(c2.type), c2.ids) << ValueTypeName(c2.type);
  EXPECT_EQ(c.Ids(), (std::vector<std::int32_t>{3, 5, 8, 12, 40, 77, 450, 600, 900, 1000}));
}

}  // namespace
}  // namespace host
