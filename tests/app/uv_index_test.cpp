#include "uv_index.h"

#include <gtest/gtest.h>

#include <limits>

#include "host/allocator.h"

namespace vxhost {
namespace {

// Two quads and a triangle: the quads share three of their coordinates, the triangle's unused d holds a
// value nothing else has.
struct Fixture {
  std::vector<host::Polygon> polygons{{0, 1, 2, 3}, {1, 4, 5, 2}, {4, 6, 5, 5}};
  std::vector<host::UVWPolygon> entries{
      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}},
      {{0, 0, 0}, {0.5, 0.5, 0}, {1, 1, 0}, {9, 9, 0}},
  };
};

std::unique_ptr<host::UVWTag> PlainTag(const Fixture& f) {
  auto tag = host::UVWTag::Alloc(static_cast<std::int32_t>(f.entries.size()));
  for (std::size_t i = 0; i < f.entries.size(); ++i) tag->Set(static_cast<std::int32_t>(i), f.entries[i]);
  return tag;
}

// The same coordinates in the compact form, with a shared value no corner names and one named twice.
std::unique_ptr<host::UVWTag> CompactTag() {
  host::HostArray<host::UVCoordinate> values;
  for (const host::UVCoordinate c : std::initializer_list<host::UVCoordinate>{
           {7, 7}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}, {9, 9}, {1, 1}}) {
    EXPECT_TRUE(values.Append(c));
  }
  host::HostArray<host::UVWCornerValues> corners;
  for (const host::UVWCornerValues q :
       std::initializer_list<host::UVWCornerValues>{{1, 2, 3, 4}, {2, 1, 7, 4}, {1, 5, 3, 6}}) {
    EXPECT_TRUE(corners.Append(q));
  }
  return host::UVWTag::FromSharedValues(std::move(values), std::move(corners));
}

TEST(UvIndex, EachDistinctCoordinateIsKeptOnceInOrderOfFirstUseInEitherForm) {
  const Fixture f;
  const std::unique_ptr<host::UVWTag> plain = PlainTag(f);
  const std::unique_ptr<host::UVWTag> compact = CompactTag();
  ASSERT_NE(compact, nullptr);
  ASSERT_TRUE(compact->IsCompact());
  for (const host::UVWTag* tag : {plain.get(), compact.get()}) {
    const UvIndex index(*tag, f.polygons.data());
    ASSERT_FALSE(index.Failed());
    // v flipped; the triangle's d and the unused shared value are not among them.
    const std::vector<std::pair<double, double>> expected = {{0, 1}, {1, 1}, {1, 0}, {0, 0}, {0.5, 0.5}};
    ASSERT_EQ(index.Values().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(index.Values()[i].u, expected[i].first) << i;
      EXPECT_EQ(index.Values()[i].v, expected[i].second) << i;
    }
    // Every corner names a value equal to its own coordinate, whether looked up alone or by a reader
    // that remembers the corners before.
    UvIndex::Reader reader(index);
    for (std::int32_t p = 0; p < 3; ++p) {
      const host::UVWPolygon corners = tag->Get(p);
      const host::Vector* uv[] = {&corners.a, &corners.b, &corners.c, &corners.d};
      for (int k = 0; k < (f.polygons[static_cast<std::size_t>(p)].IsTriangle() ? 3 : 4); ++k) {
        const ObjUv& value = index.Values()[static_cast<std::size_t>(index.ValueOf(p, k))];
        EXPECT_EQ(value.u, uv[k]->x) << p << " " << k;
        EXPECT_EQ(value.v, 1.0 - uv[k]->y) << p << " " << k;
        EXPECT_EQ(reader.ValueOf(p, k), index.ValueOf(p, k)) << p << " " << k;
      }
    }
  }
}

// Values that print differently stay apart even where they compare equal.
TEST(UvIndex, ZeroAndMinusZeroAreTwoValues) {
  const std::vector<host::Polygon> polygons{{0, 1, 2, 2}};
  auto tag = host::UVWTag::Alloc(1);
  tag->Set(0, {{0.0, 0, 0}, {-0.0, 0, 0}, {0.0, 0, 0}, {}});
  const UvIndex index(*tag, polygons.data());
  EXPECT_EQ(index.Values().size(), 2u);
  EXPECT_EQ(index.ValueOf(0, 0), index.ValueOf(0, 2));
  EXPECT_NE(index.ValueOf(0, 0), index.ValueOf(0, 1));
}

// Enough distinct values to grow the table several times.
TEST(UvIndex, ManyDistinctValuesKeepTheirOwnIndex) {
  constexpr std::int32_t kCount = 5000;
  std::vector<host::Polygon> polygons(kCount, host::Polygon{0, 1, 2, 3});
  auto tag = host::UVWTag::Alloc(kCount);
  for (std::int32_t i = 0; i < kCount; ++i) {
    const double u = i / 7.0;
    tag->Set(i, {{u, 0, 0}, {u, 0.25, 0}, {u, 0.5, 0}, {0, 0, 0}});
  }
  const UvIndex index(*tag, polygons.data());
  EXPECT_EQ(index.Values().size(), 3u * kCount);  // (0, 0) is polygon 0's a as well
  for (std::int32_t i = 0; i < kCount; i += 97) {
    EXPECT_EQ(index.Values()[static_cast<std::size_t>(index.ValueOf(i, 1))].v, 0.75) << i;
    EXPECT_EQ(index.ValueOf(i, 3), 0) << i;
  }
  UvIndex::Reader reader(index);
  for (std::int32_t i = 0; i < kCount; ++i) {
    for (int k = 0; k < 4; ++k) ASSERT_EQ(reader.ValueOf(i, k), index.ValueOf(i, k)) << i << " " << k;
  }
}

TEST(UvIndex, ACoordinateThatIsNotFiniteNamesItsCorner) {
  const Fixture f;
  std::unique_ptr<host::UVWTag> tag = PlainTag(f);
  tag->Set(1, {{1, 0, 0}, {0, 0, 0}, {std::numeric_limits<double>::infinity(), 1, 0}, {0, 1, 0}});
  const UvIndex index(*tag, f.polygons.data());
  EXPECT_TRUE(index.Failed());
  EXPECT_EQ(index.FirstBadCorner(), 6);
}

}  // namespace
}  // namespace vxhost
