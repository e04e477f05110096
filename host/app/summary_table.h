// The table printed after a scene is written: one row per scene object that gives geometry. Rows are
// taken as each object is written, so the table does not need the objects once the run has let go of
// them.
#pragma once

#include <cstdio>

#include "host/objects.h"
#include "scene_runner.h"

namespace vxhost {

// Adds to `frame` the rows of `object` and every scene object below it that is a generator or a polygon
// object, in hierarchy order: name, type, meshes (one per polygon object written, so one per clone of a
// scatter), points, polygons and selections of what it put in `frame`, and the time its output pass
// took ("cached" when the output was kept). Also adds a warning for every enabled generator among them
// that put no geometry in `frame`: the console lines its build printed (a refusal says why); when it
// printed none, the library it looked up that no loaded module provides, or else what it lacks that a
// build may need (child objects, linked objects); and, as `buildLines`, the console lines that the builds
// of every other object below it and in its output printed (BuildMessages). Call it once
// the object's meshes and output passes are in `frame`, while the object and its output still exist.
void RecordSummary(const host::BaseObject& object, WrittenFrame& frame);

// The table's header and the rows recorded in `frame`.
void PrintSummary(const WrittenFrame& frame, std::FILE* out);
// The warnings recorded in `frame`, a line each.
void WarnOfEmptyGenerators(const WrittenFrame& frame, std::FILE* out);

}  // namespace vxhost
