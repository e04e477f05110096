// End to end through the real function table: InstallShapeworks fills every entry, and the client side
// (the functions the generators call) reaches the operations. Also through the built shapeworks module,
// loaded the way the host program loads it.
#include <cstring>
#include <functional>
#include <thread>

#include "host/allocator.h"
#include "host/modules.h"
#include "host/objects.h"
#include "ops_fixture.h"
#include "shapeworks_batch_lib.h"

namespace shapeworks::ops_test {
namespace {

// The 35 entries of the record, read as raw 8-byte slots at offsets 8 .. 280.
std::vector<std::int32_t> NullEntryOffsets(const ShapeworksLib& table) {
  std::vector<std::int32_t> nulls;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&table);
  // The first 8 bytes are no entry and are skipped. With 35 entries the last offset is 8 + 34 * 8
  // = 280, and the bound keeps that 8-byte read inside the record.
  for (std::int32_t offset = 8; offset + 8 <= SHAPEWORKS_LIB_SIZE; offset += 8) {
    void* entry = nullptr;
    // Copying the bytes avoids reading a function pointer through a pointer of another type.
    std::memcpy(&entry, bytes + offset, sizeof entry);
    if (entry == nullptr) nulls.push_back(offset);
  }
  return nulls;
}

void ExpectSameVectors(const VectorArray& a, const VectorArray& b) {
  // The loop indexes both arrays up to a's count, so unequal counts must stop here. The assertion
  // leaves this helper alone; the caller carries on with its next check.
  ASSERT_EQ(a.Count(), b.Count());
  for (std::int64_t i = 0; i < a.Count(); ++i) EXPECT_VEC_EQ(a[i], b[i]);
}

// Calls every client function and compares with the operation called directly.
void ExpectClientReachesEveryOperation() {
  const VectorArray path = Points({{0, 0, 0}, {0.5, 4, 0.2}, {1, 9, 1}, {1, 12, 3}});
  const FloatArray profile{1.0, 0.8, 0.5, 0.3};
  const VectorArray shape = Points({{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0.5, 0.5, 0}});
  Matrix frame;
  frame.offset = {0.5, 0, 0};

  EXPECT_FALSE(shapeworks::IsNot42(42, "x"));
  EXPECT_TRUE(shapeworks::IsNot42(7, "x"));
  EXPECT_EQ(shapeworks::MaxInt(IntArray{3, 9, -2}), 9);
  // A weight beyond 1 extrapolates: 2 + 1.5 * (4 - 2) = 5. A clamped version would give 4.
  EXPECT_EQ(shapeworks::Lerp(2, 4, 1.5), 5.0);
  EXPECT_VEC_EQ(shapeworks::LerpVector({0, 0, 0}, {2, 4, 6}, 0.5), Vector(1, 2, 3));
  EXPECT_EQ(ToVector(shapeworks::LinspaceFloat(0, 1, 5)), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
  ExpectSameVectors(shapeworks::LinspaceVector({0, 0, 0}, {1, 2, 3}, 4),
                    ops::LinspaceVector({0, 0, 0}, {1, 2, 3}, 4));
  ExpectSameVectors(shapeworks::LinspaceVectorEx({0, 0, 0}, {4, 0, 0}, 4, false, false),
                    ops::LinspaceVectorEx({0, 0, 0}, {4, 0, 0}, 4, false, false));
  const Matrix a = ops::AnglesToMatrix({0.1, 0.2, 0.3}), b = ops::AnglesToMatrix({-0.4, 0.5, 0.6});
  EXPECT_EQ(shapeworks::BlendMatrix(a, b, 0.3), ops::BlendMatrix(a, b, 0.3));
  // Half of 3 segments is 1.5 segments: the first is full, the second half done, the third not
  // begun.
  EXPECT_EQ(ToVector(shapeworks::SegmentFractions(0.5, 3)), (std::vector<double>{1, 0.5, 0}));
  EXPECT_EQ(ToVector(shapeworks::PowerRamp(0.3, 2, 1, 500)), (std::vector<double>{0.3, 0.6}));
  EXPECT_EQ(shapeworks::MapRangeClamped(5, 0, 10, 100, 200), 150.0);
  ExpectSameVectors(shapeworks::PolylineDirections(path), ops::PolylineDirections(path));
  ExpectSameVectors(shapeworks::PolylineDirectionsBack(path), ops::PolylineDirectionsBack(path));
  // Compared exactly, and the value falls about 2.4e-8 short of pi. Putting a more precise
  // constant into the operation would change its results and fail here.
  EXPECT_EQ(shapeworks::DegreesToRadians(180), 3.1415926292538643);
  ExpectSameVectors(shapeworks::OrientPoints(path, {0, 0, 1}, {0, 1, 0}),
                    ops::OrientPoints(path, {0, 0, 1}, {0, 1, 0}));
  // The cosine of a right angle made with that same short constant: the shortfall of 2.43e-8,
  // halved, is 1.217e-8. An exact pi would leave something near 6e-17 instead.
  EXPECT_EQ(shapeworks::MatrixFromDirection({0, 0, 1}, {0, 1, 0}).yAxis.y, 1.2167964475066282e-08);
  ExpectSameVectors(shapeworks::RingSweep(path, 6, 1.0, 0.5, 1.5, 0.3),
                    ops::RingSweep(path, 6, 1.0, 0.5, 1.5, 0.3));
  ExpectSameVectors(shapeworks::RingSweepB(path, 6, 1.0, 0.5, 1.5, 0.3, 20),
                    ops::RingSweepB(path, 6, 1.0, 0.5, 1.5, 0.3, 20));
  ExpectSameVectors(shapeworks::RingSweepCapped(path, 5, 1.0, profile, 0.2, true, shape, 2.0, 90, 0.5, 7, 0,
                                                0, 3, 0.2, 2, 15, true),
                    ops::RingSweepCapped(path, 5, 1.0, profile, 0.2, true, shape, 2.0, 90, 0.5, 7, 0, 0, 3,
                                         0.2, 2, 15, true));
  ExpectSameVectors(shapeworks::ArcSweep(path, 5, 1.0, profile, 60, 0.1, 0.8, 0.5, frame, 10, 0.7, true),
                    ops::ArcSweep(path, 5, 1.0, profile, 60, 0.1, 0.8, 0.5, frame, 10, 0.7, true));
  host::SplineObject spline;
  spline.Points() = {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}};
  ExpectSameVectors(shapeworks::SampleSpline(spline, 5, 20, 1.0), ops::SampleSpline(spline, 5, 20, 1.0));
  host::PolygonObject quad(4, 1);
  quad.Points() = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  quad.Polygons() = {{0, 1, 2, 3}};
  // The mean of the four corners: x is (0 + 1 + 1 + 0) / 4 = 0.5, and z likewise.
  EXPECT_VEC_EQ(shapeworks::PolygonCenter(quad, quad.Polygons()[0]), Vector(0.5, 0, 0.5));
  ExpectSameVectors(shapeworks::GoldenAngleDisc(7, 1.5, 30), ops::GoldenAngleDisc(7, 1.5, 30));
  // Hue is in degrees, so 120 is pure green; the next line goes the other way, with magenta at
  // 300.
  EXPECT_VEC_EQ(shapeworks::HsvToRgb(120, 1, 1), Vector(0, 1, 0));
  EXPECT_VEC_EQ(shapeworks::RgbToHsv(1, 0, 1), Vector(300, 1, 1));
  // The even steps are 0, 3.33, 6.67 and 10. The third comes out as 6, so fractions are cut off
  // and not rounded.
  EXPECT_EQ(ToVector(shapeworks::LinspaceInt(0, 10, 4, true)), (std::vector<std::int32_t>{0, 3, 6, 10}));
  // Five values are asked for, but the range 0 to 2 holds three integers and each appears once.
  // The result can therefore be shorter than the requested count.
  EXPECT_EQ(ToVector(shapeworks::LinspaceIntEx(0, 2, 5, true)), (std::vector<std::int32_t>{0, 1, 2}));
  IntArray shuffled{0, 1, 2, 3};
  // Works in place on the caller's array. The order expected for seed 1234 is fixed, so a change
  // to the random sequence or to the swap order shows up here.
  shapeworks::ShuffleIndices(shuffled, 1234);
  EXPECT_EQ(ToVector(shuffled), (std::vector<std::int32_t>{3, 2, 1, 0}));
  // The repeated 3 must survive the sort, which also works in place.
  IntArray sorted{5, 3, 9, 1, 3};
  shapeworks::SortInts(sorted);
  EXPECT_EQ(ToVector(sorted), (std::vector<std::int32_t>{1, 3, 3, 5, 9}));
  const VectorArray normals = shapeworks::VertexNormals(quad);
  ASSERT_EQ(normals.Count(), 4);
  // The sign follows from the winding: with corners a, b, c, d the cross product of b - d = (1, 0,
  // -1) and c - a = (1, 0, 1) is (0, -2, 0), which normalises to (0, -1, 0).
  EXPECT_VEC_EQ(normals[0], Vector(0, -1, 0));

  // The whole list of console lines is compared below, so anything printed earlier has to go
  // first.
  host::ClearConsole();
  shapeworks::PrintVector({1, 2.5, -3});
  shapeworks::PrintVectorArray(Points({{0, 0, 0}}));
  shapeworks::PrintFloatArray(FloatArray{1.5});
  shapeworks::PrintIntArray(IntArray{-4});
  shapeworks::PrintSeparator();
  EXPECT_EQ(host::ConsoleLines(),
            (std::vector<std::string>{"Vector(1,2.5,-3)", "Vector(0,0,0)", "1.5", "-4"}));
  ASSERT_EQ(host::ApplicationOutputLines().size(), 1u);
  EXPECT_EQ(host::ApplicationOutputLines()[0].text, "-----");
}

TEST_F(Ops, TheInstalledTableHasNoNullEntry) {
  const host::PluginRecord* library = host::FindPlugin(ID_SHAPEWORKS_LIBRARY, host::HOST_PLUGIN_TYPE_LIBRARY);
  ASSERT_NE(library, nullptr);
  const auto* table = static_cast<const ShapeworksLib*>(library->libraryRecord);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->version, SHAPEWORKS_LIB_VERSION);
  EXPECT_EQ(table->size, SHAPEWORKS_LIB_SIZE);
  EXPECT_TRUE(NullEntryOffsets(*table).empty()) << ::testing::PrintToString(NullEntryOffsets(*table));
  // The client side finds that very record, and it serves every entry.
  EXPECT_EQ(GetShapeworksTable(8), table);
  // The argument is the offset of the entry wanted. Asking for the first at 8 and the last at 280
  // covers both ends of the record, and comparing addresses shows that the client works on the
  // installed record and not on a copy.
  EXPECT_EQ(GetShapeworksTable(280), table);
}

