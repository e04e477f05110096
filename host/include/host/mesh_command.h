// Modelling command 246 of this host: joins an object and every polygon object below it into one polygon
// object (points and polygons appended in hierarchy order, each object's points taken through its matrix
// relative to the root; tags are not carried over). The real host's command is not known here; this
// stand-in only keeps the contract its callers rely on: a success flag and a result list whose first
// entry replaces the input.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/objects.h"

namespace host {

constexpr std::int32_t ID_HOST_MESH_COMMAND = 246;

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
