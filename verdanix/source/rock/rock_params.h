// Parameter ids of the rock generator object.
#pragma once

#include <cstdint>

namespace verdanix {

inline constexpr std::int32_t ROCK_EDITOR_SUBDIVISION = 10001;  // stored and shown; no build reads it
inline constexpr std::int32_t ROCK_RENDER_SUBDIVISION = 10002;  // sphere segments = value × 10
inline constexpr std::int32_t ROCK_SEED = 10003;
inline constexpr std::int32_t ROCK_SHAPE_NOISE_SCALE = 10004;
inline constexpr std::int32_t ROCK_SHAPE_STRENGTH = 10005;
inline constexpr std::int32_t ROCK_DETAIL_OCTAVES = 10006;
inline constexpr std::int32_t ROCK_SHRINK = 10007;
inline constexpr std::int32_t ROCK_SCALE_X = 10008;
inline constexpr std::int32_t ROCK_SCALE_Y = 10009;
inline constexpr std::int32_t ROCK_SCALE_Z = 10010;
inline constexpr std::int32_t ROCK_DETAIL_STRENGTH = 10011;
inline constexpr std::int32_t ROCK_DETAIL_NOISE_SCALE = 10012;
inline constexpr std::int32_t ROCK_DETAIL_RANGE_MIN = 10016;
inline constexpr std::int32_t ROCK_DETAIL_RANGE_MAX = 10017;
inline constexpr std::int32_t ROCK_DETAIL_SPLINE_START = 10018;
inline constexpr std::int32_t ROCK_FINE_STRENGTH = 10019;
inline constexpr std::int32_t ROCK_FINE_NOISE_SCALE = 10020;
inline constexpr std::int32_t ROCK_SHAPE_NOISE_OFFSET = 10021;
inline constexpr std::int32_t ROCK_DETAIL_SPLINE = 10022;
inline constexpr std::int32_t ROCK_DETAIL_NOISE_OFFSET = 10023;
inline constexpr std::int32_t ROCK_LEAN = 10024;
inline constexpr std::int32_t ROCK_LEAN_ANGLE = 10025;
inline constexpr std::int32_t ROCK_PROFILE_SPLINE = 10026;
inline constexpr std::int32_t ROCK_PROFILE_STRENGTH = 10027;
inline constexpr std::int32_t ROCK_SIZE = 10028;
inline constexpr std::int32_t ROCK_TAPER = 10029;
inline constexpr std::int32_t ROCK_Y_OFFSET = 10030;
inline constexpr std::int32_t ROCK_TITLE_IMAGE = 10031;
inline constexpr std::int32_t ROCK_NEW_SEED = 10033;
inline constexpr std::int32_t ROCK_CREATE_MATERIALS = 10034;
// Flipped on every render notice; nothing reads it.
inline constexpr std::int32_t ROCK_TOGGLE_STATE = 17000;

}  // namespace verdanix
