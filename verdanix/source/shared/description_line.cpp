/*
 * Builds the text of one description line: id, name and type first, then the optional attributes
 * in a fixed order. Attributes that are zero, empty or absent are left out. The default and the
 * limits go through one formatter, so both follow the notation of their type.
 */
#include "shared/description_line.h"

#include <charconv>

namespace verdanix {
namespace {

std::string_view TypeText(ParamType type) {
  switch (type) {
    case ParamType::kBool: return "bool";
    case ParamType::kInt32: return "int32";
    case ParamType::kFloat: return "float";
    case ParamType::kAnimatedFloat: return "float-animated";
    case ParamType::kVector: return "vector";
    case ParamType::kSpline: return "spline";
    case ParamType::kLink: return "link";
    case ParamType::kInExclude: return "inexclude";
    case ParamType::kCycle: return "cycle";
    case ParamType::kButton: return "button";
    case ParamType::kBitmapButton: return "bitmap-button";
    case ParamType::kGroup: return "group";
  }
  return "";
}

// The shortest text that reads back as `value`.
std::string ShortestText(double value) {
  // The shortest form of a double takes at most 24 characters, so the buffer suffices. to_chars
  // writes no terminator, hence the string is cut at the returned end.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// A float keeps its decimal point even when whole, so a reader sees it is not a count.
std::string FloatText(double value) {
  std::string text = ShortestText(value);
  // 5 becomes "5.0", while "0.25" and "1e+20" already show that they are floats.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// Scalar types keep their value in x. Whole-number types drop any fraction, so 2.9 gives "2"; a
// type without a default notation gives an empty text, which makes the caller omit the attribute.
std::string DefaultText(ParamType type, const host::Vector& value) {
  switch (type) {
    case ParamType::kBool: return value.x != 0.0 ? "on" : "off";
    case ParamType::kInt32:
    case ParamType::kCycle: return std::to_string(static_cast<std::int64_t>(value.x));
    case ParamType::kFloat:
    case ParamType::kAnimatedFloat: return FloatText(value.x);
    case ParamType::kVector: return ShortestText(value.x) + "," + ShortestText(value.y) + "," + ShortestText(value.z);
    case ParamType::kSpline: return "set";
    default: return "";
  }
}

}  // namespace

std::string DescriptionLineText(const DescriptionLine& line) {
  std::string text = std::to_string(line.id) + " " + std::string(line.name) + " " + std::string(TypeText(line.type));
  if (line.parent != 0) text += " parent=" + std::to_string(line.parent);
  if (line.columns != 0) text += " columns=" + std::to_string(line.columns);
  if (line.value.has_value()) {
    // With type kCycle and defaultWrittenAs kBool, a stored 1 is written as "on" instead of "1".
    const std::string value = DefaultText(line.defaultWrittenAs.value_or(line.type), *line.value);
    if (!value.empty()) text += " default=" + value;
  }
  if (line.limits.has_value()) {
    // The limits follow the line's own type, not defaultWrittenAs: 0 to 10 reads "min=0 max=10"
    // for kInt32 and "min=0.0 max=10.0" for kFloat.
    text += " min=" + DefaultText(line.type, {line.limits->min, 0.0, 0.0});
    text += " max=" + DefaultText(line.type, {line.limits->max, 0.0, 0.0});
  }
  if (!line.entries.empty()) {
    text += " entries=";
    for (std::size_t i = 0; i < line.entries.size(); ++i) {
      if (i > 0) text += ",";
      text += std::to_string(line.entries[i]);
      // Names may run out before the ids do: ids 0 and 1 with the single name "Low" give
      // "0:Low,1".
      if (i < line.entryNames.size()) text += ":" + std::string(line.entryNames[i]);
    }
  }
  if (!line.unit.empty()) text += " unit=" + std::string(line.unit);
  return text;
}

}  // namespace verdanix
