// The table printed after a scene is written: one row per scene object that gives geometry.
#pragma once

#include <cstdio>

#include "host/document.h"
#include "scene_runner.h"

namespace vxhost {

// Rows for every generator and polygon object of the document, in hierarchy order: name, type, meshes
// (one per polygon object written, so one per clone of a scatter), points, polygons and selections of
// what it put in `frame`, and the time its output pass took ("cached" when
// the output was kept).
void PrintSummary(const host::BaseDocument& document, const WrittenFrame& frame, std::FILE* out);

// A warning for every enabled generator that put no geometry in `frame`: the console lines its build
// printed (a refusal says why); when it printed none, the library it looked up that no loaded module
// provides, or else what it lacks that a build may need (child objects, linked objects).
void WarnOfEmptyGenerators(const host::BaseDocument& document, const WrittenFrame& frame, std::FILE* out);

}  // namespace vxhost
