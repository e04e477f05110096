// The shrub pack's bushes, pressed in the pack's dialog, measured from the geometry they build: each
// its own plant, the flowering bushes dense and rounded with flowers all over the crown, the herbaceous
// plants clumps with their flowers held up, the grasses plumed clumps; and the forms a few species are
// known by.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/evaluation.h"
#include "host/objects.h"
#include "host/selection_tag.h"
#include "host/uvw_tag.h"
#include "pack_template/pack_dialog_fixture.h"
#include "shrub_pack_ids.h"
#include "shrub_preset_table.h"

namespace sylvanset2 {
namespace {

const std::int32_t kPresetCount = kPackPresetCount;
constexpr std::int32_t kFirstButton = 20000;  // + preset number
// A leaf may rest on the ground; nothing reaches further below the foot of the stems than this (cm).
constexpr double kDeepestBelowFoot = 5.0;

enum class Habit { kBush, kClump, kGrass };

// The habit each preset grows, by its plant's file.
struct PresetHabit {
  std::string_view file;
  Habit habit;
};
using enum Habit;
constexpr PresetHabit kHabits[] = {
    {"01-Baccharis", kBush},     {"02-Allamanda", kBush},   {"03-Bauhinia", kBush},     {"04-Brunfelsia", kBush},
    {"05-Schotti", kBush},       {"06-Weigela", kBush},     {"07-SpiderBush", kBush},   {"08-Cassie", kBush},
    {"09-Ornithogalum", kClump}, {"10-Pennisetum", kGrass}, {"11-Hydrangea", kBush},    {"12-Peonies", kBush},
    {"13-Salvia", kClump},       {"14-Oleander", kBush},    {"15-Tulip", kClump},       {"16-Phlox", kClump},
    {"17-Rhododendron", kBush},  {"18-Selloana", kGrass},   {"19-Tagetes", kClump},     {"20-Aloe", kClump},
    {"21-Pisacan", kClump},      {"22-Archillea", kClump},  {"23-Delphinium", kClump},  {"24-Decora", kBush},
    {"25-Campanula", kClump},    {"26-Alyssum", kClump},    {"27-Feinlaubige", kBush},  {"28-Bellflower", kClump},
    {"29-Roses", kBush},         {"30-Chamomile", kClump},  {"31-Hydrangea", kBush},    {"32-Allium", kClump},
    {"33-Lapinus", kClump},      {"34-Thimble", kClump},    {"35-Dietes", kClump},      {"36-Alpine", kBush},
    {"37-Echinacea", kClump},    {"38-Cenizo", kBush},      {"39-Rosales", kBush},      {"40-Lily", kClump},
    {"41-Harebell", kClump},     {"42-Sakura", kBush},      {"43-Rosalita", kBush},     {"44-Buddleia", kBush},
    {"45-Gardenia", kBush},      {"46-Montbretia", kClump}, {"47-Leucophyllum", kBush}, {"48-Lavandula", kBush},
    {"49-Muhlenbergia", kGrass}, {"50-Lilium", kClump},     {"51-Lavender", kBush},
};

// The habit of the preset whose file is `file`, or nothing.
std::optional<Habit> HabitOf(std::string_view file) {
  for (const PresetHabit& h : kHabits) {
    if (h.file == file) return h.habit;
  }
  return std::nullopt;
}

// The parts that are flowers, and the parts that clothe the plant (leaves, blades and flowers).
bool IsFlower(const std::string& selection) {
  return selection == "petal" || selection == "branchPetal" || selection == "stigma" ||
         selection == "branchStigma" || selection == "filament" || selection == "branchFilament" || selection == "sepal";
}
bool IsCloth(const std::string& selection) {
  return IsFlower(selection) || selection == "leaf" || selection == "branchLeaf" || selection == "blade" ||
         selection == "grass1";
}

struct PolygonSample {
  host::Vector centre;
  double area;
  double upness;  // |y| of the unit normal: 1 for a polygon lying flat, 0 for one standing upright
  double rise = 0.0;  // y of the unit direction its texture's v runs in: a petal's from its tip to its base
};

// What the bush is made of, in world units (cm): its box, and its polygons by part.
// The box that a part's texture coordinates cover; the image repeats, so only its place within one
// repeat counts (Wrapped).
struct UvBox {
  double low[2] = {1e30, 1e30};
  double high[2] = {-1e30, -1e30};

  UvBox Wrapped() const {
    UvBox box = *this;
    for (int axis = 0; axis < 2; ++axis) {
      const double shift = std::floor(0.5 * (low[axis] + high[axis]));
      box.low[axis] -= shift;
      box.high[axis] -= shift;
    }
    return box;
  }
};

struct Triangle {
  host::Vector a, b, c;
};

struct BushShape {
  double foot = 0.0;  // the height of the foot of the stems: where the generator stands
  host::Vector low{1e30, 1e30, 1e30};
  host::Vector high{-1e30, -1e30, -1e30};
  std::map<std::string, std::vector<PolygonSample>> parts;
  std::map<std::string, UvBox> uvs;
  std::vector<Triangle> triangles;  // every polygon of the bush, quads split in two

