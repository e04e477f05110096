#pragma once

#include <type_traits>

// The elementary functions the builders use, computed here in plain double arithmetic rather than taken
// from the system's C library. C libraries differ in the last bits (one picks variants by processor
// feature, another rounds through x87 registers), and the builders' output is pinned bit for bit, so the
// same input must give the same bits on every processor and system. Each result lies within one unit in
// the last place of the exact value; special values (zeros, infinities, NaN) follow the C standard's rules
// for the functions of the same name.
namespace portable {

double Sin(double x);
double Cos(double x);

struct SineCosine {
  double sine;
  double cosine;
};
// The very bits of Sin(x) and Cos(x), for the cost of little more than one of them.
SineCosine SinCos(double x);

double Atan2(double y, double x);
double Asin(double x);
double Acos(double x);

double Log(double x);
double Cbrt(double x);

double Pow(double x, double y);
// The single-precision power, as std::pow gives for two floats: within one unit in the last place of a
// float (nearly always the exact value rounded), with the steps of the double power but not their extra
// precision.
float Pow(float x, float y);
// Mixed or integer arguments are raised in double precision, as std::pow does.
template <class X, class Y>
  requires(std::is_arithmetic_v<X> && std::is_arithmetic_v<Y> &&
           !(std::is_same_v<X, float> && std::is_same_v<Y, float>))
double Pow(X x, Y y) {
  return Pow(static_cast<double>(x), static_cast<double>(y));
}

}  // namespace portable
