// The last check of a generator's output: settings far outside their use (a scale of 1e308, an exponent of
// -2^31) can carry points beyond the range of numbers. Such a result is replaced by an empty null object and
// a console line names the setting furthest from its default, so the rest of the scene is still written.
#pragma once

#include <string>
#include <string_view>

#include "host/math.h"
#include "host/objects.h"

namespace verdanix {

// The largest coordinate a point, texture coordinate or matrix of the output may hold.
constexpr double kMaxOutputCoordinate = 1e15;

// Whether every point and texture coordinate of the result's polygon objects, every matrix below it and every
// matrix of its multi-instances is a finite number within kMaxOutputCoordinate.
bool OutputIsSound(const host::BaseObject& result);

// The numeric setting furthest from its default, gathered setting by setting. A setting's distance is its
// difference from the default as a factor of the default's size (at least 1); of equal distances the first
// is kept, so the first setting offered is named even when every setting holds its default.
class FurthestSetting {
 public:
  void Consider(std::string_view name, double value, double usual);
  // A vector counts by its component furthest from the default's.
  void Consider(std::string_view name, const host::Vector& value, const host::Vector& usual);

  bool Found() const { return distance_ >= 0.0; }
  const std::string& Name() const { return name_; }
  double Value() const { return value_; }

 private:
  std::string name_;
  double value_ = 0.0;
  double distance_ = -1.0;
};

// The console line that refuses an unsound result: `points` says whose points moved ("the tree's points").
// A linked object whose own points are out of range (`linked`, from UnsoundLinkedObject) is named first:
// it carries the result's points with it whatever the settings; otherwise the furthest setting is named
// when one was found.
std::string UnsoundOutputLine(std::string_view points, const FurthestSetting& furthest, std::string_view linked = {});

// The first link or list setting of `op` whose object holds a point or matrix out of range, as the refusal
// names it ("SCATTER_DISTRIBUTION_OBJECT is 'Ground', whose points reach beyond 1e+15"), or empty.
std::string UnsoundLinkedObject(const host::BaseObject& op);

// The numeric settings of a generator described by its description resource (whole numbers, floats and
// vectors), each against the value a new object of its type holds, in the resource's order.
FurthestSetting FurthestFromNewObject(const host::BaseObject& op);

// Where a generator finds the setting of `op` furthest from its default.
using FurthestSettingOf = FurthestSetting (*)(const host::BaseObject& op);

// The end of an output pass: true, after a console line naming the scene object `op` and the setting
// `furthest` finds, when `result` is unsound; the generator then gives an empty null object instead.
bool RefuseUnsoundOutput(const host::BaseObject& op, const host::BaseObject& result,
                         FurthestSettingOf furthest = FurthestFromNewObject);

}  // namespace verdanix
