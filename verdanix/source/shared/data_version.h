// The data-version stamp every generator writes into its container when it is created; the content
// packs read it to refuse objects older than the settings their preset files assume.
#pragma once

#include <cstdint>

namespace verdanix {

inline constexpr std::int32_t ID_DATA_VERSION = 974518;
inline constexpr std::int32_t DATA_VERSION = 150;

}  // namespace verdanix
