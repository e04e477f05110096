// The last check of a tree's output pass: settings far outside their use (a scale of 1e308, an exponent of
// -2^31) can carry points beyond the range of numbers; such a result is replaced by nothing and named.
#pragma once

#include <string>

#include "host/container.h"
#include "host/objects.h"

namespace verdanix {

// The largest coordinate a point or matrix of the output may hold.
constexpr double MAX_TREE_COORDINATE = 1e15;

// Whether every point of the result's polygon objects and every matrix below it is a finite number within
// MAX_TREE_COORDINATE.
bool TreeOutputIsSound(const host::BaseObject& result);

// The console line that refuses an unsound result; it names the numeric setting furthest from its default.
std::string UnsoundOutputLine(const host::BaseContainer& data);

}  // namespace verdanix
