#include "shared/repeated_uvw.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <vector>

#include "host/allocator.h"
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
// small), every instance naming the same ones; the host writes the instances' names.
std::unique_ptr<host::UVWTag> CompactTag(std::span<const RepeatedCorners> runs, std::int32_t polygons) {
  std::int64_t valueCount = 0;
  for (const RepeatedCorners& run : runs) valueCount += 4 * static_cast<std::int64_t>(run.corners.size());
  if (valueCount > std::numeric_limits<std::int32_t>::max()) return PlainTag(runs, polygons);
  host::HostArray<host::UVCoordinate> values;
  if (!values.ResizeForOverwrite(valueCount)) return nullptr;
  host::UVCoordinate* value = values.Data();
  std::vector<host::UVWCornerValues> names;
  names.reserve(static_cast<std::size_t>(valueCount / 4));
  for (const RepeatedCorners& run : runs) {
    for (const host::UVWPolygon& q : run.corners) {
      for (const host::Vector& corner : {q.a, q.b, q.c, q.d}) *value++ = {corner.x, corner.y};
      const auto first = static_cast<std::int32_t>(4 * names.size());
      names.push_back({first, first + 1, first + 2, first + 3});
    }
  }
  std::vector<host::UVWCornerRun> named;
  std::size_t at = 0;
  for (const RepeatedCorners& run : runs) {
    named.push_back({std::span(names).subspan(at, run.corners.size()), run.instances});
    at += run.corners.size();
  }
  return host::UVWTag::FromRepeatedSharedValues(std::move(values), named);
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
    host::ReportAllocationFailure();
    return nullptr;
  }
  return PlainTag(runs, count);
}

}  // namespace verdanix
