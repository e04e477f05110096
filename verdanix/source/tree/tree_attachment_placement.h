// What the attachment blocks share: the random turn and size of one placed copy, the polygon geometry
// they sit on, and placing a copy.
#pragma once

#include <cstdint>
#include <memory>

#include "host/array.h"
#include "host/inexclude.h"
#include "host/math.h"
#include "host/objects.h"

namespace verdanix {

// Rx·Ry·Rz from one uniform draw u: each axis turns by the weighted random angle (u − 0.5)·720 degrees
// plus the fixed angle of that axis.
host::Matrix RandomAttachmentRotation(double u, const host::Vector& rotation, const host::Vector& weight);

host::Matrix ScaleMatrix(double x, double y, double z);

// The sizes of `count` placed copies for the growth setting `growth` (held from 0 to 1): a power ramp
// from a smallest size of 0.3 at growth 0 up to the growth, shuffled with `seed`.
host::FloatArray GrowthSizes(double growth, std::int32_t count, std::int32_t seed);

struct PolygonFrame {
  host::Vector centre;
  host::Vector normal;
};
// The centre (a triangle counts its third point twice) and unit normal of polygon `index` of `mesh`.
PolygonFrame PolygonCentreAndNormal(const host::PolygonObject& mesh, std::int32_t index);

// The list stored under `id`, or nullptr.
const host::InExcludeData* AttachmentList(const host::BaseContainer& data, std::int32_t id);

// An entry of a block: usable, missing (it does not resolve; skipped silently) or refused by the
// attachment check, which stops its block.
enum class AttachmentCheck { Usable, Missing, Refused };

// Checks `entry` against the generator; a refusal writes `refusalLine` to the console.
AttachmentCheck CheckAttachment(const host::BaseObject* entry, const host::BaseObject& generator,
                                const char* refusalLine);

struct ListEntry {
  host::BaseObject* object;  // nullptr when the entry does not resolve
  AttachmentCheck check;
};
// Entry `index` of `list` taken round and round (copy `index` of a block), resolved in the generator's
// document and checked as CheckAttachment does.
ListEntry CheckedListEntry(const host::InExcludeData& list, std::int64_t index, const host::BaseObject& generator,
                           const char* refusalLine);

// Inserts `copy` (when there is one) under `result` with matrix `m`.
void PlaceCopy(std::unique_ptr<host::BaseObject> copy, const host::Matrix& m, host::BaseObject& result);

}  // namespace verdanix
