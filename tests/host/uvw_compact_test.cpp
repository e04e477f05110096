// The compact form of texture coordinates: shared (u, v) values named per corner read exactly like the
// plain entries they stand for, and every way of writing entries turns the tag plain without losing one.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "host/array.h"
#include "host/uvw_tag.h"

namespace host {
namespace {

// Bit for bit: a sign of zero or a NaN that `==` would not tell apart counts as a difference.
bool SameBits(const UVWPolygon& a, const UVWPolygon& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Three values, one with a negative zero u, and two polygons naming them in different orders.
std::unique_ptr<UVWTag> CompactTag() {
  return UVWTag::FromSharedValues({{0.25, 0.5}, {0.75, 1.0}, {-0.0, 2.5}}, {{0, 1, 2, 1}, {2, 2, 0, 1}});
}

const UVWPolygon kFirst{{0.25, 0.5, 0.0}, {0.75, 1.0, 0.0}, {-0.0, 2.5, 0.0}, {0.75, 1.0, 0.0}};
const UVWPolygon kSecond{{-0.0, 2.5, 0.0}, {-0.0, 2.5, 0.0}, {0.25, 0.5, 0.0}, {0.75, 1.0, 0.0}};
const UVWPolygon kWritten{{9.0, 8.0, 7.0}, {6.0, 5.0, 4.0}, {3.0, 2.0, 1.0}, {0.5, 0.5, 0.5}};

TEST(CompactUVWTag, ReadsAsThePlainEntriesOfItsCorners) {
  const auto tag = CompactTag();
  ASSERT_NE(tag, nullptr);
  EXPECT_TRUE(tag->IsCompact());
  EXPECT_EQ(tag->GetPolygonCount(), 2);
  EXPECT_TRUE(SameBits(tag->Get(0), kFirst));
  EXPECT_TRUE(SameBits(tag->Get(1), kSecond));
  EXPECT_TRUE(SameBits(tag->Get(2), UVWPolygon{}));
  EXPECT_TRUE(SameBits(tag->Get(-1), UVWPolygon{}));

  const std::unique_ptr<BaseTag> copy = tag->Clone();
  const auto* copied = dynamic_cast<const UVWTag*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->IsCompact());
  EXPECT_TRUE(SameBits(copied->Get(0), kFirst));
  EXPECT_TRUE(SameBits(copied->Get(1), kSecond));
}

TEST(CompactUVWTag, EveryWriterTurnsItPlainAndKeepsTheOtherEntries) {
  const std::function<void(UVWTag&)> writers[] = {
      [](UVWTag& tag) { tag.Set(1, kWritten); },
      [](UVWTag& tag) { tag.GetDataAddressW()[1] = kWritten; },
  };
  for (const auto& write : writers) {
    auto tag = CompactTag();
    ASSERT_NE(tag, nullptr);
    write(*tag);
    EXPECT_FALSE(tag->IsCompact());
    EXPECT_EQ(tag->GetPolygonCount(), 2);
    EXPECT_TRUE(SameBits(tag->Get(0), kFirst));
    EXPECT_TRUE(SameBits(tag->Get(1), kWritten));
  }
  // A write out of range changes nothing, the form included.
  auto tag = CompactTag();
  tag->Set(2, kWritten);
  EXPECT_TRUE(tag->IsCompact());
  EXPECT_TRUE(SameBits(tag->Get(1), kSecond));
}

TEST(CompactUVWTag, CornersNamingNoValueAndFailedCreationGiveNoTag) {
  const UVWCornerValues outOfRange[] = {{-1, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 7, 0}, {0, 0, 0, -2}};
  for (const UVWCornerValues& corners : outOfRange) {
    EXPECT_EQ(UVWTag::FromSharedValues({{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}}, {{0, 1, 2, 0}, corners}), nullptr)
        << corners.a << " " << corners.b << " " << corners.c << " " << corners.d;
  }
  FailNextUVWTagAllocations(1);
  EXPECT_EQ(CompactTag(), nullptr);
  EXPECT_NE(CompactTag(), nullptr);
}

}  // namespace
}  // namespace host
