// Modelling commands of this host. The real host's commands are not known here; these stand-ins keep only
// the contract their callers rely on: a success flag and a result list whose first entry is the answer.
//
// - Command 246 (`ID_HOST_MESH_COMMAND`) joins an object and every polygon object below it into one
//   polygon object (points and polygons appended in hierarchy order, each object's points taken through
//   its matrix relative to the root). Texture coordinates and polygon selections are carried over: one
//   UVW tag when any object has one (zero coordinates for the polygons of those without), and one
//   selection per name, in the order the names first appear, holding every object's polygons of that
//   name; other tags are not.
// - Command 245 (`HOST_CURRENT_STATE_COMMAND`, current state to object) answers what the object looks like
//   once evaluated: a copy of the object is evaluated in a scratch document that takes its frame rate and
//   time from `data.document`, and the answer is the copy's state: for a generator, the state of its output
//   (an empty null object when it has none), placed by the generator's matrix and named after it, followed
//   by the states of its children unless they are its inputs; for any other object, a copy of the object
//   with the states of its children. Links held by the converted object are not resolved in the scratch
//   document, so a generator that needs a linked scene object builds without it.
// - Command 230 (`HOST_POLYGONIZE_COMMAND`) turns a primitive into its polygon form (the sphere primitive
//   only: see host/sphere_primitive.h); any other object yields nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/objects.h"

namespace host {

constexpr std::int32_t HOST_CURRENT_STATE_COMMAND = 245;
constexpr std::int32_t ID_HOST_MESH_COMMAND = 246;
constexpr std::int32_t HOST_POLYGONIZE_COMMAND = 230;

struct ModelingCommandData {
  BaseDocument* document = nullptr;
  BaseObject* object = nullptr;
  // Filled by a successful command; the caller owns the objects.
  std::vector<std::unique_ptr<BaseObject>> result;
};

// Runs command `command` on `data.object`. False (nothing in the result) for an unknown command, a
// missing object, command 245 without a document, or while a test forces failures.
bool SendModelingCommand(std::int32_t command, ModelingCommandData& data);

// For tests: the next `count` commands fail (0 turns this off).
void FailNextModelingCommands(int count);

}  // namespace host
