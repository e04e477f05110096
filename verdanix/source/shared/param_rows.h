// What the generators' parameter tables share: every row has an id, a name, a type and the value a new
// object holds (a number or switch in x, a colour in x, y and z) with who writes it. These templates
// make and read a row of either generator's tables.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/container.h"
#include "host/math.h"
#include "shared/output_check.h"

namespace verdanix {

// The type a parameter's readers use; the flower has no drop-down or in/exclude list.
enum class ParamType : std::uint8_t {
  kBool,
  kInt32,
  kFloat,
  kAnimatedFloat,  // a float the wind bake keys into an animation track
  kVector,
  kSpline,
  kLink,
  kInExclude,
  kCycle,  // an int32 holding the id of a drop-down entry
  kButton,
  kBitmapButton,
  kGroup,
};

// The least and greatest value the attribute editor accepts for a number.
struct ParamLimits {
  double min;
  double max;
};

// A row of a generator's parameter table, over the generator's own kinds of writer.
template <typename Source>
struct ParamRow {
  std::int32_t id;
  std::string_view name;
  ParamType type;
  Source source;
  // The value written: a number or switch (1 or 0) in x, a colour in x, y and z. Curves are written from
  // their own tables and have no value here.
  host::Vector value;
  // What a number measures, as the attribute editor says it: "cm", "degrees", "radians", or empty.
  std::string_view unit = {};
  // The range the editor holds the number to, where it holds one.
  std::optional<ParamLimits> limits = {};
};

// True when someone writes a row's value into a new object: a source of kNone leaves the entry absent. A
// generator whose source is more than who writes gives its own.
template <typename Source>
constexpr bool WritesValue(Source source) {
  return source != Source::kNone;
}

// Writes the value of `row` into `data` in the type its readers take: a switch for a bool (and for a
// button that keeps one), a whole number for an int32 or a drop-down's entry, a float, a vector. Rows of
// other types hold no value of their own.
template <typename Param>
void WriteParamValue(host::BaseContainer& data, const Param& row) {
  using Type = decltype(Param::type);
  switch (row.type) {
    case Type::kBool:
    case Type::kButton: data.SetBool(row.id, row.value.x != 0.0); break;
    case Type::kInt32:
    case Type::kCycle: data.SetInt32(row.id, static_cast<std::int32_t>(row.value.x)); break;
    case Type::kFloat:
    case Type::kAnimatedFloat: data.SetFloat(row.id, row.value.x); break;
    case Type::kVector: data.SetVector(row.id, row.value); break;
    default: break;
  }
}

// The rows of `tables` by id, found in log time: a new object writes and checks hundreds of its rows.
// Where two tables hold an id, the row of the first answers for it.
template <typename Param>
class ParamRowIndex {
 public:
  explicit ParamRowIndex(std::initializer_list<std::span<const Param>> tables) {
    for (std::span<const Param> table : tables) {
      for (const Param& row : table) rows_.push_back(&row);
    }
    const auto byId = [](const Param* a, const Param* b) { return a->id < b->id; };
    std::stable_sort(rows_.begin(), rows_.end(), byId);
    const auto sameId = [](const Param* a, const Param* b) { return a->id == b->id; };
    rows_.erase(std::unique(rows_.begin(), rows_.end(), sameId), rows_.end());
  }

  // The row of `id`, or nullptr.
  const Param* Find(std::int32_t id) const {
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), id,
                                     [](const Param* row, std::int32_t wanted) { return row->id < wanted; });
    return at != rows_.end() && (*at)->id == id ? *at : nullptr;
  }

 private:
  std::vector<const Param*> rows_;  // by id
};

// Offers `furthest` every numeric setting of `params` (whole numbers, floats and vectors) against the
// value a new object holds, in table order.
template <typename Param>
void ConsiderNumericParams(std::span<const Param> params, const host::BaseContainer& data,
                           FurthestSetting& r_furthest) {
  using Type = decltype(Param::type);
  for (const Param& param : params) {
    if (param.type == Type::kVector) {
      r_furthest.Consider(param.name, data.GetVector(param.id), param.value);
    } else if (param.type == Type::kInt32 || param.type == Type::kFloat || param.type == Type::kAnimatedFloat) {
      r_furthest.Consider(param.name, data.GetFloat(param.id), param.value.x);
    }
  }
}

// The setting of `ids` whose value lies furthest above its default, as a factor of the default (at least
// 1); of equal factors the first. `find` gives an id's row (or nullptr: default 1), `valueOf` reads the
// setting from `data` in its generator's way.
template <typename FindRow, typename ValueOf>
std::int32_t FurthestAboveDefault(std::span<const std::int32_t> ids, const host::BaseContainer& data, FindRow find,
                                  ValueOf valueOf) {
  std::int32_t furthest = ids.front();
  double largest = -1.0;
  for (std::int32_t id : ids) {
    const auto* param = find(id);
    const double usual = param != nullptr ? std::max(param->value.x, 1.0) : 1.0;
    const double ratio = valueOf(data, id) / usual;
    if (ratio > largest) {
      largest = ratio;
      furthest = id;
    }
  }
  return furthest;
}

// A count as the budget's refusal lines write it: a whole number, or three digits and an exponent from
// 1e15 on.
std::string BudgetCountText(double value);

}  // namespace verdanix
