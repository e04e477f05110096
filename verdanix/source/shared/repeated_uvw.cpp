#include "shared/repeated_uvw.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "host/array.h"

namespace verdanix {
namespace {

std::atomic<HostUvwForm> gHostUvwForm{HostUvwForm::kCompact};

// The compact form holds no w: it serves only runs whose every w is +0, which it gives back bit for bit.
bool EveryWIsPositiveZero(std::span<const RepeatedCorners> runs) {
  const auto zero = [](const host::Vector& corner) { return std::bit_cast<std::uint64_t>(corner.z) == 0; };
  for (const RepeatedCorners& run : runs) {
    for (const host::UVWPolygon& q : run.corners) {
      if (!zero(q.a) || !zero(q.b) || !zero(q.c) || !zero(q.d)) return false;
    }
  }
  return true;
}

std::unique_ptr<host::UVWTag> PlainTag(std::span<const RepeatedCorners> runs, std::int32_t polygons) {
  auto tag = host::UVWTag::AllocForOverwrite(polygons);
  if (!tag) return nullptr;
  // A plain tag of no polygons holds no storage: its address is null, and nothing is written.
  host::UVWPolygon* entry = tag->GetDataAddressW();
  for (const RepeatedCorners& run : runs) {
    if (run.corners.empty()) continue;  // an empty span may have no address, which memcpy must not take
    for (std::int64_t k = 0; k < run.instances; ++k) {
      std::memcpy(static_cast<void*>(entry), run.corners.data(), run.corners.size_bytes());
      entry += run.corners.size();
    }
  }
  return tag;
}

// The four corners of every polygon of a run as shared values of their own (the runs' templates are
// small), every instance naming the same ones.
std::unique_ptr<host::UVWTag> CompactTag(std::span<const RepeatedCorners> runs, std::int32_t polygons) {
  std::int64_t valueCount = 0;
  for (const RepeatedCorners& run : runs) valueCount += 4 * static_cast<std::int64_t>(run.corners.size());
  if (valueCount > std::numeric_limits<std::int32_t>::max()) return PlainTag(runs, polygons);
  host::HostArray<host::UVCoordinate> values;
  host::HostArray<host::UVWCornerValues> corners;
  if (!values.ResizeForOverwrite(valueCount) || !corners.ResizeForOverwrite(polygons)) return nullptr;
  host::UVCoordinate* value = values.Data();
  host::UVWCornerValues* entry = corners.Data();
  std::vector<host::UVWCornerValues> names;
  std::int32_t first = 0;
  for (const RepeatedCorners& run : runs) {
    names.clear();
    for (const host::UVWPolygon& q : run.corners) {
      for (const host::Vector& corner : {q.a, q.b, q.c, q.d}) *value++ = {corner.x, corner.y};
      names.push_back({first, first + 1, first + 2, first + 3});
      first += 4;
    }
    if (names.empty()) continue;  // an empty list may have no address yet (an empty first run)
    for (std::int64_t k = 0; k < run.instances; ++k) {
      std::memcpy(static_cast<void*>(entry), names.data(), names.size() * sizeof(host::UVWCornerValues));
      entry += names.size();
    }
  }
  return host::UVWTag::FromSharedValues(std::move(values), std::move(corners));
}

}  // namespace

void SetHostUvwForm(HostUvwForm form) { gHostUvwForm.store(form, std::memory_order_relaxed); }

HostUvwForm CurrentHostUvwForm() { return gHostUvwForm.load(std::memory_order_relaxed); }

std::unique_ptr<host::UVWTag> TagOfRepeatedCorners(std::span<const RepeatedCorners> runs) {
  std::int64_t polygons = 0;
  for (const RepeatedCorners& run : runs) polygons += run.instances * static_cast<std::int64_t>(run.corners.size());
  if (polygons > std::numeric_limits<std::int32_t>::max()) return nullptr;
  const auto count = static_cast<std::int32_t>(polygons);
  try {
    if (count > 0 && CurrentHostUvwForm() == HostUvwForm::kCompact && EveryWIsPositiveZero(runs)) {
      return CompactTag(runs, count);
    }
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return PlainTag(runs, count);
}

}  // namespace verdanix
