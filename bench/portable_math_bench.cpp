// The portable elementary functions beside the C library's, one call at a time over arguments of the
// ranges the builders use: Math/<function>/portable and Math/<function>/library, reported as calls per
// second ("items_per_second"; one call takes its inverse). Both sides are called through a pointer, so
// they pay the same for the call.
//
//   build/vx_bench --benchmark_filter=Math
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "portable_math/portable_math.h"

namespace {

using Function = double (*)(double, double);

struct Range {
  double first;
  double last;
};

// A function of one argument ignores the second.
struct MathCase {
  const char* name;
  Function portable;
  Function library;
  Range x;
  Range y;
};

constexpr double kTurn = 6.283185307179586;

const MathCase kCases[] = {
    {"sin", [](double x, double) { return portable::Sin(x); }, [](double x, double) { return std::sin(x); },
     {-kTurn, kTurn}, {0, 0}},
    {"sin_and_cos",
     [](double x, double) {
       const portable::SineCosine both = portable::SinCos(x);
       return both.sine + both.cosine;
     },
     [](double x, double) { return std::sin(x) + std::cos(x); }, {-kTurn, kTurn}, {0, 0}},
    {"pow", [](double x, double y) { return portable::Pow(x, y); }, [](double x, double y) { return std::pow(x, y); },
     {0.1, 10.0}, {-3.0, 3.0}},
    {"pow_float",
     [](double x, double y) { return double{portable::Pow(static_cast<float>(x), static_cast<float>(y))}; },
     [](double x, double y) { return double{std::pow(static_cast<float>(x), static_cast<float>(y))}; },
     {0.1, 10.0}, {-3.0, 3.0}},
    {"atan2", [](double y, double x) { return portable::Atan2(y, x); },
     [](double y, double x) { return std::atan2(y, x); }, {-10.0, 10.0}, {-10.0, 10.0}},
    {"acos", [](double x, double) { return portable::Acos(x); }, [](double x, double) { return std::acos(x); },
     {-1.0, 1.0}, {0, 0}},
};

constexpr int kArguments = 4096;

// Arguments spread over the range in an order that no branch predictor learns.
std::vector<double> Spread(Range range, std::uint32_t seed) {
  std::vector<double> values(kArguments);
  for (double& value : values) {
    seed = seed * 1664525u + 1013904223u;
    value = range.first + (range.last - range.first) * static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
  }
  return values;
}

void BM_Math(benchmark::State& state, const MathCase& c, Function function) {
  const std::vector<double> xs = Spread(c.x, 12345);
  const std::vector<double> ys = Spread(c.y, 67890);
  for (auto _ : state) {
    for (int i = 0; i < kArguments; ++i) benchmark::DoNotOptimize(function(xs[i], ys[i]));
  }
  state.SetItemsProcessed(state.iterations() * kArguments);
}

const bool kRegistered = [] {
  for (const MathCase& c : kCases) {
    benchmark::RegisterBenchmark((std::string("Math/") + c.name + "/portable").c_str(), BM_Math, c, c.portable);
    benchmark::RegisterBenchmark((std::string("Math/") + c.name + "/library").c_str(), BM_Math, c, c.library);
  }
  return true;
}();

}  // namespace
