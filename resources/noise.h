// Seeded value noise that tiles: the lattice repeats every `period` cells, so a texture painted from it
// wraps without a seam.
#pragma once

#include <cstdint>

namespace resources {

// A value in [0, 1) for each lattice point, the same for every run.
double LatticeValue(std::int64_t x, std::int64_t y, std::uint32_t seed);
// Smoothly interpolated noise in [0, 1) at (x, y), cells of size 1, repeating every `period` cells.
double TiledNoise(double x, double y, int period, std::uint32_t seed);
// Sum of `octaves` octaves of TiledNoise from `period` cells over the unit square, in [0, 1).
double TiledFractal(double u, double v, int period, int octaves, std::uint32_t seed);

}  // namespace resources
