// The tree measures on a small hand-made tree: a trunk tube with branch tubes on it, off it, and on a
// branch swept at no radius, and leaf cards of which one has collapsed.
#include "sylvanset1/tree_shape_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "host/selection_tag.h"
#include "host/uvw_tag.h"

namespace sylvanset1::testing {
namespace {

constexpr int kSides = 4;

struct Ring {
  host::Vector centre;
  double radius;
};

// Appends a tube of square rings along `rings` to the point and polygon lists.
void AppendTube(const std::vector<Ring>& rings, std::vector<host::Vector>& r_points, std::vector<host::Polygon>& r_quads) {
  const auto first = static_cast<std::int32_t>(r_points.size());
  for (const Ring& ring : rings) {
    for (int s = 0; s < kSides; ++s) {
      const double a = 2.0 * std::numbers::pi * s / kSides;
      r_points.push_back(ring.centre + host::Vector(ring.radius * std::cos(a), 0.0, ring.radius * std::sin(a)));
    }
  }
  for (std::int32_t r = 0; r + 1 < static_cast<std::int32_t>(rings.size()); ++r) {
    for (std::int32_t s = 0; s < kSides; ++s) {
      const std::int32_t a = first + r * kSides + s;
      const std::int32_t b = first + r * kSides + (s + 1) % kSides;
      r_quads.push_back({a, b, b + kSides, a + kSides});
    }
  }
}

std::unique_ptr<host::PolygonObject> Mesh(const std::vector<host::Vector>& points, const std::vector<host::Polygon>& quads,
                                          const std::string& name) {
  auto mesh = host::PolygonObject::Alloc(static_cast<std::int32_t>(points.size()), static_cast<std::int32_t>(quads.size()));
  std::copy(points.begin(), points.end(), mesh->Points().begin());
  std::copy(quads.begin(), quads.end(), mesh->Polygons().begin());
  mesh->SetName(name);
  return mesh;
}

// The trunk mesh of one tube along `rings`, its polygons in the "trunk" selection.
std::unique_ptr<host::PolygonObject> TrunkMesh(const std::vector<Ring>& rings) {
  std::vector<host::Vector> points;
  std::vector<host::Polygon> quads;
  AppendTube(rings, points, quads);
  auto trunk = Mesh(points, quads, "Trunk");
  auto selection = std::make_unique<host::SelectionTag>();
  selection->SetName("trunk");
  selection->SelectRange(0, static_cast<std::int32_t>(quads.size()));
  trunk->InsertTag(std::move(selection));
  return trunk;
}

// A card of side `size` in the plane y = height, at x.
void AppendCard(double x, double height, double size, std::vector<host::Vector>& r_points, std::vector<host::Polygon>& r_quads) {
  const auto first = static_cast<std::int32_t>(r_points.size());
  for (const auto& [dx, dz] : {std::pair{0.0, 0.0}, {size, 0.0}, {size, size}, {0.0, size}}) {
    r_points.emplace_back(x + dx, height, dz);
  }
  r_quads.push_back({first, first + 1, first + 2, first + 3});
}

// A 5 m trunk; a branch on it; a branch starting 1 m off it; a branch on it swept at no radius with a
// child at its end. The loose wood is the floating branch and the child of the unseen one.
std::unique_ptr<host::PolygonObject> SmallTree() {
  auto trunk = TrunkMesh({{{0, 0, 0}, 20}, {{0, 250, 0}, 15}, {{0, 500, 0}, 10}});

  std::vector<host::Vector> branchPoints;
  std::vector<host::Polygon> branchQuads;
  AppendTube({{{0, 300, 0}, 5}, {{100, 350, 0}, 3}, {{200, 400, 0}, 0}}, branchPoints, branchQuads);    // on the trunk
  AppendTube({{{120, 200, 0}, 5}, {{220, 250, 0}, 3}, {{320, 300, 0}, 0}}, branchPoints, branchQuads);  // 1 m off it
  AppendTube({{{0, 400, 0}, 0}, {{0, 400, 100}, 0}, {{0, 400, 200}, 0}}, branchPoints, branchQuads);    // no radius
  AppendTube({{{0, 400, 200}, 4}, {{0, 450, 300}, 2}, {{0, 500, 400}, 0}}, branchPoints, branchQuads);  // on the unseen one
  trunk->InsertUnderLast(Mesh(branchPoints, branchQuads, "Branches"));

  std::vector<host::Vector> cardPoints;
  std::vector<host::Polygon> cardQuads;
  for (int i = 0; i < 9; ++i) AppendCard(-300.0 + 60.0 * i, 450.0, 20.0, cardPoints, cardQuads);
  AppendCard(0.0, 450.0, 0.0, cardPoints, cardQuads);  // collapsed
  trunk->InsertUnderLast(Mesh(cardPoints, cardQuads, "Leaves"));
  return trunk;
}

double ConeArea(double ra, double rb, double length) {
  return std::numbers::pi * (ra + rb) * std::hypot(length, ra - rb);
}

TEST(TreeShapeMeasures, BranchesOffTheTrunkOrOnAnUnseenBranchAreLooseWood) {
  const TreeShape shape = MeasureTree(*SmallTree());
  // The cones' areas: the measures take each stretch as the cone between its rings.
  const double side = std::hypot(100.0, 50.0);
  const double branch = ConeArea(5, 3, side) + ConeArea(3, 0, side);
  const double child = ConeArea(4, 2, std::hypot(100.0, 50.0)) + ConeArea(2, 0, std::hypot(100.0, 50.0));
  const double trunk = ConeArea(20, 15, 250) + ConeArea(15, 10, 250);
  EXPECT_NEAR(shape.looseWoodArea / shape.woodArea, (branch + child) / (trunk + 2 * branch + child), 1e-9);
}

TEST(TreeShapeMeasures, CardsAndSize) {
  const TreeShape shape = MeasureTree(*SmallTree());
  EXPECT_EQ(shape.cards, 10);
  EXPECT_EQ(shape.collapsedCards, 1);
  EXPECT_NEAR(shape.cardArea, 9 * 400.0, 1e-9);
  EXPECT_NEAR(shape.height, 500.0, 1e-9);
  EXPECT_NEAR(shape.crownWidth, 0.5 * (500.0 + 20.0), 1e-9);  // the cards span 500 in x and 20 in z
  EXPECT_EQ(shape.polygons, 2 * kSides + 4 * 2 * kSides + 10);
}

// A tree of one trunk tube whose leaves are `cards` cards `width` across x and `length` along z, each
// with the whole image on it, u across and v along (or u along and v across when `turned`).
std::unique_ptr<host::PolygonObject> TreeWithCards(int cards, double width, double length, bool turned) {
  std::vector<host::Vector> trunkPoints;
  std::vector<host::Polygon> trunkQuads;
  AppendTube({{{0, 0, 0}, 20}, {{0, 500, 0}, 10}}, trunkPoints, trunkQuads);
  auto trunk = Mesh(trunkPoints, trunkQuads, "Trunk");
  std::vector<host::Vector> points;
  std::vector<host::Polygon> quads;
  for (int i = 0; i < cards; ++i) {
    const auto first = static_cast<std::int32_t>(points.size());
    const double x = 50.0 * i;
    for (const auto& [dx, dz] : {std::pair{0.0, 0.0}, {width, 0.0}, {width, length}, {0.0, length}}) {
      points.emplace_back(x + dx, 450.0, dz);
    }
    quads.push_back({first, first + 1, first + 2, first + 3});
  }
  auto leaves = Mesh(points, quads, "Leaves");
  auto uvw = host::UVWTag::Alloc(cards);
  const host::UVWPolygon straight{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const host::UVWPolygon across{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  for (int i = 0; i < cards; ++i) uvw->Set(i, turned ? across : straight);
  leaves->InsertTag(std::move(uvw));
  trunk->InsertUnderLast(std::move(leaves));
  return trunk;
}

TEST(TreeShapeMeasures, ImageStretchIsTheCardsWidthPerUOverItsLengthPerV) {
  struct Case {
    double width;
    double length;
    bool turned;
    double stretch;
  };
  for (const Case& c : {Case{20, 20, false, 1.0}, Case{10, 20, false, 0.5}, Case{10, 20, true, 2.0}, Case{30, 10, false, 3.0}}) {
    EXPECT_NEAR(MeasureTree(*TreeWithCards(3, c.width, c.length, c.turned)).imageStretch, c.stretch, 1e-9)
        << c.width << " x " << c.length << (c.turned ? " turned" : "");
  }
}

// A 5 m trunk standing at `foot` with cards of side 20 at each of `cardHeights`.
std::unique_ptr<host::PolygonObject> TreeWithCardsAt(double foot, const std::vector<double>& cardHeights) {
  auto trunk = TrunkMesh({{{0, foot, 0}, 20}, {{0, foot + 500, 0}, 10}});
  std::vector<host::Vector> cardPoints;
  std::vector<host::Polygon> cardQuads;
  for (double height : cardHeights) AppendCard(30.0, height, 20.0, cardPoints, cardQuads);
  trunk->InsertUnderLast(Mesh(cardPoints, cardQuads, "Leaves"));
  return trunk;
}

TEST(TreeShapeMeasures, WhatLiesBelowTheTrunksFootIsItsDepthAndArea) {
  // The square tube's four sides: trapezoids from a side of 20 sqrt 2 to one of 10 sqrt 2, their height
  // the slant between the two sides' middles.
  const double trunkArea = kSides * 0.5 * (20.0 + 10.0) * std::numbers::sqrt2 * std::hypot(500.0, 10.0 / std::numbers::sqrt2);
  struct Case {
    double foot;
    std::vector<double> cards;
    double depth;
    double areaBelow;
  };
  const Case cases[] = {
      {0, {100, 450}, 0, 0},          // all above the ground
      {0, {0, 450}, 0, 0},            // a card resting on the ground
      {0, {-30, -10, 450}, 30, 800},  // two cards under it, the deeper one sets the depth
      {200, {150, 450}, 50, 400},     // a trunk standing higher: depth from its own foot
  };
  for (const Case& c : cases) {
    const TreeShape shape = MeasureTree(*TreeWithCardsAt(c.foot, c.cards));
    EXPECT_NEAR(shape.foot, c.foot, 1e-9);
    EXPECT_NEAR(shape.depthBelowFoot, c.depth, 1e-9) << c.foot;
    EXPECT_NEAR(shape.areaBelowFoot, c.areaBelow, 1e-9) << c.foot;
    EXPECT_NEAR(shape.surfaceArea, 400.0 * static_cast<double>(c.cards.size()) + trunkArea, 1e-6 * trunkArea);
  }
}

TEST(TreeShapeMeasures, HighFoliageIsTheCardAreaInTheTopOfTheHeight) {
  // The tree spans 0 to 500, so its top 40% starts at 300; a card is counted by its centre.
  const TreeShape shape = MeasureTree(*TreeWithCardsAt(0, {100, 299, 301, 450, 480}));
  EXPECT_NEAR(shape.cardAreaHigh, 3 * 400.0, 1e-9);
  EXPECT_NEAR(shape.cardArea, 5 * 400.0, 1e-9);
}

TEST(TreeShapeMeasures, CardsWithoutTextureCoordinatesHaveNoImageStretch) {
  EXPECT_EQ(MeasureTree(*SmallTree()).imageStretch, 0.0);
}

}  // namespace
}  // namespace sylvanset1::testing