  double Height() const { return high.y - low.y; }
  double Width() const { return std::max(high.x - low.x, high.z - low.z); }
  std::int64_t Polygons() const {
    std::int64_t n = 0;
    for (const auto& [name, polygons] : parts) n += static_cast<std::int64_t>(polygons.size());
    return n;
  }
  // Summed one-sided area of the parts `which` picks.
  template <class Pick>
  double Area(Pick which) const {
    double sum = 0.0;
    for (const auto& [name, polygons] : parts) {
      if (!which(name)) continue;
      for (const PolygonSample& p : polygons) sum += p.area;
    }
    return sum;
  }
};

double PolygonArea(const host::Vector& a, const host::Vector& b, const host::Vector& c, const host::Vector& d, bool triangle) {
  const double first = 0.5 * host::Length(host::Cross(b - a, c - a));
  return triangle ? first : first + 0.5 * host::Length(host::Cross(c - a, d - a));
}

void AddShape(const host::BaseObject& object, const host::Matrix& parent, BushShape& r_shape) {
  const host::Matrix world = parent * object.GetMl();
  if (object.GetType() == host::HOST_POLYGON_OBJECT) {
    const auto& mesh = static_cast<const host::PolygonObject&>(object);
    const host::PointList& points = mesh.Points();
    for (const host::Vector& local : points) {
      const host::Vector p = world * local;
      r_shape.low = {std::min(r_shape.low.x, p.x), std::min(r_shape.low.y, p.y), std::min(r_shape.low.z, p.z)};
      r_shape.high = {std::max(r_shape.high.x, p.x), std::max(r_shape.high.y, p.y), std::max(r_shape.high.z, p.z)};
    }
    std::vector<std::string> owner(static_cast<std::size_t>(mesh.GetPolygonCount()), "other");
    for (const auto& tag : object.Tags()) {
      if (tag->GetType() != host::HOST_POLYGON_SELECTION_TAG) continue;
      for (std::int32_t i : static_cast<const host::SelectionTag&>(*tag).Selected()) {
        if (i >= 0 && i < mesh.GetPolygonCount()) owner[static_cast<std::size_t>(i)] = tag->GetName();
      }
    }
    const host::UVWTag* uvw = nullptr;
    for (const auto& tag : object.Tags()) {
      if (tag->GetType() == host::HOST_UVW_TAG) uvw = static_cast<const host::UVWTag*>(tag.get());
    }
    const host::Polygon* polygons = mesh.GetPolygonR();
    for (std::int32_t i = 0; i < mesh.GetPolygonCount(); ++i) {
      double rise = 0.0;
      if (uvw != nullptr) {
        UvBox& box = r_shape.uvs[owner[static_cast<std::size_t>(i)]];
        const host::UVWPolygon uv = uvw->Get(i);
        for (const host::Vector& corner : {uv.a, uv.b, uv.c, uv.d}) {
          box.low[0] = std::min(box.low[0], corner.x);
          box.low[1] = std::min(box.low[1], corner.y);
          box.high[0] = std::max(box.high[0], corner.x);
          box.high[1] = std::max(box.high[1], corner.y);
        }
      }
      const host::Polygon& q = polygons[i];
      const host::Vector a = world * points[q.a];
      const host::Vector b = world * points[q.b];
      const host::Vector c = world * points[q.c];
      const host::Vector d = world * points[q.d];
      const host::Vector centre = q.IsTriangle() ? (a + b + c) * (1.0 / 3.0) : (a + b + c + d) * 0.25;
      const host::Vector normal = q.IsTriangle() ? host::Cross(b - a, c - a) : host::Cross(c - a, d - b);
      const double length = host::Length(normal);
      const double upness = length > 0.0 ? std::abs(normal.y) / length : 0.0;
      if (uvw != nullptr) {
        // The direction v runs in: the edges from a, to b and to the last corner, solved for their texture
        // offsets.
        const host::UVWPolygon uv = uvw->Get(i);
        const host::Vector e1 = b - a;
        const host::Vector e2 = (q.IsTriangle() ? c : d) - a;
        const host::Vector t1 = uv.b - uv.a;
        const host::Vector t2 = (q.IsTriangle() ? uv.c : uv.d) - uv.a;
        const double det = t1.x * t2.y - t2.x * t1.y;
        if (std::abs(det) > 1e-12) {
          const host::Vector along = (e2 * t1.x - e1 * t2.x) * (1.0 / det);
          const double alongLength = host::Length(along);
          if (alongLength > 0.0) rise = along.y / alongLength;
        }
      }
      r_shape.parts[owner[static_cast<std::size_t>(i)]].push_back(
          {centre, PolygonArea(a, b, c, d, q.IsTriangle()), upness, rise});
      r_shape.triangles.push_back({a, b, c});
      if (!q.IsTriangle()) r_shape.triangles.push_back({a, c, d});
    }
  }
  for (const auto& child : object.Children()) AddShape(*child, world, r_shape);
}

// How much of its side view the bush fills: the share of the cells of its box, seen along each level axis
// in turn, that its polygons cover, the mean of the two views. A clump of bare stalks with a few small
// flowers fills little of it; a full clump of leaves and flowers most.
constexpr int kSideCells = 96;

double SideFillAlong(const BushShape& shape, bool alongX) {
  const double left = alongX ? shape.low.z : shape.low.x;
  const double width = alongX ? shape.high.z - shape.low.z : shape.high.x - shape.low.x;
  const double height = shape.Height();
  if (width <= 0.0 || height <= 0.0) return 0.0;
  std::vector<bool> covered(static_cast<std::size_t>(kSideCells) * kSideCells, false);
  const auto across = [&](const host::Vector& p) { return ((alongX ? p.z : p.x) - left) / width * kSideCells; };
  const auto up = [&](const host::Vector& p) { return (p.y - shape.low.y) / height * kSideCells; };
  for (const Triangle& t : shape.triangles) {
    const double ax = across(t.a), ay = up(t.a), bx = across(t.b), by = up(t.b), cx = across(t.c), cy = up(t.c);
    const double det = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({ax, bx, cx}))));
    const int x1 = std::min(kSideCells - 1, static_cast<int>(std::floor(std::max({ax, bx, cx}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({ay, by, cy}))));
    const int y1 = std::min(kSideCells - 1, static_cast<int>(std::floor(std::max({ay, by, cy}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        std::vector<bool>::reference cell = covered[static_cast<std::size_t>(y) * kSideCells + x];
        if (cell) continue;
        const double px = x + 0.5, py = y + 0.5;
        // A triangle seen edge-on covers the cells its edges pass through.
        if (std::abs(det) < 1e-9) {
          cell = x0 == x1 || y0 == y1;
          continue;
        }
        const double wb = ((px - ax) * (cy - ay) - (cx - ax) * (py - ay)) / det;
        const double wc = ((bx - ax) * (py - ay) - (px - ax) * (by - ay)) / det;
        if (wb >= 0.0 && wc >= 0.0 && wb + wc <= 1.0) cell = true;
      }
    }
  }
  return static_cast<double>(std::count(covered.begin(), covered.end(), true)) / static_cast<double>(covered.size());
}

double SideFill(const BushShape& shape) { return 0.5 * (SideFillAlong(shape, true) + SideFillAlong(shape, false)); }

// How far the plant reaches below the foot of its stems, and the share of its area that lies below it.
double DepthBelowFoot(const BushShape& shape) { return std::max(0.0, shape.foot - shape.low.y); }
double ShareBelowFoot(const BushShape& shape) {
  const double all = shape.Area([](const std::string&) { return true; });
  double below = 0.0;
  for (const auto& [name, polygons] : shape.parts) {
    for (const PolygonSample& p : polygons) {
      if (p.centre.y < shape.foot) below += p.area;
    }
  }
  return all > 0.0 ? below / all : 0.0;
}

// The part that reaches lowest.
std::string LowestPart(const BushShape& shape) {
  std::string lowest;
  double y = 1e30;
  for (const auto& [name, polygons] : shape.parts) {
    for (const PolygonSample& p : polygons) {
      if (p.centre.y < y) {
        y = p.centre.y;
        lowest = name;
      }
    }
  }
  return lowest;
}

// Of eight sectors round the plant's upright axis, how many hold a flower in the upper part of the plant
// (above `fromHeight` of its height).
int FlowerSectors(const BushShape& shape, double fromHeight) {
  const double cx = 0.5 * (shape.low.x + shape.high.x);
  const double cz = 0.5 * (shape.low.z + shape.high.z);
  std::array<bool, 8> held{};
  for (const auto& [name, polygons] : shape.parts) {
    if (!IsFlower(name)) continue;
    for (const PolygonSample& p : polygons) {
      if (p.centre.y < shape.low.y + fromHeight * shape.Height()) continue;
      const double angle = std::atan2(p.centre.z - cz, p.centre.x - cx) + std::numbers::pi;
      held[std::min<std::size_t>(7, static_cast<std::size_t>(angle / (2.0 * std::numbers::pi) * 8.0))] = true;
    }
  }
  return static_cast<int>(std::count(held.begin(), held.end(), true));
}

// The highest flower, as a share of the plant's height.
double TopFlower(const BushShape& shape) {
  double top = shape.low.y;
  for (const auto& [name, polygons] : shape.parts) {
    if (!IsFlower(name)) continue;
    for (const PolygonSample& p : polygons) top = std::max(top, p.centre.y);
  }
  return (top - shape.low.y) / shape.Height();
}

// The share of the plume parts (flowers and the stalks' leaves, not blades or stalks) that stand in the
// top third of the plant.
double PlumeShareOnTop(const BushShape& shape) {
  double top = 0.0;
  double all = 0.0;
  for (const auto& [name, polygons] : shape.parts) {
    if (!IsFlower(name) && name != "leaf") continue;
    for (const PolygonSample& p : polygons) {
      all += p.area;
      if (p.centre.y >= shape.low.y + 2.0 / 3.0 * shape.Height()) top += p.area;
    }
  }
  return all > 0.0 ? top / all : 0.0;
}

// The area-weighted share of a part's polygons that lies flat rather than standing upright.
double Flatness(const BushShape& shape, const std::string& part) {
  double flat = 0.0;
  double all = 0.0;
  const auto found = shape.parts.find(part);
  if (found == shape.parts.end()) return 0.0;
  for (const PolygonSample& p : found->second) {
    flat += p.area * p.upness;
    all += p.area;
  }
  return all > 0.0 ? flat / all : 0.0;
}

// The area-weighted share of a part's petals that hang, their tips below their bases (their texture runs
// from tip to base): a nodding bell's, where an upturned cup's or a spiky tuft's point up.
double HangingShare(const BushShape& shape, const std::string& part) {
  double down = 0.0;
  double all = 0.0;
  const auto found = shape.parts.find(part);
  if (found == shape.parts.end()) return 0.0;
  for (const PolygonSample& p : found->second) {
    all += p.area;
    if (p.rise > 0.3) down += p.area;
  }
  return all > 0.0 ? down / all : 0.0;
}

// The height, as a share of the plant's, below which `share` of the area of the parts `which` picks lies.
template <class Pick>
double HeightBelow(const BushShape& shape, Pick which, double share) {
  std::vector<std::pair<double, double>> heights;
  double all = 0.0;
  for (const auto& [name, polygons] : shape.parts) {
    if (!which(name)) continue;
    for (const PolygonSample& p : polygons) {
      heights.emplace_back((p.centre.y - shape.low.y) / shape.Height(), p.area);
      all += p.area;
    }
  }
  std::sort(heights.begin(), heights.end());
  double sum = 0.0;
  for (const auto& [height, area] : heights) {
    sum += area;
    if (sum >= share * all) return height;
  }
  return 1.0;
}

bool IsLeaf(const std::string& selection) { return selection == "leaf" || selection == "branchLeaf"; }
bool IsBlade(const std::string& selection) { return selection == "blade"; }

// The widest horizontal reach of the parts `which` picks, in cm.
template <class Pick>
double WidthOf(const BushShape& shape, Pick which) {
  double low[2] = {1e30, 1e30};
  double high[2] = {-1e30, -1e30};
  for (const auto& [name, polygons] : shape.parts) {
    if (!which(name)) continue;
    for (const PolygonSample& p : polygons) {
      low[0] = std::min(low[0], p.centre.x);
      high[0] = std::max(high[0], p.centre.x);
      low[1] = std::min(low[1], p.centre.z);
      high[1] = std::max(high[1], p.centre.z);
    }
  }
  return std::max({0.0, high[0] - low[0], high[1] - low[1]});
}

// How much a spike's flowers keep to one side of its stalk: for each flower polygon, the level direction
// from the nearest stalk polygon to it, area-weighted and summed per stalk; the length of the sum over
// the weight is 1 when every flower faces one way from its stalk and near 0 when they ring or wind round
// it. The least of the `stalks` stalks, whose polygons follow one another in equal runs.
double LeastOneSidedness(const BushShape& shape, std::size_t stalks) {
  const auto stems = shape.parts.find("stem");
  if (stems == shape.parts.end() || stems->second.size() < stalks) return 0.0;
  const std::vector<PolygonSample>& stalk = stems->second;
  const std::size_t perStalk = stalk.size() / stalks;
  std::vector<double> sumX(stalks, 0.0), sumZ(stalks, 0.0), weight(stalks, 0.0);
  for (const auto& [name, polygons] : shape.parts) {
    if (!IsFlower(name)) continue;
    for (const PolygonSample& p : polygons) {
      std::size_t nearest = 0;
      double best = 1e30;
      for (std::size_t i = 0; i < stalk.size(); ++i) {
        const double d = host::Length(p.centre - stalk[i].centre);
        if (d < best) {
          best = d;
          nearest = i;
        }
      }
      const double dx = p.centre.x - stalk[nearest].centre.x;
      const double dz = p.centre.z - stalk[nearest].centre.z;
      const double level = std::hypot(dx, dz);
      if (level <= 0.0) continue;
      const std::size_t k = std::min(stalks - 1, nearest / perStalk);
      sumX[k] += p.area * dx / level;
      sumZ[k] += p.area * dz / level;
      weight[k] += p.area;
    }
  }
  double least = 1.0;
  for (std::size_t k = 0; k < stalks; ++k) {
    least = std::min(least, weight[k] > 0.0 ? std::hypot(sumX[k], sumZ[k]) / weight[k] : 0.0);
  }
  return least;
}

// The flower heads seen from above: the flowers' polygons dropped by their centres onto a grid of
// kHeadCell cm cells over the ground, a cell marked where they hold kHeadCellArea of it (the florets
// shrunk away to specks on the leaves mark none), and the marked cells joined where they touch side by
// side. The share of the
// marked cells that the largest patch holds, and the number of patches that hold at least a fiftieth of
// them: a sheet of florets is one patch holding them all, heads that stand clear of one another as many.
constexpr double kHeadCell = 2.0;
constexpr double kHeadCellArea = 0.5;

struct HeadsFromAbove {
  int count = 0;
  double largestShare = 0.0;
};

HeadsFromAbove FlowerHeadsFromAbove(const BushShape& shape) {
  const int across = static_cast<int>(std::ceil((shape.high.x - shape.low.x) / kHeadCell)) + 1;
  const int deep = static_cast<int>(std::ceil((shape.high.z - shape.low.z) / kHeadCell)) + 1;
  std::vector<double> area(static_cast<std::size_t>(across) * deep, 0.0);
  for (const auto& [name, polygons] : shape.parts) {
    if (!IsFlower(name)) continue;
    for (const PolygonSample& p : polygons) {
      const int x = static_cast<int>((p.centre.x - shape.low.x) / kHeadCell);
      const int z = static_cast<int>((p.centre.z - shape.low.z) / kHeadCell);
      area[static_cast<std::size_t>(z) * across + x] += p.area;
    }
  }
  std::vector<int> patch(area.size(), -1);  // -1 empty, 0 marked, above 0 the patch it joined
  for (std::size_t cell = 0; cell < area.size(); ++cell) {
    if (area[cell] >= kHeadCellArea) patch[cell] = 0;
  }
  std::vector<int> sizes;
  int marked = 0;
  for (std::size_t start = 0; start < patch.size(); ++start) {
    if (patch[start] != 0) continue;
    const int label = static_cast<int>(sizes.size()) + 1;
    std::vector<std::size_t> open{start};
    patch[start] = label;
    int size = 0;
    while (!open.empty()) {
      const std::size_t cell = open.back();
      open.pop_back();
      ++size;
      const int x = static_cast<int>(cell % across), z = static_cast<int>(cell / across);
      for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        if (x + dx < 0 || x + dx >= across || z + dz < 0 || z + dz >= deep) continue;
        const std::size_t next = static_cast<std::size_t>(z + dz) * across + (x + dx);
        if (patch[next] != 0) continue;
        patch[next] = label;
        open.push_back(next);
      }
    }
    sizes.push_back(size);
    marked += size;
  }
  HeadsFromAbove heads;
  if (marked == 0) return heads;
  for (int size : sizes) {
    if (size * 50 >= marked) ++heads.count;
    heads.largestShare = std::max(heads.largestShare, static_cast<double>(size) / marked);
  }
  return heads;
}

class ShrubPackHabits : public sylvanset::testing::PackDialogFixture<ID_SHRUB_PACK_COMMAND> {
 protected:
  // Presses the preset and measures what it built; false when it built nothing.
  bool Measure(std::int32_t preset, BushShape& r_shape) {
    host::BaseObject* bush = PressButton(kFirstButton + preset);
    EXPECT_NE(bush, nullptr) << preset;
    if (bush == nullptr) return false;
    EXPECT_TRUE(host::EvaluateDocument(*document_));
    r_shape.foot = bush->GetMg().offset.y;
    if (const host::BaseObject* cache = bush->GetCache()) AddShape(*cache, bush->GetMg(), r_shape);
    document_->RemoveObject(bush);
    return true;
  }

