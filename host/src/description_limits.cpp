/*
 * Decides whether a number may be set on a described parameter, and words the refusal. HoldRefusal
 * checks for a finite value, then a cycle's entries, then the declared limits, and gives nullopt
 * when the value is accepted.
 */
#include "host/description_limits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace host {
namespace {

std::optional<double> Limit(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod reads as far as it can, so "10cm" gives 10; text with no leading number sets no limit.
  if (end == text.c_str() || std::isnan(value)) return std::nullopt;
  return value;
}

bool IsCycle(const DescEntry& entry) { return entry.type == DescType::Cycle; }

}  // namespace

DeclaredLimits LimitsOf(const DescEntry& entry) { return {Limit(entry.min), Limit(entry.max)}; }

std::string LimitsText(const DeclaredLimits& limits) {
  return (limits.min ? ShownNumber(*limits.min) : "-inf") + " .. " + (limits.max ? ShownNumber(*limits.max) : "inf");
}

std::string ShownNumber(double value) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc{} ? std::string(text, end) : std::to_string(value);
}

std::optional<std::string> HoldRefusal(const DescEntry& entry, double value, double (*round)(double)) {
  // An infinity is no setting either: nothing a builder does with it gives a finite point.
  if (!std::isfinite(value)) return std::string("is not a number");
  if (IsCycle(entry) &&
      std::find(entry.cycleEntries.begin(), entry.cycleEntries.end(), value) == entry.cycleEntries.end()) {
    std::string allowed;
    for (std::int32_t e : entry.cycleEntries) allowed += (allowed.empty() ? "" : ", ") + std::to_string(e);
    return "is not one of the entries (" + allowed + ")";
  }
  const DeclaredLimits limits = LimitsOf(entry);
  // Rounds the limits but not the value, for callers whose value is already rounded. With rounding
  // to float, a maximum of 0.1 becomes about 0.1000000015, so the float nearest 0.1 still passes.
  const auto held = [round](double v) { return round != nullptr ? round(v) : v; };
  if ((limits.min && value < held(*limits.min)) || (limits.max && value > held(*limits.max))) {
    return "is outside the limits " + LimitsText(limits);
  }
  return std::nullopt;
}

}  // namespace host
