#include "tree/tree_output_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <utility>

#include "tree/tree_param_table.h"

namespace verdanix {
namespace {

bool Within(double v) { return std::fabs(v) <= MAX_TREE_COORDINATE; }  // false for NaN

bool Within(const host::Vector& v) { return Within(v.x) && Within(v.y) && Within(v.z); }

bool Within(const host::Matrix& m) { return Within(m.offset) && Within(m.xAxis) && Within(m.yAxis) && Within(m.zAxis); }

bool IsNumber(TreeParamType type) {
  return type == TreeParamType::kInt32 || type == TreeParamType::kFloat || type == TreeParamType::kAnimatedFloat ||
         type == TreeParamType::kVector;
}

// How far a value lies from its default, as a factor of the default's size (at least 1).
double Distance(double value, double usual) {
  const double distance = std::fabs(value - usual) / std::max(std::fabs(usual), 1.0);
  return std::isnan(distance) ? 0.0 : distance;
}

// The setting's value (of a vector, the component furthest from its default) and its distance.
std::pair<double, double> ValueAndDistance(const TreeParam& param, const host::BaseContainer& data) {
  if (param.type != TreeParamType::kVector) {
    const double value = data.GetFloat(param.id);
    return {value, Distance(value, param.value.x)};
  }
  const host::Vector v = data.GetVector(param.id);
  std::pair<double, double> furthest{v.x, Distance(v.x, param.value.x)};
  for (const auto& [value, usual] : {std::pair{v.y, param.value.y}, std::pair{v.z, param.value.z}}) {
    const double distance = Distance(value, usual);
    if (distance > furthest.second) furthest = {value, distance};
  }
  return furthest;
}

struct Furthest {
  const TreeParam* param = nullptr;
  double value = 0.0;
  double distance = -1.0;
};

void FindFurthest(std::span<const TreeParam> params, const host::BaseContainer& data, Furthest& r_furthest) {
  for (const TreeParam& param : params) {
    if (!IsNumber(param.type)) continue;
    const auto [value, distance] = ValueAndDistance(param, data);
    if (distance > r_furthest.distance) r_furthest = {&param, value, distance};
  }
}

}  // namespace

bool TreeOutputIsSound(const host::BaseObject& result) {
  if (!Within(result.GetMl())) return false;
  if (result.GetType() == host::HOST_POLYGON_OBJECT) {
    const auto& mesh = static_cast<const host::PolygonObject&>(result);
    for (const host::Vector& p : mesh.Points()) {
      if (!Within(p)) return false;
    }
  }
  for (const auto& child : result.Children()) {
    if (!TreeOutputIsSound(*child)) return false;
  }
  return true;
}

std::string UnsoundOutputLine(const host::BaseContainer& data) {
  Furthest furthest;
  FindFurthest(TreeGlobalParams(), data, furthest);
  FindFurthest(TreeLevelParams(), data, furthest);
  std::string line =
      "Verdanix: the settings move the tree's points beyond 1e+15 or out of the range of numbers; "
      "nothing is built";
  if (furthest.param != nullptr) {
    char value[32];
    std::snprintf(value, sizeof value, "%g", furthest.value);
    line += " (" + std::string(furthest.param->name) + " is " + value + ")";
  }
  return line;
}

}  // namespace verdanix
