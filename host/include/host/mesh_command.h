// Modelling commands of this host. The real host's commands are not known here; this stand-in keeps only
// the contract its callers rely on: a success flag and a result list whose first entry replaces the input.
// - 246 joins an object and every polygon object below it into one polygon object (points and polygons
//   appended in hierarchy order, each object's points taken through its matrix relative to the root; tags
//   are not carried over).
// - 230 turns a primitive into its polygon form (the sphere primitive only: see host/sphere_primitive.h);
//   any other object yields nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/objects.h"

namespace host {

constexpr std::int32_t ID_HOST_MESH_COMMAND = 246;
constexpr std::int32_t HOST_POLYGONIZE_COMMAND = 230;

struct ModelingCommandData {
  BaseDocument* document = nullptr;
  BaseObject* object = nullptr;
  // Filled by a successful command; the caller owns the objects.
  std::vector<std::unique_ptr<BaseObject>> result;
};

// Runs command `command` on `data.object`. False (nothing in the result) for an unknown command, a
// missing object, or while a test forces failures.
bool SendModelingCommand(std::int32_t command, ModelingCommandData& data);

// For tests: the next `count` commands fail (0 turns this off).
void FailNextModelingCommands(int count);

}  // namespace host
