// The clones of one scatter build, in placement order: what its placing phases return and the generator
// keeps of its last complete build for the output and the viewport preview.
#pragma once

#include <cstdint>

#include "host/array.h"
#include "host/math.h"

namespace verdanix {

// Three arrays of one length: each clone's matrix in the generator's own space, the child it copies and
// its preview colour.
struct ScatterClones {
  host::MatrixArray matrices;
  host::IntArray childIndex;
  host::VectorArray colours;
  // False once a clone could not be appended for want of memory: the clones before it are all there are.
  bool complete = true;

  std::int64_t Count() const { return matrices.Count(); }
  // Appends one clone to the three arrays, or nothing when any of them cannot grow, so they always have
  // one length. False when the clone was dropped.
  bool Append(const host::Matrix& matrix, std::int32_t child, const host::Vector& colour);
  // Room in the three arrays for `more` clones beyond those they hold, made at once (grown by doubling
  // they would copy themselves over and over and hold up to twice the room). False when the host has no
  // memory for it.
  bool Reserve(std::int64_t more);
};

}  // namespace verdanix
