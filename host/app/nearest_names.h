// Suggestions for a misspelt name: the known names closest to it.
#pragma once

#include <string>
#include <vector>

namespace vxhost {

// Up to `count` of `known`, nearest to `name` first (edit distance, ignoring case; a name that holds
// `name` whole comes first), joined as "'A', 'B' or 'C'"; empty when `known` is empty. Of a `name` longer
// than every known name only as many characters as the longest has are compared.
std::string NearestNames(const std::string& name, const std::vector<std::string>& known, std::size_t count = 3);

// The one of `known` that `name` is most likely a slip for, unquoted: the nearest by edit distance
// (ignoring case) when it is at most half of `name`'s length away, else the first that `name` begins or
// that begins with `name`, of two characters or more; empty when none is near.
std::string LikelyMeant(const std::string& name, const std::vector<std::string>& known);

}  // namespace vxhost
