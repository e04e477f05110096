// Shared fixture and helpers of the operation tests. The operations that call other operations do so
// through the client side, so every test installs the real table first and withdraws it
// afterwards (other tests use the registry too).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/array.h"
#include "host/console.h"
#include "host/math.h"
#include "host/registry.h"
#include "install.h"
#include "ops.h"
#include "shapeworks_client.h"

namespace shapeworks::ops_test {

using host::FloatArray;
using host::IntArray;
using host::Matrix;
using host::Vector;
using host::VectorArray;

class Ops : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    shapeworks::testing::ForgetShapeworksTable();
    host::ClearConsole();
    ASSERT_TRUE(shapeworks::InstallShapeworks());
  }
  void TearDown() override {
    host::ResetRegistry();
    shapeworks::testing::ForgetShapeworksTable();
  }
};

inline std::vector<double> ToVector(const FloatArray& a) {
  return {a.begin(), a.end()};
}
inline std::vector<std::int32_t> ToVector(const IntArray& a) {
  return {a.begin(), a.end()};
}
inline std::vector<Vector> ToVector(const VectorArray& a) {
  return {a.begin(), a.end()};
}

inline VectorArray Points(std::initializer_list<Vector> values) {
  return VectorArray(values);
}

inline std::string Show(const Vector& v) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "(%.17g, %.17g, %.17g)", v.x, v.y, v.z);
  return buffer;
}

// Exact comparison, component by component (0 and -0 compare equal).
inline ::testing::AssertionResult VecEq(const Vector& actual, const Vector& expected) {
  if (actual.x == expected.x && actual.y == expected.y && actual.z == expected.z) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
}

inline ::testing::AssertionResult VecNear(const Vector& actual, const Vector& expected, double tolerance) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << Show(actual) << " is not within " << tolerance << " of " << Show(expected);
}

#define EXPECT_VEC_EQ(actual, expected) EXPECT_TRUE(::shapeworks::ops_test::VecEq((actual), (expected)))
#define EXPECT_VEC_NEAR(actual, expected, tolerance) \
  EXPECT_TRUE(::shapeworks::ops_test::VecNear((actual), (expected), (tolerance)))

inline bool IsFinite(const Vector& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline bool AllFinite(const VectorArray& a) {
  for (const Vector& v : a) {
    if (!IsFinite(v)) return false;
  }
  return true;
}

// Documented values given to 7 decimals: half a unit of the 7th decimal plus rounding room.
constexpr double kSevenDecimals = 6e-8;
// Documented values given to 6 decimals.
constexpr double kSixDecimals = 6e-7;

// The same bits in every component, except that a not-a-number matches any other: which operand's NaN a
// sum or product passes on is the compiler's choice of operand order, and differs between processors.
inline bool SameBitsOrBothNotANumber(const Vector& a, const Vector& b) {
  const double as[] = {a.x, a.y, a.z};
  const double bs[] = {b.x, b.y, b.z};
  for (int c = 0; c < 3; ++c) {
    if (std::isnan(as[c]) && std::isnan(bs[c])) continue;
    if (std::memcmp(&as[c], &bs[c], sizeof(double)) != 0) return false;
  }
  return true;
}

}  // namespace shapeworks::ops_test
