/*
 * Checks a built object tree for coordinates that are too large or not numbers and, when it finds
 * some, prints one console line that names a likely cause. RefuseUnsoundOutput drives the process:
 * it tests the result first, and only for a bad one compares the settings with a new object's and
 * looks through the linked objects. An unsound linked object takes precedence over the furthest
 * setting in the message.
 */
#include "shared/output_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

#include "host/console.h"
#include "host/description.h"
#include "host/document.h"
#include "host/inexclude.h"
#include "host/instance.h"
#include "host/plugin_objects.h"
#include "host/uvw_tag.h"

namespace verdanix {
namespace {

bool Within(double v) { return std::fabs(v) <= kMaxOutputCoordinate; }  // false for NaN

bool Within(const host::Vector& v) { return Within(v.x) && Within(v.y) && Within(v.z); }

// The axes are tested as well as the offset, since an oversized axis would throw points far out
// even when the points themselves are small.
bool Within(const host::Matrix& m) { return Within(m.offset) && Within(m.xAxis) && Within(m.yAxis) && Within(m.zAxis); }

bool Within(const host::UVWPolygon& uv) { return Within(uv.a) && Within(uv.b) && Within(uv.c) && Within(uv.d); }

bool PolygonsWithin(const host::PolygonObject& mesh) {
  for (const host::Vector& p : mesh.Points()) {
    if (!Within(p)) return false;
  }
  for (const auto& tag : mesh.Tags()) {
    // The cast yields null for other kinds of tag, which are skipped. Texture coordinates obey the
    // same bound as points.
    const auto* uvw = dynamic_cast<const host::UVWTag*>(tag.get());
    if (uvw == nullptr) continue;
    for (std::int32_t i = 0; i < uvw->GetPolygonCount(); ++i) {
      if (!Within(uvw->Get(i))) return false;
    }
  }
  return true;
}

bool InstancesWithin(const host::InstanceObject& instance) {
  return std::ranges::all_of(instance.InstanceMatrices(), [](const host::Matrix& m) { return Within(m); });
}

// How far a value lies from its default, as a factor of the default's size (at least 1); a value that is
// not a number (where its default is one) lies furthest of all.
double Distance(double value, double usual) {
  if (std::isnan(value) && !std::isnan(usual)) return std::numeric_limits<double>::infinity();
  // The floor of 1 avoids dividing by a zero or tiny default: 500 against 200 gives 300 / 200 =
  // 1.5, and 3 against 0 gives 3.
  const double distance = std::fabs(value - usual) / std::max(std::fabs(usual), 1.0);
  // NaN arises here from a default that is not a number or from infinities, such as infinity minus
  // itself; it counts as not moved.
  return std::isnan(distance) ? 0.0 : distance;
}

bool IsNumber(host::DescType type) {
  return type == host::DescType::Int32 || type == host::DescType::Float || type == host::DescType::AnimatedFloat ||
         type == host::DescType::Vector;
}

}  // namespace

// Walks the tree depth first and stops at the first failure. Each object is tested by its local
// matrix, then its points or instance matrices, then its children.
bool OutputIsSound(const host::BaseObject& result) {
  if (!Within(result.GetMl())) return false;
  // The type test has to come before the static cast, which does no check of its own.
  if (result.GetType() == host::HOST_POLYGON_OBJECT &&
      !PolygonsWithin(static_cast<const host::PolygonObject&>(result))) {
    return false;
  }
  if (const auto* instance = dynamic_cast<const host::InstanceObject*>(&result)) {
    if (!InstancesWithin(*instance)) return false;
  }
  for (const auto& child : result.Children()) {
    if (!OutputIsSound(*child)) return false;
  }
  return true;
}

// A setting at its default is never named: it cannot be what moved the points.
void FurthestSetting::Consider(std::string_view name, double value, double usual) {
  const double distance = Distance(value, usual);
  // On a tie the setting considered earlier stays, so the order of the calls decides between
  // equals.
  if (!(distance > 0.0) || distance <= distance_) return;
  name_ = name;
  value_ = value;
  distance_ = distance;
}

// A vector competes through its furthest component, and that component's value is the one
// reported. For (1, 900, 0) against (1, 100, 0), y wins with 800 / 100 = 8 and the value kept is
// 900.
void FurthestSetting::Consider(std::string_view name, const host::Vector& value, const host::Vector& usual) {
  double furthestValue = value.x;
  double furthestDistance = Distance(value.x, usual.x);
  for (const auto& [v, u] : {std::pair{value.y, usual.y}, std::pair{value.z, usual.z}}) {
    const double distance = Distance(v, u);
    if (distance > furthestDistance) {
      furthestValue = v;
      furthestDistance = distance;
    }
  }
  if (!(furthestDistance > 0.0) || furthestDistance <= distance_) return;
  name_ = name;
  value_ = furthestValue;
  distance_ = furthestDistance;
}

std::string UnsoundOutputLine(std::string_view points, const FurthestSetting& furthest, std::string_view linked) {
  std::string line = "Verdanix: the settings move " + std::string(points) +
                     " beyond 1e+15 or out of the range of numbers; nothing is built";
  // A linked object is named in preference to a setting. With neither, the line ends without a
  // bracketed cause.
  if (!linked.empty()) {
    line += " (" + std::string(linked) + ")";
  } else if (furthest.Found()) {
    char value[32];
    std::snprintf(value, sizeof value, "%g", furthest.Value());
    line += " (" + furthest.Name() + " is " + value + ")";
  }
  return line;
}

// The defaults come from a freshly allocated object of the same type, which is freed on return. If
// it cannot be made or the description cannot be loaded, the result comes back with nothing
// considered.
FurthestSetting FurthestFromNewObject(const host::BaseObject& op) {
  FurthestSetting furthest;
  host::Description description;
  const std::unique_ptr<host::BaseObject> fresh = host::AllocObject(op.GetType());
  if (!fresh || !host::LoadObjectDescription(op, description)) return furthest;
  const host::BaseContainer& data = op.Data();
  const host::BaseContainer& usual = fresh->Data();
  for (const host::DescEntry& entry : description.Entries()) {
    // Switches, links and other types without a numeric distance are left out of the comparison.
    if (!IsNumber(entry.type)) continue;
    const std::int32_t id = entry.id.id;
    if (entry.type == host::DescType::Vector) {
      furthest.Consider(entry.name, data.GetVector(id), usual.GetVector(id));
    } else {
      furthest.Consider(entry.name, data.GetFloat(id), usual.GetFloat(id));
    }
  }
  return furthest;
}

// Returns the message part for the first bad object in description order, or an empty text, which
// lets the caller's message fall back on a setting. Links can be resolved only through a document,
// so an object outside one gives the empty text.
std::string UnsoundLinkedObject(const host::BaseObject& op) {
  const host::BaseDocument* document = op.GetDocument();
  host::Description description;
  if (document == nullptr || !host::LoadObjectDescription(op, description)) return {};
  const auto unsound = [](const host::BaseObject* linked) {
    // Both the linked object's own tree and its cache, where it has one, are tested, because
    // either can hold the bad points. A link that resolves to nothing is not a cause.
    return linked != nullptr &&
           (!OutputIsSound(*linked) || (linked->GetCache() && !OutputIsSound(*linked->GetCache())));
  };
  const auto named = [](const host::DescEntry& entry, const char* verb, const host::BaseObject& linked) {
    return entry.name + verb + "'" + linked.GetName() + "', whose points reach beyond 1e+15";
  };
  for (const host::DescEntry& entry : description.Entries()) {
    if (entry.type == host::DescType::Link) {
      const host::BaseObject* linked = document->ResolveLink(op.Data().GetLink(entry.id.id));
      if (unsound(linked)) return named(entry, " is ", *linked);
    } else if (entry.type == host::DescType::InExclude) {
      const auto* list =
          static_cast<const host::InExcludeData*>(op.Data().GetCustomData(entry.id.id, host::ID_HOST_INEXCLUDE_DATA));
      // The list may be absent, so the loop condition tests the pointer before each use.
      for (std::int32_t i = 0; list != nullptr && i < list->Count(); ++i) {
        const host::BaseObject* linked = list->ObjectAt(i, document);
        if (unsound(linked)) return named(entry, " holds ", *linked);
      }
    }
  }
  return {};
}

// True means refused. The result is neither changed nor freed here, so discarding it is left to
// the caller.
bool RefuseUnsoundOutput(const host::BaseObject& op, const host::BaseObject& result, FurthestSettingOf furthest) {
  if (OutputIsSound(result)) return false;
  // Finding the cause loads descriptions and tests linked trees, work that a sound result avoids
  // through the early return.
  host::ConsolePrint(UnsoundOutputLine("the points of '" + op.GetName() + "'", furthest(op), UnsoundLinkedObject(op)));
  return true;
}

}  // namespace verdanix