  // Presses each preset in turn and measures what it built.
  std::vector<BushShape> MeasureAll() {
    std::vector<BushShape> shapes;
    for (std::int32_t preset = 1; preset <= kPresetCount; ++preset) {
      if (!Measure(preset, shapes.emplace_back())) {
        shapes.pop_back();
        return shapes;
      }
    }
    return shapes;
  }
};

std::string Name(std::int32_t preset) { return std::string(ShrubPresetLabel(preset - 1)); }

// Two bushes are one plant when they are made of the same number of polygons in every part: the same
// stems, shoots, leaves and flowers, at most reseeded or scaled.
bool SamePlant(const BushShape& a, const BushShape& b) {
  if (a.parts.size() != b.parts.size()) return false;
  for (const auto& [name, polygons] : a.parts) {
    const auto other = b.parts.find(name);
    if (other == b.parts.end() || other->second.size() != polygons.size()) return false;
  }
  return true;
}

TEST(ShrubPackHabitTable, EachNamesAPresetOnce) {
  std::set<std::string_view> files;
  for (const PresetHabit& h : kHabits) {
    EXPECT_TRUE(files.insert(h.file).second) << h.file;
    bool isPreset = false;
    for (std::int32_t preset = 1; preset <= kPresetCount; ++preset) {
      isPreset = isPreset || FindShrubPresetByButton(kFirstButton + preset)->file == h.file;
    }
    EXPECT_TRUE(isPreset) << h.file << " is no preset";
  }
}

TEST_F(ShrubPackHabits, EachBushGrowsItsHabit) {
  const std::vector<BushShape> shapes = MeasureAll();
  ASSERT_EQ(shapes.size(), static_cast<std::size_t>(kPresetCount));
  std::ostringstream table;
  table << "preset               height  width  cover   fill  below  depth  lowest part\n";
  for (std::int32_t preset = 1; preset <= kPresetCount; ++preset) {
    const BushShape& shape = shapes[static_cast<std::size_t>(preset - 1)];
    const std::optional<Habit> habitGiven = HabitOf(FindShrubPresetByButton(kFirstButton + preset)->file);
    ASSERT_TRUE(habitGiven) << Name(preset) << " has no habit here";
    const Habit habit = *habitGiven;
    const double height = shape.Height();
    const double width = shape.Width();
    const double disc = std::numbers::pi * 0.25 * width * width;
    const double cloth = shape.Area(IsCloth) / disc;
    const double depth = DepthBelowFoot(shape);
    table << std::left << std::setw(20) << Name(preset) << std::right << std::fixed << std::setprecision(0)
          << std::setw(7) << height << std::setw(7) << width << std::setprecision(2) << std::setw(7) << cloth
          << std::setw(7) << SideFill(shape) << std::setw(7) << ShareBelowFoot(shape) << std::setprecision(1) << std::setw(7) << depth << "  "
          << LowestPart(shape) << "\n";
    ASSERT_GT(height, 0.0) << Name(preset);
    EXPECT_LE(depth, kDeepestBelowFoot) << Name(preset) << ": nothing pierces the ground";
    switch (habit) {
      case Habit::kBush:
        EXPECT_GE(width, 0.6 * height) << Name(preset) << ": a bush is rounded";
        EXPECT_GE(cloth, 1.0) << Name(preset) << ": a bush is dense";
        EXPECT_GE(FlowerSectors(shape, 0.5), 7) << Name(preset) << ": flowers all over the crown";
        break;
      case Habit::kClump:
        EXPECT_GE(width, 0.25 * height) << Name(preset) << ": a clump, not a single stem";
        EXPECT_GE(cloth, 0.5) << Name(preset) << ": a full clump";
        EXPECT_GE(TopFlower(shape), 0.75) << Name(preset) << ": flowers held up";
        EXPECT_GE(FlowerSectors(shape, 0.4), 4) << Name(preset) << ": flowers all round the clump";
        break;
      case Habit::kGrass:
        EXPECT_GE(width, 0.4 * height) << Name(preset) << ": a fountain of a clump";
        EXPECT_GE(cloth, 0.5) << Name(preset) << ": a full clump";
        EXPECT_GE(PlumeShareOnTop(shape), 0.5) << Name(preset) << ": plumes over the clump";
        break;
    }
  }
  std::cout << table.str();
  for (std::size_t a = 0; a < shapes.size(); ++a) {
    for (std::size_t b = a + 1; b < shapes.size(); ++b) {
      EXPECT_FALSE(SamePlant(shapes[a], shapes[b])) << Name(static_cast<std::int32_t>(a + 1)) << " and "
                                                    << Name(static_cast<std::int32_t>(b + 1)) << " are one plant";
    }
  }
}

// Tulip petals stand round the stem's top as a cup; laid out flat they would face the sky as a disc.
TEST_F(ShrubPackHabits, TulipsOpenUprightCups) {
  BushShape tulip;
  ASSERT_TRUE(Measure(15, tulip));
  EXPECT_LT(Flatness(tulip, "petal"), 0.5);
}

// Lavender's flowers stand in spikes above a mound of leaves: half the flowers above nearly all the
// leaves, where leaves along the spikes would hide them in a green ball.
TEST_F(ShrubPackHabits, LavendersRaiseTheirSpikesOverAMoundOfLeaves) {
  for (std::int32_t preset : {48, 51}) {
    BushShape lavender;
    ASSERT_TRUE(Measure(preset, lavender));
    EXPECT_GT(HeightBelow(lavender, IsFlower, 0.5), HeightBelow(lavender, IsLeaf, 0.9)) << Name(preset);
  }
}

// The aloe's spikes rise upright and side by side from the middle of its rosette: all its flowers keep
// within a column narrower than the rosette of blades, where stalks leaning apart in an X would carry
// them out past it.
TEST_F(ShrubPackHabits, AloeRaisesUprightSpikesOverItsRosette) {
  BushShape aloe;
  ASSERT_TRUE(Measure(20, aloe));
  const double flowers = WidthOf(aloe, IsFlower);
  const double rosette = WidthOf(aloe, IsBlade);
  EXPECT_GT(flowers, 0.0);
  EXPECT_LT(flowers, 0.6 * rosette);
  EXPECT_LT(flowers, 0.2 * aloe.Height());
  EXPECT_GT(HeightBelow(aloe, IsFlower, 0.1), HeightBelow(aloe, IsBlade, 0.9)) << "the spikes rise above the rosette";
}

// The foxglove: its six stalks each hang their bells from one side, not wound round the stalk, and its
// leaves make a low rosette of broad leaves spread nearly flat at their foot, not a tuft standing up.
TEST_F(ShrubPackHabits, FoxgloveHangsItsBellsFromOneSideOverALowRosette) {
  constexpr std::size_t kStalks = 6;
  BushShape foxglove;
  ASSERT_TRUE(Measure(34, foxglove));
  EXPECT_GT(LeastOneSidedness(foxglove, kStalks), 0.6);
  EXPECT_LT(HeightBelow(foxglove, IsLeaf, 1.0), 0.15);
  EXPECT_GT(Flatness(foxglove, "leaf"), 0.6);
}

// The bellflowers hang their bells along the upper part of their stems: the flowers spread over a good
// part of the plant's height instead of sitting in a tuft at each stalk's tip, and most of their petals
// hang from their bases, as a nodding bell's do, where the tufts' pointed up.
TEST_F(ShrubPackHabits, BellflowersHangBellsAlongTheirStems) {
  for (std::int32_t preset : {25, 28}) {
    BushShape bellflower;
    ASSERT_TRUE(Measure(preset, bellflower));
    const double spread = HeightBelow(bellflower, IsFlower, 0.9) - HeightBelow(bellflower, IsFlower, 0.1);
    EXPECT_GE(spread, 0.25) << Name(preset);
    EXPECT_GE(HangingShare(bellflower, "branchPetal"), 0.5) << Name(preset);
  }
}

// The rhododendron is a dense mound of large leaves under its trusses: its side view well filled, and the
// leaves near the flowers' area, where single blooms on thin stems showed a third of it.
TEST_F(ShrubPackHabits, RhododendronHoldsItsTrussesOverADenseMoundOfLeaves) {
  BushShape rhododendron;
  ASSERT_TRUE(Measure(17, rhododendron));
  EXPECT_GE(SideFill(rhododendron), 0.55);
  EXPECT_GE(rhododendron.Area(IsLeaf), 0.7 * rhododendron.Area(IsFlower));
}

// Salvia's flowers stand in whorls along the top third of its upright stems (of uneven lengths): nine in
// ten of them in the upper half or so of the plant, spread down the spikes rather than at the shoots'
// tips, and its stems upright, the clump no wider than tall.
TEST_F(ShrubPackHabits, SalviaCarriesWhorlsOfFlowersAlongTheTopOfItsStems) {
  BushShape salvia;
  ASSERT_TRUE(Measure(13, salvia));
  const double lowest = HeightBelow(salvia, IsFlower, 0.1);
  const double spread = HeightBelow(salvia, IsFlower, 0.9) - lowest;
  EXPECT_GE(lowest, 0.45);
  EXPECT_GE(spread, 0.2);
  EXPECT_LE(salvia.Width(), salvia.Height());
}

// Pink muhly is a cloud of tiny flowers over a mound of fine blades: the flower tufts fill its side view,
// where separate plumes on leafy stalks left it mostly empty, and the blades stay below the cloud.
TEST_F(ShrubPackHabits, PinkMuhlyHoldsADiffuseCloudOverFineGrass) {
  BushShape muhly;
  ASSERT_TRUE(Measure(49, muhly));
  EXPECT_GE(SideFill(muhly), 0.4);
  EXPECT_LT(HeightBelow(muhly, IsBlade, 0.9), HeightBelow(muhly, IsLeaf, 0.5));
}

// Plants that stood as thin stalks with a few small flowers fill their side view as full clumps, each held
// to its own figure: cassie with its feathery leaves round the puffballs, the fountain grass's fat plumes,
// the tulips' broad leaves under their cups, phlox's big domes, the lupin's fat spikes over its leaves;
// yarrow's flat heads over the ring of feathery shoots that are its leaves.
struct SideFillFigure {
  std::string_view file;
  double leastFill;
  const char* why;
};

constexpr SideFillFigure kSideFillFigures[] = {
    {"08-Cassie", 0.35, "puffballs among feathery leaves"},
    {"10-Pennisetum", 0.35, "fat plumes over a fountain of blades"},
    {"15-Tulip", 0.35, "broad leaves rising under the cups"},
    {"16-Phlox", 0.35, "big domed heads on leafy stems"},
    {"22-Archillea", 0.5, "flat heads over a ring of ferny leaves"},
    {"33-Lapinus", 0.4, "fat spikes over hand-shaped leaves"},
};

// The preset number of the preset whose file is `file`, or 0.
std::int32_t PresetOfFile(std::string_view file) {
  for (std::int32_t preset = 1; preset <= kPresetCount; ++preset) {
    if (FindShrubPresetByButton(kFirstButton + preset)->file == file) return preset;
  }
  return 0;
}

TEST_F(ShrubPackHabits, ThinClumpsFillTheirSideView) {
  for (const SideFillFigure& figure : kSideFillFigures) {
    const std::int32_t preset = PresetOfFile(figure.file);
    ASSERT_NE(preset, 0) << figure.file << " is no preset";
    BushShape clump;
    ASSERT_TRUE(Measure(preset, clump));
    EXPECT_GE(SideFill(clump), figure.leastFill) << figure.file << ": " << figure.why;
  }
}

// Yarrow's florets face the sky in flat heads: nearly all their area lies flat, where heads on shoots
// rising at all angles turn them every way.
TEST_F(ShrubPackHabits, YarrowHoldsItsFloretsInFlatHeads) {
  BushShape yarrow;
  ASSERT_TRUE(Measure(22, yarrow));
  EXPECT_GT(Flatness(yarrow, "branchPetal"), 0.8);
}

// From above, yarrow shows its flat heads one by one, each on its own stalk, where heads on long shoots
// that reach out over one another merge into one sheet of florets.
TEST_F(ShrubPackHabits, YarrowsHeadsStandApartFromAbove) {
  BushShape yarrow;
  ASSERT_TRUE(Measure(22, yarrow));
  const HeadsFromAbove heads = FlowerHeadsFromAbove(yarrow);
  EXPECT_GE(heads.count, 8);
  EXPECT_LE(heads.largestShare, 0.35);
}

// Yarrow's leaves are finely cut sprays of its green stalk image (the pack gives it no leaf image): the
// outer stalks lean out low and fork into fine feathery shoots, their florets shrunk away, so that most of
// the shoots' area lies low in a ring below the heads and there is more of it than of the florets, where
// bare stalks carried nothing below the heads.
TEST_F(ShrubPackHabits, YarrowRingsItsHeadsWithFernyLeaves) {
  const auto isShoot = [](const std::string& selection) { return selection == "branch"; };
  BushShape yarrow;
  ASSERT_TRUE(Measure(22, yarrow));
  EXPECT_LT(HeightBelow(yarrow, isShoot, 0.5), HeightBelow(yarrow, IsFlower, 0.1));
  EXPECT_GT(yarrow.Area(isShoot), yarrow.Area(IsFlower));
}

// Gardenia is a dense evergreen of broad glossy leaves among its white flowers: the leaves' area at least
// the flowers', where a few narrow leaves showed a white-flowered tangle of twigs.
TEST_F(ShrubPackHabits, GardeniaHoldsItsFlowersAmongBroadLeaves) {
  BushShape gardenia;
  ASSERT_TRUE(Measure(45, gardenia));
  EXPECT_GE(gardenia.Area(IsLeaf), gardenia.Area(IsFlower));
}

// The harebell nods its bells from the top of thin upright stems: most of its petals hang from their bases,
// where bells on sprawling stems faced the sky, and the clump stands nearly as tall as the stems lean out.
TEST_F(ShrubPackHabits, HarebellNodsItsBellsOnUprightStems) {
  BushShape harebell;
  ASSERT_TRUE(Measure(41, harebell));
  EXPECT_GE(HangingShare(harebell, "branchPetal"), 0.6);
  EXPECT_LE(harebell.Width(), 1.8 * harebell.Height());
}

// The tulip's few broad leaves rise from its foot nearly upright, where a crumpled tuft spread them flat.
TEST_F(ShrubPackHabits, TulipsRaiseUprightLeaves) {
  BushShape tulip;
  ASSERT_TRUE(Measure(15, tulip));
  EXPECT_LT(Flatness(tulip, "leaf"), 0.3);
}

// Plants that share a petal image whose flowers differ each take a quadrant of it with their petals'
// texture coordinates, one no other of them takes: Allamanda, Weigela and the aloe ("petal-27"), the
// pampas grass, Schotia and the neat rounded shrub ("petal-157"), Hydrangea, the alpine shrublet and
// Buddleia ("petal-32"), the peonies and the tulip ("petal-21", the tulip's on its stem petals), the roses
// and Brunfelsia ("petal-39"), Tagetes, the spider bush and Delphinium ("petal-1"), the harebell and
// cassie ("petal-18").
TEST_F(ShrubPackHabits, PlantsSharingAPetalImageEachTakeTheirOwnQuadrant) {
  struct Sharer {
    std::int32_t preset;
    const char* part;
  };
  const std::vector<std::vector<Sharer>> sharers = {
      {{2, "branchPetal"}, {6, "branchPetal"}, {20, "branchPetal"}},
      {{18, "branchPetal"}, {5, "branchPetal"}, {24, "branchPetal"}},
      {{11, "branchPetal"}, {36, "branchPetal"}, {44, "branchPetal"}},
      {{12, "branchPetal"}, {15, "petal"}},
      {{29, "petal"}, {4, "branchPetal"}},
      {{19, "branchPetal"}, {7, "branchPetal"}, {23, "branchPetal"}},
      {{41, "branchPetal"}, {8, "branchPetal"}},
  };
  for (const std::vector<Sharer>& group : sharers) {
    std::vector<std::pair<int, int>> quadrants;
    for (const auto& [preset, part] : group) {
      BushShape shape;
      ASSERT_TRUE(Measure(preset, shape));
      const auto found = shape.uvs.find(part);
      ASSERT_NE(found, shape.uvs.end()) << Name(preset);
      const UvBox box = found->second.Wrapped();
      const bool right = box.low[0] >= 0.5 - 1e-6;
      const bool upper = box.low[1] >= 0.5 - 1e-6;
      EXPECT_TRUE(right || box.high[0] <= 0.5 + 1e-6)
          << Name(preset) << ": across " << box.low[0] << " to " << box.high[0];
      EXPECT_TRUE(upper || box.high[1] <= 0.5 + 1e-6)
          << Name(preset) << ": along " << box.low[1] << " to " << box.high[1];
      const std::pair<int, int> quadrant{right ? 1 : 0, upper ? 1 : 0};
      EXPECT_EQ(std::count(quadrants.begin(), quadrants.end(), quadrant), 0) << Name(preset) << " shares a quadrant";
      quadrants.push_back(quadrant);
    }
  }
}

}  // namespace
}  // namespace sylvanset2
