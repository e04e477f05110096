// Instance objects: an object that shows another object (its reference) without copying its geometry.
// In the single modes it shows the reference once, at the instance's own matrix; as a multi-instance it
// shows the reference once per entry of its matrix list, each relative to the instance's matrix, with
// one colour per entry.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/math.h"
#include "host/objects.h"
#include "host/storage_vector.h"

namespace host {

// The library through which modules allocate instance objects.
constexpr std::int32_t ID_HOST_INSTANCE_LIBRARY = 431000180;
// The object type id of an instance (this host's number).
constexpr std::int32_t HOST_INSTANCE_OBJECT = 5126;
// Parameters of an instance: the reference (a link, written by SetReferenceObject), the mode and how the
// viewport shows the clones.
constexpr std::int32_t HOST_INSTANCE_REFERENCE = 1001;
constexpr std::int32_t HOST_INSTANCE_MODE = 1002;
constexpr std::int32_t HOST_INSTANCE_DISPLAY = 1004;
// Entries of HOST_INSTANCE_MODE.
constexpr std::int32_t HOST_INSTANCE_MODE_SINGLE = 0;
constexpr std::int32_t HOST_INSTANCE_MODE_RENDER = 1;
constexpr std::int32_t HOST_INSTANCE_MODE_MULTI = 2;
// Entries of HOST_INSTANCE_DISPLAY: the reference's geometry, a box per clone, a point per clone.
constexpr std::int32_t HOST_INSTANCE_DISPLAY_OBJECT = 0;
constexpr std::int32_t HOST_INSTANCE_DISPLAY_BOX = 1;
constexpr std::int32_t HOST_INSTANCE_DISPLAY_POINTS = 2;

// The lists of a multi-instance, like the point lists of objects from the host allocator's storage, so a
// rebuilt output finds their pages mapped.
using InstanceMatrixList = StorageVector<Matrix>;
using InstanceColourList = StorageVector<Vector>;

class InstanceObject : public BaseObject {
 public:
  InstanceObject() : BaseObject(HOST_INSTANCE_OBJECT) {}

  // Links the reference (nullptr clears it).
  void SetReferenceObject(const BaseObject* reference);
  // The reference: looked up first in the hierarchy this instance belongs to (from its top-most
  // ancestor down, which finds a reference that lives beside it in a generator's output), then in its
  // document. nullptr when the link is empty or the reference is gone.
  BaseObject* GetReferenceObject() const;

  // The multi-instance lists; the colour list may be shorter than the matrix list.
  void SetInstanceMatrices(InstanceMatrixList matrices) { matrices_ = std::move(matrices); }
  void SetInstanceColors(InstanceColourList colours) { colours_ = std::move(colours); }
  const InstanceMatrixList& InstanceMatrices() const { return matrices_; }
  const InstanceColourList& InstanceColors() const { return colours_; }

  // Where the reference appears, relative to the instance's own matrix: the matrix list as a
  // multi-instance, else once at the identity. Valid while the matrix list stays as it is.
  std::span<const Matrix> Placements() const;

 private:
  InstanceMatrixList matrices_;
  InstanceColourList colours_;
};

// A new instance object in mode HOST_INSTANCE_MODE_SINGLE; nullptr while a test makes allocations fail.
std::unique_ptr<InstanceObject> AllocInstanceObject();
// For tests: the next `count` allocations fail (0 turns this off).
void FailNextInstanceAllocations(int count);

}  // namespace host