TEST_F(Ops, TheClientSideReachesEveryOperation) {
  ExpectClientReachesEveryOperation();
}

TEST_F(Ops, TheBatchRecordIsInstalledBesideTheTable) {
  // The batch operations sit in a record of their own, with its own ID, version and size, so the
  // layout of the main table does not depend on them.
  const host::PluginRecord* library = host::FindPlugin(ID_SHAPEWORKS_BATCH_LIBRARY, host::HOST_PLUGIN_TYPE_LIBRARY);
  ASSERT_NE(library, nullptr);
  const auto* batch = static_cast<const ShapeworksBatchLib*>(library->libraryRecord);
  EXPECT_EQ(batch->version, SHAPEWORKS_BATCH_LIB_VERSION);
  EXPECT_EQ(batch->size, SHAPEWORKS_BATCH_LIB_SIZE);
  EXPECT_NE(batch->MatricesFromDirections, nullptr);
  EXPECT_NE(batch->RingSweepsB, nullptr);
  EXPECT_NE(batch->ArcSweeps, nullptr);
}

// Exceptions never cross the module boundary: an operation whose working storage cannot be had (here the
// storage a new thread keeps for the sweeps, its first request) answers its failure result through the
// table, and the failure is counted on the calling thread.
TEST_F(Ops, AnOperationShortOfMemoryAnswersItsFailureThroughTheTable) {
  const VectorArray path = Points({{0, 0, 0}, {0, 4, 0}, {1, 9, 0}});
  const auto* table = static_cast<const ShapeworksLib*>(
      host::FindPlugin(ID_SHAPEWORKS_LIBRARY, host::HOST_PLUGIN_TYPE_LIBRARY)->libraryRecord);
  const auto* batch = static_cast<const ShapeworksBatchLib*>(
      host::FindPlugin(ID_SHAPEWORKS_BATCH_LIBRARY, host::HOST_PLUGIN_TYPE_LIBRARY)->libraryRecord);
  struct Case {
    const char* what;
    // The lambdas capture the path and the tables by reference, which a plain function pointer
    // could not hold. The references stay valid because the thread is joined before this test's
    // locals go away.
    std::function<bool()> failed;  // calls the entry; true when it answered its failure result
  };
  const Case cases[] = {
      {"RingSweepB", [&] { return table->RingSweepB(path, 6, 1.0, 0.5, 1.0, 0.0, 0.0).Empty(); }},
      {"RingSweepsB",
       [&] {
         // This entry writes into a buffer supplied by the caller and reports failure through its
         // return value, whereas the single sweep above signals it with an empty array.
         std::vector<Vector> points(4 * 6);
         return !batch->RingSweepsB(path.Data(), 3, 1, 6, 1.0, 0.5, 1.0, 0.0, 0.0, points.data());
       }},
  };
  for (const Case& c : cases) {
    bool failed = false;
    bool counted = false;
    // Each case needs a fresh thread. A thread that had already swept would hold its working
    // storage, make no first request, and the call would succeed.
    std::thread([&] {
      // The failure count is kept per thread and is compared with its earlier value, so it has to
      // be read on this thread, before the call.
      const std::int64_t before = host::AllocationFailuresOnThisThread();
      host::FailAllocationNumber(1);
      failed = c.failed();
      // Set back as soon as the entry has returned, so that the forced failure covers nothing but
      // the call under test.
      host::FailAllocationNumber(0);
      counted = host::AllocationFailuresOnThisThread() > before;
    }).join();
    EXPECT_TRUE(failed) << c.what;
    EXPECT_TRUE(counted) << c.what;
  }
}

TEST_F(Ops, WithoutTheTableTheCompositeOperationsGetNeutralResults) {
  // The operations that use other operations go through the client side: with the table withdrawn they see
  // the neutral results (an empty LinspaceFloat, a Lerp of 0, empty directions).
  host::ResetRegistry();
  shapeworks::testing::ForgetShapeworksTable();
  EXPECT_TRUE(ops::PowerRamp(0.3, 2, 1, 500).Empty());
  // The total is 0.5 * 2 = 1. With Lerp answering 0, nothing is taken off for the segments before,
  // so the second segment also gets 1 - 0 = 1.
  EXPECT_EQ(ToVector(ops::SegmentFractions(0.5, 2)), (std::vector<double>{1, 1}));  // grown = total - 0
  EXPECT_TRUE(ops::RingSweep(Points({{0, 0, 0}, {0, 1, 0}}), 4, 1, 0, 1, 0).Empty());
  EXPECT_TRUE(
      ops::ArcSweep(Points({{0, 0, 0}, {0, 1, 0}}), 3, 1, FloatArray{}, 0, 0, 1, 0, Matrix{}, 0, 1, false)
          .Empty());
}

// The built module, loaded from the plug-in folder: its own table, filled by its own InstallShapeworks.
class ShapeworksModuleTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts from an empty registry, so that a table found later can only have come from the
    // loaded module.
    host::ResetRegistry();
    shapeworks::testing::ForgetShapeworksTable();
  }
  void TearDown() override {
    // The table and its functions live in the loaded module. Once it is unloaded, the registry and
    // the client side must both let go of it before another test looks for a table.
    modules_.UnloadAll();
    host::ResetRegistry();
    shapeworks::testing::ForgetShapeworksTable();
  }
  // Keeps the module loaded for the length of a test; calls through its table are valid until
  // UnloadAll.
  host::ModuleSet modules_;
};

TEST_F(ShapeworksModuleTable, TheLoadedModuleServesEveryEntry) {
  std::string error;
  // Has to stop the test on failure, since nothing below would have a table to work with.
  ASSERT_TRUE(modules_.Load(std::string(VX_PLUGIN_DIR) + "/shapeworks/shapeworks" + host::kModuleFileExtension, error)) << error;
  const host::PluginRecord* library = host::FindPlugin(ID_SHAPEWORKS_LIBRARY, host::HOST_PLUGIN_TYPE_LIBRARY);
  ASSERT_NE(library, nullptr);
  const auto* table = static_cast<const ShapeworksLib*>(library->libraryRecord);
  EXPECT_TRUE(NullEntryOffsets(*table).empty()) << ::testing::PrintToString(NullEntryOffsets(*table));
  // Were the addresses equal, the calls below would just repeat the in-process test.
  EXPECT_NE(table->Lerp, &ops::Lerp);  // the module's copy, not this process's
  // The helper's direct ops calls still run this process's code, so its comparisons set the
  // module's results against the local ones. Composite operations reach their inner operations
  // through the client side, and so through the module's table as well.
  ExpectClientReachesEveryOperation();
}

}  // namespace
}  // namespace shapeworks::ops_test
