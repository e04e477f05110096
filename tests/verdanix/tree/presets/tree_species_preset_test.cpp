/*
 * Applies the species rows of the preset table to host objects and compares what lands in the
 * object's container with tables of expected values. Press finds a row by its label through
 * ButtonOf and hands it to ApplyTreePreset; the tests then read the settings back by type and by
 * number. The shared entry list says which settings a press must write and with which type, and
 * the common values are the baseline for counting a species' own values. A container keeps
 * whatever a press does not write, so tests take a new object per species unless they check what
 * survives a series of presses.
 */
#include "tree/presets/tree_species_preset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "host/container.h"
#include "host/objects.h"
#include "tree/presets/preset_entry_list.h"
#include "shared/bitmap_buttons.h"
#include "shared/generator_ids.h"
#include "tree/tree_params.h"
#include "tree/tree_preset_table.h"

namespace verdanix {
namespace {

// Per species, transcribed from the species tables apart from the preset sources: the base seed, the
// skeleton colour, and how many unconditional settings (colour aside) the species writes with a value
// other than the common one.
struct SpeciesFacts {
  // Must equal the button's label exactly, since ButtonOf finds the row by comparing the two.
  const char* species;
  // Read back from setting 10022 as an Int32.
  std::int32_t seed;
  // Read back from setting 10210 and compared for equality, so the components must be the same
  // decimals as in the preset source.
  host::Vector color;
  // Depends on two tables, the species' own values and the common ones, so a change to either can
  // move it.
  int differing;
};

// Values the species tables give, read back after a press with the UV entries switched on.
struct SpotValue {
  // The same label as in SpeciesFacts; a misspelt one is reported by ButtonOf as a missing button.
  const char* species;
  std::int32_t id;
  // Checked apart from the value, because the numeric getters convert: an Int32 17 and a Float 17
  // would read back as the same number.
  host::ValueType type;
  // Holds every kind of setting as a double; a Bool is given as kOn or kOff, which is also how
  // ReadNumber reports it.
  double value;
};

// Bounds within which every species from Pinus Taeda to Yellow Cypress keeps the settings left open to it.
struct Bound {
  // An id can have just one range here, shared by all the species in the group, so the range has
  // to span the smallest and the largest value among them.
  std::int32_t id;
  // Inclusive, as the test compares with greater-or-equal.
  double low;
  // Inclusive too, so a species may sit exactly on the limit.
  double high;
};

// Species that write one setting outside the shared entry list.
const std::set<std::string> kSpeciesWithExtraWrite = {"Aralia", "Bamboo", "Barberri", "Lagerstroemia",
                                                      "Willow"};

// One row for each of the 71 species buttons. The counts run from 11 for Rainbow Eucalyptus to 93
// for Japanese Pine. After a change to one common value, a species whose own value now equals it
// drops out of its count and one that no longer equals it comes in, so several rows may need a new
// number at once.
constexpr SpeciesFacts kFacts[] = {
    {"Abies Fraseri", 5234, {0.42, 0.643, 0.125}, 28},
    {"Acer", 5230, {0.812, 0.345, 0.408}, 23},
    {"Albizia", 5230, {0, 1, 0}, 26},
    {"Apple", 4116, {0.85, 1, 0}, 24},
    {"Aralia", 3655, {1, 0.58, 0}, 29},
    {"Aspen", 3340, {1, 0.788, 0.471}, 21},
    {"Bamboo", 4345, {0, 0.7, 0.047}, 24},
    {"Barberri", 5230, {1, 0, 0.6}, 26},
    {"Beach Palm", 5231, {0, 0.54, 0}, 24},
    {"Beech", 3995, {0, 0.41, 0.191}, 25},
    {"Birch", 5230, {0.184, 0.41, 0}, 27},
    {"Blue Spruce", 5230, {0.184, 0.41, 0.161}, 23},
    {"Carolina Poplar", 5230, {0.184, 0.41, 0.361}, 20},
    {"Ceiba", 5230, {0.392, 0.41, 0}, 22},
    {"Coconut Palm", 5230, {0.322, 0.41, 0.243}, 21},
    {"Cork", 5230, {0.333, 0.41, 0.322}, 85},
    {"Cornus", 5230, {0.0, 0.73, 0.669}, 72},
    {"Cupressaceae", 5230, {0.0, 0.62, 0.269}, 65},
    {"Curly Palm", 5230, {0.282, 0.62, 0.269}, 53},
    {"Cypress Oak", 5230, {0.318, 0.62, 0.269}, 63},
    {"Date Palm", 5230, {0.0, 0.459, 0.269}, 51},
    {"Delonix", 5230, {0.0, 0.62, 0.431}, 71},
    {"Eucalyptus", 5230, {0.204, 0.451, 0.0}, 68},
    {"Heartwood", 5230, {0.345, 0.522, 0.269}, 82},
    {"Japanese Pine", 5230, {0.0, 0.62, 0.451}, 93},
    {"Juniper", 2642, {0.0, 0.392, 0.357}, 81},
    {"Kaizuka", 5230, {0.0, 0.333, 0.269}, 58},
    {"Lagerstroemia", 5230, {0.834, 0.0, 0.91}, 64},
    {"Lebanon Cedar", 4170, {0.21, 0.3, 0.0}, 92},
    {"Lemon", 5230, {1.0, 0.733, 0.0}, 56},
    {"Live Oak", 6397, {0.21, 0.216, 0.0}, 56},
    {"Mangrove", 5869, {0.21, 0.408, 0.0}, 65},
    {"Maple", 5230, {0.329, 0.3, 0.0}, 47},
    {"Morton", 5230, {0.0, 0.501, 0.278}, 67},
    {"Mountain Maple", 5230, {0.0, 0.501, 0.412}, 79},
    {"Oak", 5230, {0.0, 0.501, 0.204}, 59},
    {"Oleaceae", 1346, {0.122, 0.384, 0.125}, 89},
    {"Olive", 5230, {0.0, 0.424, 0.306}, 74},
    {"Orange", 5230, {0.761, 0.447, 0.121}, 52},
    {"Palmetto", 5230, {0.0, 0.56, 0.149}, 47},
    {"Peach", 5230, {0.373, 0.56, 0.0}, 60},
    {"Pertusa", 5230, {0.165, 0.4, 0.0}, 88},
    {"Picea Abies", 5230, {0.373, 0.471, 0.0}, 67},
    {"Pine", 5230, {0.149, 0.478, 0.0}, 79},
    {"Pinus Longaeva", 5230, {0.192, 0.56, 0.0}, 76},
    {"Pinus Strobus", 5230, {0.327, 0.56, 0.0}, 66},
    {"Pinus Taeda", 5230, {0.413, 0.56, 0.207}, 17},
    {"Platanus", 6615, {0.56, 0.56, 0.207}, 17},
    {"Plumeria", 5230, {0.161, 0.361, 0.207}, 21},
    {"Ponytail Palm", 6222, {0.325, 0.56, 0.207}, 24},
    {"Populus Nigra", 5230, {0.165, 0.306, 0.207}, 18},
    {"Prosopis", 3733, {0.207, 0.56, 0.437}, 18},
    {"Prunus", 6528, {0.207, 0.56, 0.263}, 17},
    {"Pseudo Camellia", 5230, {0.133, 0.56, 0.207}, 16},
    {"Pyrus", 5230, {0.808, 0.541, 0.227}, 16},
    {"Queen Palm", 5230, {0.27, 0.73, 0.454}, 19},
    {"Rainbow Eucalyptus", 5230, {0.4, 0.263, 0.024}, 11},
    {"Red Maple", 5230, {0.73, 0.27, 0.27}, 13},
    {"Red Oak", 5230, {0.168, 0.73, 0.205}, 15},
    {"Rosegum", 4361, {0.168, 0.369, 0.205}, 16},
    {"Senegalia", 6833, {0.168, 0.73, 0.318}, 12},
    {"Sycamore", 6091, {0.374, 0.73, 0.168}, 16},
    {"Taxodium", 5230, {0.374, 0.396, 0.168}, 16},
    {"Thorn", 5230, {0.435, 0.424, 0.168}, 12},
    {"Tilia", 5230, {0.173, 0.435, 0.106}, 15},
    {"Tupelo", 5230, {0.204, 0.239, 0.11}, 13},
    {"Tuscan Cypress", 5230, {0.225, 0.271, 0.101}, 17},
    {"Ulmaceae", 4607, {0.225, 0.353, 0.101}, 14},
    {"White Birch", 5230, {0.369, 0.44, 0.101}, 14},
    {"Willow", 5230, {0.225, 0.44, 0.101}, 14},
    {"Yellow Cypress", 3254, {0.225, 0.278, 0.101}, 17},
};
// The rows come in runs: six settings each from Abies Fraseri to Coconut Palm, five each from Cork
// to Pinus Strobus, eight each from Pinus Taeda to Yellow Cypress, then single rows for chosen
// values. Their order has no effect, as each row is checked on its own object. Every species has a
// row for 10231, which a press writes only while the extras switch is on, so the test that uses
// this table must set that switch.
constexpr SpotValue kSpotValues[] = {
    {"Abies Fraseri", 10011, host::ValueType::Float, 920.5},
    {"Abies Fraseri", 10037, host::ValueType::Int32, 17},
    {"Abies Fraseri", 10040, host::ValueType::Float, 26.47},
    {"Abies Fraseri", 10253, host::ValueType::Bool, kOff},
    {"Abies Fraseri", 10236, host::ValueType::Float, 2},
    {"Abies Fraseri", 10231, host::ValueType::Float, 10},
    {"Acer", 10011, host::ValueType::Float, 598.858},
    {"Acer", 10037, host::ValueType::Int32, 9},
    {"Acer", 10040, host::ValueType::Float, 34.17},
    {"Acer", 10253, host::ValueType::Bool, kOn},
    {"Acer", 10236, host::ValueType::Float, 10},
    {"Acer", 10231, host::ValueType::Float, 3},
    {"Albizia", 10011, host::ValueType::Float, 258.6},
    {"Albizia", 10037, host::ValueType::Int32, 4},
    {"Albizia", 10040, host::ValueType::Float, 25},
    {"Albizia", 10253, host::ValueType::Bool, kOn},
    {"Albizia", 10236, host::ValueType::Float, 4},
    {"Albizia", 10231, host::ValueType::Float, 3},
    {"Apple", 10011, host::ValueType::Float, 693.2},
    {"Apple", 10037, host::ValueType::Int32, 8},
    {"Apple", 10040, host::ValueType::Float, 40.91},
    {"Apple", 10253, host::ValueType::Bool, kOff},
    {"Apple", 10236, host::ValueType::Float, 6},
    {"Apple", 10231, host::ValueType::Float, 3},
    {"Aralia", 10011, host::ValueType::Float, 0.1},
    {"Aralia", 10037, host::ValueType::Int32, 3},
    {"Aralia", 10040, host::ValueType::Float, 25.51},
    {"Aralia", 10253, host::ValueType::Bool, kOn},
    {"Aralia", 10236, host::ValueType::Float, 4},
    {"Aralia", 10231, host::ValueType::Float, 3},
    {"Aspen", 10011, host::ValueType::Float, 1100},
    {"Aspen", 10037, host::ValueType::Int32, 7},
    {"Aspen", 10040, host::ValueType::Float, 50},
    {"Aspen", 10253, host::ValueType::Bool, kOn},
    {"Aspen", 10236, host::ValueType::Float, 6},
    {"Aspen", 10231, host::ValueType::Float, 3},
    {"Bamboo", 10011, host::ValueType::Float, 1},
    {"Bamboo", 10037, host::ValueType::Int32, 5},
    {"Bamboo", 10040, host::ValueType::Float, 50},
    {"Bamboo", 10253, host::ValueType::Bool, kOn},
    {"Bamboo", 10236, host::ValueType::Float, 9.78},
    {"Bamboo", 10231, host::ValueType::Float, 2},
    {"Barberri", 10011, host::ValueType::Float, 1},
    {"Barberri", 10037, host::ValueType::Int32, 10},
    {"Barberri", 10040, host::ValueType::Float, 0},
    {"Barberri", 10253, host::ValueType::Bool, kOn},
    {"Barberri", 10236, host::ValueType::Float, 7},
    {"Barberri", 10231, host::ValueType::Float, 2},
    {"Beach Palm", 10011, host::ValueType::Float, 1284.1},
    {"Beach Palm", 10037, host::ValueType::Int32, 5},
    {"Beach Palm", 10040, host::ValueType::Float, 50},
    {"Beach Palm", 10253, host::ValueType::Bool, kOn},
    {"Beach Palm", 10236, host::ValueType::Float, 6},
    {"Beach Palm", 10231, host::ValueType::Float, 5},
    {"Beech", 10011, host::ValueType::Float, 900},
    {"Beech", 10037, host::ValueType::Int32, 10},
    {"Beech", 10040, host::ValueType::Float, 63.05},
    {"Beech", 10253, host::ValueType::Bool, kOff},
    {"Beech", 10236, host::ValueType::Float, 7},
    {"Beech", 10231, host::ValueType::Float, 5},
    {"Birch", 10011, host::ValueType::Float, 852.3},
    {"Birch", 10037, host::ValueType::Int32, 3},
    {"Birch", 10040, host::ValueType::Float, 45.72},
    {"Birch", 10253, host::ValueType::Bool, kOff},
    {"Birch", 10236, host::ValueType::Float, 3.5},
    {"Birch", 10231, host::ValueType::Float, 10},
    {"Blue Spruce", 10011, host::ValueType::Float, 803},
    {"Blue Spruce", 10037, host::ValueType::Int32, 35},
    {"Blue Spruce", 10040, host::ValueType::Float, 50},
    {"Blue Spruce", 10253, host::ValueType::Bool, kOff},
    {"Blue Spruce", 10236, host::ValueType::Float, 2},
    {"Blue Spruce", 10231, host::ValueType::Float, 10},
    {"Carolina Poplar", 10011, host::ValueType::Float, 897.7},
    {"Carolina Poplar", 10037, host::ValueType::Int32, 7},
    {"Carolina Poplar", 10040, host::ValueType::Float, 33},
    {"Carolina Poplar", 10253, host::ValueType::Bool, kOn},
    {"Carolina Poplar", 10236, host::ValueType::Float, 10},
    {"Carolina Poplar", 10231, host::ValueType::Float, 10},
    {"Ceiba", 10011, host::ValueType::Float, 761.4},
    {"Ceiba", 10037, host::ValueType::Int32, 7},
    {"Ceiba", 10040, host::ValueType::Float, 30},
    {"Ceiba", 10253, host::ValueType::Bool, kOn},
    {"Ceiba", 10236, host::ValueType::Float, 4},
    {"Ceiba", 10231, host::ValueType::Float, 5},
    {"Coconut Palm", 10011, host::ValueType::Float, 1300},
    {"Coconut Palm", 10037, host::ValueType::Int32, 5},
    {"Coconut Palm", 10040, host::ValueType::Float, 50},
    {"Coconut Palm", 10253, host::ValueType::Bool, kOn},
    {"Coconut Palm", 10236, host::ValueType::Float, 5},
    {"Coconut Palm", 10231, host::ValueType::Float, 5},
    {"Cork", 10003, host::ValueType::Float, 83.2},
    {"Cork", 10062, host::ValueType::Float, 1.0},
    {"Cork", 10248, host::ValueType::Int32, 3},
    {"Cork", 10682, host::ValueType::Float, 1.0},
    {"Cork", 10231, host::ValueType::Float, 4.0},
    {"Cornus", 10001, host::ValueType::Int32, 80},
    {"Cornus", 10042, host::ValueType::Float, 125.0},
    {"Cornus", 10265, host::ValueType::Float, 45.0},
    {"Cornus", 10681, host::ValueType::Float, 1.0},
    {"Cornus", 10231, host::ValueType::Float, 3.0},
    {"Cupressaceae", 10001, host::ValueType::Int32, 99},
    {"Cupressaceae", 10036, host::ValueType::Float, 171.0},
    {"Cupressaceae", 10153, host::ValueType::Float, 44.0},
    {"Cupressaceae", 10676, host::ValueType::Float, 5.0},
    {"Cupressaceae", 10231, host::ValueType::Float, 6.0},
    {"Curly Palm", 10000, host::ValueType::Int32, 1},
    {"Curly Palm", 10037, host::ValueType::Int32, 30},
    {"Curly Palm", 10264, host::ValueType::Float, 29.31},
    {"Curly Palm", 10676, host::ValueType::Float, 59.4},
    {"Curly Palm", 10231, host::ValueType::Float, 6.0},
    {"Cypress Oak", 10003, host::ValueType::Float, 30.0},
    {"Cypress Oak", 10040, host::ValueType::Float, 25.0},
    {"Cypress Oak", 10237, host::ValueType::Float, 9.0},
    {"Cypress Oak", 10628, host::ValueType::Float, 8.0},
    {"Cypress Oak", 10231, host::ValueType::Float, 10.0},
    {"Date Palm", 10000, host::ValueType::Int32, 1},
    {"Date Palm", 10062, host::ValueType::Float, 1.5},
    {"Date Palm", 10265, host::ValueType::Float, 50.0},
    {"Date Palm", 10676, host::ValueType::Float, 25.0},
    {"Date Palm", 10231, host::ValueType::Float, 7.0},
    {"Delonix", 10003, host::ValueType::Float, 23.2},
    {"Delonix", 10041, host::ValueType::Float, 180.0},
    {"Delonix", 10278, host::ValueType::Int32, 1},
    {"Delonix", 10680, host::ValueType::Float, 1.0},
    {"Delonix", 10231, host::ValueType::Float, 10.0},
    {"Eucalyptus", 10003, host::ValueType::Float, 50.5},
    {"Eucalyptus", 10038, host::ValueType::Float, 0.9},
    {"Eucalyptus", 10239, host::ValueType::Int32, 4},
    {"Eucalyptus", 10628, host::ValueType::Float, 12.0},
    {"Eucalyptus", 10231, host::ValueType::Float, 10.0},
    {"Heartwood", 10004, host::ValueType::Int32, 12},
    {"Heartwood", 10043, host::ValueType::Float, 4.0},
    {"Heartwood", 10251, host::ValueType::Float, 0.0},
    {"Heartwood", 10676, host::ValueType::Float, 15.0},
    {"Heartwood", 10231, host::ValueType::Float, 10.0},
    {"Japanese Pine", 10000, host::ValueType::Int32, 4},
    {"Japanese Pine", 10076, host::ValueType::Float, 0.3},
    {"Japanese Pine", 10346, host::ValueType::Float, 9.17},
    {"Japanese Pine", 10650, host::ValueType::Float, 3.0},
    {"Japanese Pine", 10231, host::ValueType::Float, 4.0},
    {"Juniper", 10000, host::ValueType::Int32, 4},
    {"Juniper", 10042, host::ValueType::Float, 150.0},
    {"Juniper", 10146, host::ValueType::Float, 0.0},
    {"Juniper", 10664, host::ValueType::Float, 1.27},
    {"Juniper", 10231, host::ValueType::Float, 1.0},
    {"Kaizuka", 10000, host::ValueType::Int32, 1},
    {"Kaizuka", 10035, host::ValueType::Float, 145.02},
    {"Kaizuka", 10253, host::ValueType::Bool, kOff},
    {"Kaizuka", 10664, host::ValueType::Float, 1.23},
    {"Kaizuka", 10231, host::ValueType::Float, 10.0},
    {"Lagerstroemia", 10000, host::ValueType::Int32, 4},
    {"Lagerstroemia", 10042, host::ValueType::Float, 100.0},
    {"Lagerstroemia", 10145, host::ValueType::Float, 35.0},
    {"Lagerstroemia", 10676, host::ValueType::Float, 12.0},
    {"Lagerstroemia", 10231, host::ValueType::Float, 1.0},
    {"Lebanon Cedar", 10001, host::ValueType::Int32, 30},
    {"Lebanon Cedar", 10042, host::ValueType::Float, 445.9},
    {"Lebanon Cedar", 10245, host::ValueType::Float, 0.99},
    {"Lebanon Cedar", 10646, host::ValueType::Float, 1.0},
    {"Lebanon Cedar", 10231, host::ValueType::Float, 2.0},
    {"Lemon", 10001, host::ValueType::Int32, 80},
    {"Lemon", 10034, host::ValueType::Float, 13.0},
    {"Lemon", 10237, host::ValueType::Float, 30.75},
    {"Lemon", 10628, host::ValueType::Float, 12.0},
    {"Lemon", 10231, host::ValueType::Float, 3.0},
    {"Live Oak", 10003, host::ValueType::Float, 71.7},
    {"Live Oak", 10036, host::ValueType::Float, 171.0},
    {"Live Oak", 10241, host::ValueType::Float, 30.0},
    {"Live Oak", 10628, host::ValueType::Float, 39.41},
    {"Live Oak", 10231, host::ValueType::Float, 4.0},
    {"Mangrove", 10003, host::ValueType::Float, 33.0},
    {"Mangrove", 10039, host::ValueType::Float, 0.5},
    {"Mangrove", 10248, host::ValueType::Int32, 3},
    {"Mangrove", 10676, host::ValueType::Float, 10.0},
    {"Mangrove", 10231, host::ValueType::Float, 10.0},
    {"Maple", 10003, host::ValueType::Float, 49.8},
    {"Maple", 10038, host::ValueType::Float, 0.86},
    {"Maple", 10241, host::ValueType::Float, 30.0},
    {"Maple", 10628, host::ValueType::Float, 22.3},
    {"Maple", 10231, host::ValueType::Float, 5.0},
    {"Morton", 10001, host::ValueType::Int32, 80},
    {"Morton", 10039, host::ValueType::Float, 0.68},
    {"Morton", 10224, host::ValueType::Float, 22.0},
    {"Morton", 10676, host::ValueType::Float, 15.0},
    {"Morton", 10231, host::ValueType::Float, 5.0},
    {"Mountain Maple", 10000, host::ValueType::Int32, 4},
    {"Mountain Maple", 10045, host::ValueType::Float, 123.38},
    {"Mountain Maple", 10163, host::ValueType::Float, 45.0},
    {"Mountain Maple", 10676, host::ValueType::Float, 15.0},
    {"Mountain Maple", 10231, host::ValueType::Float, 10.0},
    {"Oak", 10000, host::ValueType::Int32, 4},
    {"Oak", 10037, host::ValueType::Int32, 7},
    {"Oak", 10161, host::ValueType::Float, 0.5},
    {"Oak", 10646, host::ValueType::Float, 2.06},
    {"Oak", 10231, host::ValueType::Float, 5.0},
    {"Oleaceae", 10001, host::ValueType::Int32, 70},
    {"Oleaceae", 10045, host::ValueType::Float, 248.92},
    {"Oleaceae", 10239, host::ValueType::Int32, 5},
    {"Oleaceae", 10676, host::ValueType::Float, 15.0},
    {"Oleaceae", 10231, host::ValueType::Float, 5.0},
    {"Olive", 10000, host::ValueType::Int32, 4},
    {"Olive", 10085, host::ValueType::Float, 0.35},
    {"Olive", 10252, host::ValueType::Float, 45.0},
    {"Olive", 10676, host::ValueType::Float, 3.0},
    {"Olive", 10231, host::ValueType::Float, 3.0},
    {"Orange", 10003, host::ValueType::Float, 29.1},
    {"Orange", 10043, host::ValueType::Float, 3.0},
    {"Orange", 10242, host::ValueType::Float, 4.0},
    {"Orange", 10628, host::ValueType::Float, 12.84},
    {"Orange", 10231, host::ValueType::Float, 10.0},
    {"Palmetto", 10000, host::ValueType::Int32, 2},
    {"Palmetto", 10100, host::ValueType::Bool, kOff},
    {"Palmetto", 10344, host::ValueType::Float, 1.0},
    {"Palmetto", 10680, host::ValueType::Float, 1.0},
    {"Palmetto", 10231, host::ValueType::Float, 3.0},
    {"Peach", 10003, host::ValueType::Float, 29.1},
    {"Peach", 10045, host::ValueType::Float, 114.72},
    {"Peach", 10265, host::ValueType::Float, 10.0},
    {"Peach", 10676, host::ValueType::Float, 3.0},
    {"Peach", 10231, host::ValueType::Float, 8.0},
    {"Pertusa", 10000, host::ValueType::Int32, 4},
    {"Pertusa", 10043, host::ValueType::Float, 13.7},
    {"Pertusa", 10335, host::ValueType::Float, 1.41},
    {"Pertusa", 10658, host::ValueType::Float, 40.43},
    {"Pertusa", 10231, host::ValueType::Float, 6.0},
    {"Picea Abies", 10000, host::ValueType::Int32, 2},
    {"Picea Abies", 10041, host::ValueType::Float, 180.0},
    {"Picea Abies", 10248, host::ValueType::Int32, 2},
    {"Picea Abies", 10676, host::ValueType::Float, 15.0},
    {"Picea Abies", 10231, host::ValueType::Float, 10.0},
    {"Pine", 10003, host::ValueType::Float, 63.0},
    {"Pine", 10044, host::ValueType::Float, 400.43},
    {"Pine", 10171, host::ValueType::Float, 22.0},
    {"Pine", 10676, host::ValueType::Float, 5.0},
    {"Pine", 10231, host::ValueType::Float, 7.0},
    {"Pinus Longaeva", 10001, host::ValueType::Int32, 77},
    {"Pinus Longaeva", 10039, host::ValueType::Float, 0.54},
    {"Pinus Longaeva", 10342, host::ValueType::Float, 6.46},
    {"Pinus Longaeva", 10676, host::ValueType::Float, 5.0},
    {"Pinus Longaeva", 10231, host::ValueType::Float, 7.0},
    {"Pinus Strobus", 10000, host::ValueType::Int32, 2},
    {"Pinus Strobus", 10042, host::ValueType::Float, 30.0},
    {"Pinus Strobus", 10250, host::ValueType::Float, 45.0},
    {"Pinus Strobus", 10676, host::ValueType::Float, 3.0},
    {"Pinus Strobus", 10231, host::ValueType::Float, 10.0},
    {"Pinus Taeda", 10099, host::ValueType::Int32, 4},
    {"Pinus Taeda", 10011, host::ValueType::Float, 852.3},
    {"Pinus Taeda", 10047, host::ValueType::Int32, 6},
    {"Pinus Taeda", 10004, host::ValueType::Int32, 10},
    {"Pinus Taeda", 10253, host::ValueType::Bool, kOff},
    {"Pinus Taeda", 10288, host::ValueType::Int32, 10295},
    {"Pinus Taeda", 10231, host::ValueType::Float, 7},
    {"Pinus Taeda", 10100, host::ValueType::Bool, kOn},
    {"Platanus", 10099, host::ValueType::Int32, 4},
    {"Platanus", 10011, host::ValueType::Float, 700},
    {"Platanus", 10047, host::ValueType::Int32, 7},
    {"Platanus", 10004, host::ValueType::Int32, 10},
    {"Platanus", 10253, host::ValueType::Bool, kOn},
    {"Platanus", 10288, host::ValueType::Int32, 10295},
    {"Platanus", 10231, host::ValueType::Float, 7},
    {"Platanus", 10100, host::ValueType::Bool, kOn},
    {"Plumeria", 10099, host::ValueType::Int32, 5},
    {"Plumeria", 10011, host::ValueType::Float, 200},
    {"Plumeria", 10047, host::ValueType::Int32, 2},
    {"Plumeria", 10004, host::ValueType::Int32, 7},
    {"Plumeria", 10253, host::ValueType::Bool, kOn},
    {"Plumeria", 10288, host::ValueType::Int32, 10289},
    {"Plumeria", 10231, host::ValueType::Float, 4},
    {"Plumeria", 10100, host::ValueType::Bool, kOff},
    {"Ponytail Palm", 10099, host::ValueType::Int32, 3},
    {"Ponytail Palm", 10011, host::ValueType::Float, 170.5},
    {"Ponytail Palm", 10047, host::ValueType::Int32, 3},
    {"Ponytail Palm", 10004, host::ValueType::Int32, 15},
    {"Ponytail Palm", 10253, host::ValueType::Bool, kOff},
    {"Ponytail Palm", 10288, host::ValueType::Int32, 10295},
    {"Ponytail Palm", 10231, host::ValueType::Float, 1},
    {"Ponytail Palm", 10100, host::ValueType::Bool, kOn},
    {"Populus Nigra", 10099, host::ValueType::Int32, 4},
    {"Populus Nigra", 10011, host::ValueType::Float, 1488.6},
    {"Populus Nigra", 10047, host::ValueType::Int32, 7},
    {"Populus Nigra", 10004, host::ValueType::Int32, 16},
    {"Populus Nigra", 10253, host::ValueType::Bool, kOn},
    {"Populus Nigra", 10288, host::ValueType::Int32, 10295},
    {"Populus Nigra", 10231, host::ValueType::Float, 10},
    {"Populus Nigra", 10100, host::ValueType::Bool, kOn},
    {"Prosopis", 10099, host::ValueType::Int32, 5},
    {"Prosopis", 10011, host::ValueType::Float, 750},
    {"Prosopis", 10047, host::ValueType::Int32, 4},
    {"Prosopis", 10004, host::ValueType::Int32, 12},
    {"Prosopis", 10253, host::ValueType::Bool, kOn},
    {"Prosopis", 10288, host::ValueType::Int32, 10299},
    {"Prosopis", 10231, host::ValueType::Float, 10},
    {"Prosopis", 10100, host::ValueType::Bool, kOn},
    {"Prunus", 10099, host::ValueType::Int32, 4},
    {"Prunus", 10011, host::ValueType::Float, 450},
    {"Prunus", 10047, host::ValueType::Int32, 5},
    {"Prunus", 10004, host::ValueType::Int32, 14},
    {"Prunus", 10253, host::ValueType::Bool, kOff},
    {"Prunus", 10288, host::ValueType::Int32, 10295},
    {"Prunus", 10231, host::ValueType::Float, 3},
    {"Prunus", 10100, host::ValueType::Bool, kOn},
    {"Pseudo Camellia", 10099, host::ValueType::Int32, 5},
    {"Pseudo Camellia", 10011, host::ValueType::Float, 375},
    {"Pseudo Camellia", 10047, host::ValueType::Int32, 6},
    {"Pseudo Camellia", 10004, host::ValueType::Int32, 10},
    {"Pseudo Camellia", 10253, host::ValueType::Bool, kOn},
    {"Pseudo Camellia", 10288, host::ValueType::Int32, 10295},
    {"Pseudo Camellia", 10231, host::ValueType::Float, 3},
    {"Pseudo Camellia", 10100, host::ValueType::Bool, kOn},
    {"Pyrus", 10099, host::ValueType::Int32, 5},
    {"Pyrus", 10011, host::ValueType::Float, 1784.1},
    {"Pyrus", 10047, host::ValueType::Int32, 3},
    {"Pyrus", 10004, host::ValueType::Int32, 10},
    {"Pyrus", 10253, host::ValueType::Bool, kOff},
    {"Pyrus", 10288, host::ValueType::Int32, 10289},
    {"Pyrus", 10231, host::ValueType::Float, 10},
    {"Pyrus", 10100, host::ValueType::Bool, kOn},
    {"Queen Palm", 10099, host::ValueType::Int32, 1},
    {"Queen Palm", 10011, host::ValueType::Float, 897.7},
    {"Queen Palm", 10047, host::ValueType::Int32, 4},
    {"Queen Palm", 10004, host::ValueType::Int32, 20},
    {"Queen Palm", 10253, host::ValueType::Bool, kOn},
    {"Queen Palm", 10288, host::ValueType::Int32, 10295},
    {"Queen Palm", 10231, host::ValueType::Float, 10},
    {"Queen Palm", 10100, host::ValueType::Bool, kOff},
    {"Rainbow Eucalyptus", 10099, host::ValueType::Int32, 5},
    {"Rainbow Eucalyptus", 10011, host::ValueType::Float, 1500},
    {"Rainbow Eucalyptus", 10047, host::ValueType::Int32, 7},
    {"Rainbow Eucalyptus", 10004, host::ValueType::Int32, 10},
    {"Rainbow Eucalyptus", 10253, host::ValueType::Bool, kOn},
    {"Rainbow Eucalyptus", 10288, host::ValueType::Int32, 10295},
    {"Rainbow Eucalyptus", 10231, host::ValueType::Float, 7},
    {"Rainbow Eucalyptus", 10100, host::ValueType::Bool, kOn},
    {"Red Maple", 10099, host::ValueType::Int32, 4},
    {"Red Maple", 10011, host::ValueType::Float, 715.9},
    {"Red Maple", 10047, host::ValueType::Int32, 4},
    {"Red Maple", 10004, host::ValueType::Int32, 10},
    {"Red Maple", 10253, host::ValueType::Bool, kOn},
    {"Red Maple", 10288, host::ValueType::Int32, 10295},
    {"Red Maple", 10231, host::ValueType::Float, 7},
    {"Red Maple", 10100, host::ValueType::Bool, kOn},
    {"Red Oak", 10099, host::ValueType::Int32, 6},
    {"Red Oak", 10011, host::ValueType::Float, 800},
    {"Red Oak", 10047, host::ValueType::Int32, 3},
    {"Red Oak", 10004, host::ValueType::Int32, 12},
    {"Red Oak", 10253, host::ValueType::Bool, kOn},
    {"Red Oak", 10288, host::ValueType::Int32, 10295},
    {"Red Oak", 10231, host::ValueType::Float, 10},
    {"Red Oak", 10100, host::ValueType::Bool, kOn},
    {"Rosegum", 10099, host::ValueType::Int32, 4},
    {"Rosegum", 10011, host::ValueType::Float, 693.2},
    {"Rosegum", 10047, host::ValueType::Int32, 7},
    {"Rosegum", 10004, host::ValueType::Int32, 10},
    {"Rosegum", 10253, host::ValueType::Bool, kOn},
    {"Rosegum", 10288, host::ValueType::Int32, 10295},
    {"Rosegum", 10231, host::ValueType::Float, 4},
    {"Rosegum", 10100, host::ValueType::Bool, kOn},
    {"Senegalia", 10099, host::ValueType::Int32, 6},
    {"Senegalia", 10011, host::ValueType::Float, 965.9},
    {"Senegalia", 10047, host::ValueType::Int32, 4},
    {"Senegalia", 10004, host::ValueType::Int32, 10},
    {"Senegalia", 10253, host::ValueType::Bool, kOff},
    {"Senegalia", 10288, host::ValueType::Int32, 10295},
    {"Senegalia", 10231, host::ValueType::Float, 6},
    {"Senegalia", 10100, host::ValueType::Bool, kOn},
    {"Sycamore", 10099, host::ValueType::Int32, 6},
    {"Sycamore", 10011, host::ValueType::Float, 625},
    {"Sycamore", 10047, host::ValueType::Int32, 4},
    {"Sycamore", 10004, host::ValueType::Int32, 10},
    {"Sycamore", 10253, host::ValueType::Bool, kOn},
    {"Sycamore", 10288, host::ValueType::Int32, 10295},
    {"Sycamore", 10231, host::ValueType::Float, 5},
    {"Sycamore", 10100, host::ValueType::Bool, kOn},
    {"Taxodium", 10099, host::ValueType::Int32, 6},
    {"Taxodium", 10011, host::ValueType::Float, 1250},
    {"Taxodium", 10047, host::ValueType::Int32, 4},
    {"Taxodium", 10004, host::ValueType::Int32, 10},
    {"Taxodium", 10253, host::ValueType::Bool, kOn},
    {"Taxodium", 10288, host::ValueType::Int32, 10295},
    {"Taxodium", 10231, host::ValueType::Float, 10},
    {"Taxodium", 10100, host::ValueType::Bool, kOn},
    {"Thorn", 10099, host::ValueType::Int32, 5},
    {"Thorn", 10011, host::ValueType::Float, 647.7},
    {"Thorn", 10047, host::ValueType::Int32, 7},
    {"Thorn", 10004, host::ValueType::Int32, 8},
    {"Thorn", 10253, host::ValueType::Bool, kOn},
    {"Thorn", 10288, host::ValueType::Int32, 10295},
    {"Thorn", 10231, host::ValueType::Float, 7},
    {"Thorn", 10100, host::ValueType::Bool, kOn},
    {"Tilia", 10099, host::ValueType::Int32, 4},
    {"Tilia", 10011, host::ValueType::Float, 900},
    {"Tilia", 10047, host::ValueType::Int32, 4},
    {"Tilia", 10004, host::ValueType::Int32, 7},
    {"Tilia", 10253, host::ValueType::Bool, kOn},
    {"Tilia", 10288, host::ValueType::Int32, 10289},
    {"Tilia", 10231, host::ValueType::Float, 10},
    {"Tilia", 10100, host::ValueType::Bool, kOn},
    {"Tupelo", 10099, host::ValueType::Int32, 5},
    {"Tupelo", 10011, host::ValueType::Float, 602.3},
    {"Tupelo", 10047, host::ValueType::Int32, 4},
    {"Tupelo", 10004, host::ValueType::Int32, 15},
    {"Tupelo", 10253, host::ValueType::Bool, kOff},
    {"Tupelo", 10288, host::ValueType::Int32, 10289},
    {"Tupelo", 10231, host::ValueType::Float, 10},
    {"Tupelo", 10100, host::ValueType::Bool, kOn},
    {"Tuscan Cypress", 10099, host::ValueType::Int32, 4},
    {"Tuscan Cypress", 10011, host::ValueType::Float, 1602.3},
    {"Tuscan Cypress", 10047, host::ValueType::Int32, 4},
    {"Tuscan Cypress", 10004, host::ValueType::Int32, 10},
    {"Tuscan Cypress", 10253, host::ValueType::Bool, kOff},
    {"Tuscan Cypress", 10288, host::ValueType::Int32, 10295},
    {"Tuscan Cypress", 10231, host::ValueType::Float, 20},
    {"Tuscan Cypress", 10100, host::ValueType::Bool, kOn},
    {"Ulmaceae", 10099, host::ValueType::Int32, 7},
    {"Ulmaceae", 10011, host::ValueType::Float, 1200},
    {"Ulmaceae", 10047, host::ValueType::Int32, 4},
    {"Ulmaceae", 10004, host::ValueType::Int32, 10},
    {"Ulmaceae", 10253, host::ValueType::Bool, kOn},
    {"Ulmaceae", 10288, host::ValueType::Int32, 10295},
    {"Ulmaceae", 10231, host::ValueType::Float, 10},
    {"Ulmaceae", 10100, host::ValueType::Bool, kOn},
    {"White Birch", 10099, host::ValueType::Int32, 5},
    {"White Birch", 10011, host::ValueType::Float, 875},
    {"White Birch", 10047, host::ValueType::Int32, 7},
    {"White Birch", 10004, host::ValueType::Int32, 10},
    {"White Birch", 10253, host::ValueType::Bool, kOn},
    {"White Birch", 10288, host::ValueType::Int32, 10295},
    {"White Birch", 10231, host::ValueType::Float, 10},
    {"White Birch", 10100, host::ValueType::Bool, kOn},
    {"Willow", 10099, host::ValueType::Int32, 5},
    {"Willow", 10011, host::ValueType::Float, 725},
    {"Willow", 10047, host::ValueType::Int32, 7},
    {"Willow", 10004, host::ValueType::Int32, 16},
    {"Willow", 10253, host::ValueType::Bool, kOff},
    {"Willow", 10288, host::ValueType::Int32, 10295},
    {"Willow", 10231, host::ValueType::Float, 5},
    {"Willow", 10100, host::ValueType::Bool, kOn},
    {"Yellow Cypress", 10099, host::ValueType::Int32, 2},
    {"Yellow Cypress", 10011, host::ValueType::Float, 1056.8},
    {"Yellow Cypress", 10047, host::ValueType::Int32, 4},
    {"Yellow Cypress", 10004, host::ValueType::Int32, 20},
    {"Yellow Cypress", 10253, host::ValueType::Bool, kOn},
    {"Yellow Cypress", 10288, host::ValueType::Int32, 10295},
    {"Yellow Cypress", 10231, host::ValueType::Float, 10},
    {"Yellow Cypress", 10100, host::ValueType::Bool, kOn},
    {"Ponytail Palm", 10679, host::ValueType::Float, 45},
    {"Ponytail Palm", 10680, host::ValueType::Float, 5},
    {"Ponytail Palm", 10029, host::ValueType::Float, 1},
    {"Plumeria", 10015, host::ValueType::Float, 1},
    {"Queen Palm", 10067, host::ValueType::Float, -5},
    {"Willow", 10119, host::ValueType::Float, 10},
    {"Willow", 10137, host::ValueType::Float, 10},
    {"Taxodium", 10552, host::ValueType::Float, 298.56},
    {"Taxodium", 10491, host::ValueType::Int32, 2920},
    {"Palmetto", 10491, host::ValueType::Int32, 1813},
    {"Palmetto", 10679, host::ValueType::Float, 82.98},
    {"Olive", 10320, host::ValueType::Float, 389.0},
    {"Pinus Longaeva", 10320, host::ValueType::Float, -412.0},
    {"Maple", 10099, host::ValueType::Int32, 8},
    {"Oak", 10099, host::ValueType::Int32, 8},
    {"Coconut Palm", 10006, host::ValueType::Float, 1},
    {"Acer", 10451, host::ValueType::Bool, kOn},
};
// Many limits are reached by a species, so they can't be tightened freely: Ponytail Palm has 45 at
// 10679, the top of 0 to 45, and Queen Palm has -5 at 10067, the bottom of -5 to 0.01. A Bool
// setting such as 10451 is covered by 0 to 1. The number of rows is asserted in the test below, so
// adding or removing one means changing that count as well.
constexpr Bound kThirdGroupBounds[] = {
    {10103, 3, 7},           {10121, 3, 5},        {10013, 0.27, 0.98},     {10030, 0.41, 0.82},
    {10039, 0.3, 0.6},       {10105, 0.3, 0.7},    {10123, 0.1, 0.49},      {10015, 0, 1},
    {10029, 0.16, 1},        {10038, 0.15, 0.89},  {10104, 0.3, 0.8},       {10122, 0.3, 0.75},
    {10062, -1.62, 1.5},     {10063, -1.19, 0.15}, {10064, -1.46, 0.5},     {10119, -2.16, 10},
    {10137, -0.59, 10},      {10155, 0, 0.25},     {10173, 0, 1},           {10019, 0, 1347.93},
    {10035, 0, 900},         {10044, 0, 811.69},   {10108, 0, 270.56},      {10126, 0, 222},
    {10144, 20, 150},        {10162, 20, 67.1},    {10020, 117.51, 707.37}, {10036, 71.43, 448.05},
    {10045, 55, 214.29},     {10109, 20, 179.65},  {10127, 33, 125},        {10145, 33, 60},
    {10092, -62.27, 136.22}, {10093, -30, 0},      {10094, -15.57, 35.03},  {10214, 0, 65.67},
    {10216, 0, 25},          {10215, 1.83, 6.29},  {10217, 2, 3.88},        {10219, 2.49, 2.5},
    {10342, 1, 10},          {10343, 1, 10},       {10344, 1, 10},          {10345, 1, 10},
    {10346, 1, 10},          {10347, 1, 10},       {10349, 5, 10},          {10350, 10, 11},
    {10351, 10, 22},         {10352, 10, 20},      {10353, 10, 20},         {10356, 0, 0.74},
    {10357, 0, 0.72},        {10358, 0, 0.58},     {10359, 0, 0.5},         {10360, 0, 0.48},
    {10648, 3.06, 10},       {10649, 9.99, 10},    {10657, 0, 0.01},        {10658, -24.06, 45},
    {10659, -89.52, 0},      {10336, 0.5, 1},      {10337, 0.46, 1},        {10031, 23.6, 86.1},
    {10040, 14.92, 60.16},   {10115, 25, 94.81},   {10133, 28.4, 80.37},    {10151, 31.28, 45},
    {10169, 29.36, 45},      {10032, 45, 191.6},   {10106, 90, 180},        {10124, 90, 180},
    {10033, 77, 370.3},      {10042, 22, 268.9},   {10117, 22, 406.8},      {10135, 20.3, 187.8},
    {10153, 16.9, 100},      {10171, 60, 100},     {10034, 1, 26},          {10043, 0.5, 11},
    {10107, 0.5, 7.5},       {10125, 0.5, 2},      {10143, 0.5, 2},         {10161, 0.5, 2},
    {10055, 0, 4.62},        {10057, 0, 5},        {10058, 0, 1},           {10059, -0.34, 1},
    {10060, -1, 1},          {10110, 0, 1},        {10067, -5, 0.01},       {10076, -1, 0.59},
    {10077, -0.43, 0.75},    {10078, -0.56, 0.49}, {10083, 0, 0.45},        {10084, -0.56, 0},
    {10080, -90, 203.1},     {10081, 0, 90},       {10113, 0, 90},          {10131, 0, 90},
    {10120, 0, 0.5},         {10138, 0, 0.5},      {10411, 0, 1},           {10429, 0, 0.35},
    {10430, 0, 0.5},         {10431, 0, 0.75},     {10432, 0, 0.75},        {10433, 0, 0.75},
    {10434, 0, 0.5},         {10678, 0, 1},        {10679, 0, 45},          {10680, 0, 5},
    {10681, 0, 1},           {10454, 0.13, 0.57},  {10455, 0, 0.53},        {10456, 0, 0.52},
    {10457, 0, 0.22},        {10376, -1, 1},       {10377, -1, 0},          {10378, -1, 0},
    {10379, -1, 0},          {10380, -1, 0},       {10381, -0.5, 0},        {10382, -0.5, 0},
    {10392, 0, 1},           {10393, 0, 1},        {10394, 0, 1},           {10395, 0, 1},
    {10397, 0, 1},           {10368, 0, 2},        {10369, 0, 1},           {10370, 0, 2},
    {10400, 0, 65.67},       {10401, 0, 25},       {10403, 0, 18.4},        {10404, 0, 14},
    {10627, 3, 5},           {10278, 0, 4},        {10238, 1, 2},           {10239, 1, 18},
    {10274, 0, 2},           {10482, 1, 3},        {10212, 0, 1},           {10385, 0, 1},
    {10287, 0.28, 1},        {10317, 0, 50.82},    {10318, -98.82, 0},      {10628, 5, 31.76},
    {10629, 1.5, 10},        {10017, 2, 410.87},   {10018, 120, 1000},      {10213, 10, 11.09},
    {10478, 0, 0.16},        {10477, 0.01, 0.25},  {10437, 0, 20.48},       {10438, 25, 100},
    {10439, 0.99, 3},        {10440, 0.5, 1},      {10442, 0.75, 1.94},     {10199, 1, 2},
    {10646, 1, 5},           {10335, 1, 1.47},     {10014, 0, 0.75},        {10085, 0, 1},
    {10550, 1.5, 4},         {10664, 0.75, 1.79},  {10665, 0, 0.72},        {10241, 3.09, 75},
    {10242, 1, 25},          {10245, 0, 1},        {10249, 0.75, 1},        {10250, 25, 180},
    {10251, 0.5, 1},         {10252, 0, 90},       {10264, 0, 33},          {10265, 0, 90},
    {10268, 5, 30},          {10281, 0, 90},       {10282, 5, 80.28},       {10285, 0, 45},
    {10375, 0, 0.71},        {10656, 0, 0.58},     {10676, 0, 100},         {10473, 1, 1.2},
    {10441, 0.4, 1},         {10542, 0, 42.24},    {10446, -1.61, 0},       {10450, 0, 0.42},
    {10538, -1, 0},          {10537, -0.5, 0},     {10552, 0, 298.56},      {10451, 0, 1},
};

// The 71 species' preset rows: every row of the preset table after the default tree's.
std::span<const TreePresetRow> SpeciesRows() { return TreePresetRows().subspan(1); }

// Looks a row up by its visible label instead of its button id, so the tables above can name
// species in words. The reference points into the preset table itself and stays good after the
// span used for the search is gone.
const TreePresetRow& ButtonOf(const char* species) {
  for (const TreePresetRow& b : SpeciesRows()) {
    if (PresetLabel(b.buttonName) == species) return b;
  }
  // ADD_FAILURE marks the test as failed but lets it run on. FAIL can't be used here, because it
  // returns without a value and this function must return a row.
  ADD_FAILURE() << "no button for " << species;
  // A reference has to refer to something, so the first species row stands in. Checks that follow
  // an unknown label therefore compare against the wrong species, and the message above is the one
  // to read first.
  return SpeciesRows().front();
}

// Applies a species to an object that may already hold settings. What was there before matters in
// two ways: settings the species does not write stay, and the extras switch in the object's own
// container decides whether the UV entries are written. Tests that need the switch set it before
// calling this.
void Press(const char* species, host::BaseObject& object) {
  ApplyTreePreset(ButtonOf(species), nullptr, object);
}

// Searches the common values one by one, which is enough for a table this size in a test. The
// table covers the shared entries and the UV extras but not the skeleton colour, so callers must
// leave the colour out or they get a failure.
double CommonValue(std::int32_t id) {
  for (const PresetValue& v : TreePresetCommonValues()) {
    if (v.id == id) return v.value;
  }
  ADD_FAILURE() << "no common value for " << id;
  // The zero only gives the caller something to compare after the failure is recorded; it is not a
  // default for settings without a common value.
  return 0.0;
}

// Maps the setter an entry asks for to the type the container should report after the write, which
// lets the tests compare the entry list with TypeOf directly.
host::ValueType StoredType(PresetSetter setter) {
  switch (setter) {
    case PresetSetter::kVector:
      return host::ValueType::Vector;
    case PresetSetter::kInt32:
      return host::ValueType::Int32;
    case PresetSetter::kFloat:
      return host::ValueType::Float;
    case PresetSetter::kBool:
      return host::ValueType::Bool;
  }
  // Reached only for a value outside the four setters. Leaving a default out of the switch lets
  // the compiler warn when a new setter is added and not handled here.
  return host::ValueType::None;
}

// Brings Bool, Int32 and Float settings to one double so they can be compared with the tables,
// which store every value that way. It must not be used on the colour, which is a vector and is
// read with GetVector.
double ReadNumber(const host::BaseContainer& data, std::int32_t id) {
  // A Bool goes through its own getter and comes out as kOn or kOff, the same constants the preset
  // tables and kSpotValues are written with.
  if (data.TypeOf(id) == host::ValueType::Bool) return data.GetBool(id) ? kOn : kOff;
  return data.GetFloat(id);
}

// Ties the button ids, labels and lookup together. The other tests rely on this: they find species
// by label and assume that each label leads to one row.
TEST(TreeSpeciesRows, SeventyOneButtonsOnePerSpecies) {
  std::set<std::int32_t> expected;
  // The range holds 72 ids, and leaving out 10687 makes 71, one per species.
  for (std::int32_t id = 10685; id <= 10756; ++id) {
    if (id != 10687) expected.insert(id);
  }
  // Sets are used because the order of the rows is of no concern here. Duplicates vanish in them,
  // so they are caught by other checks in this test.
  std::set<std::int32_t> buttons;
  std::set<std::string> species;
  for (const TreePresetRow& b : SpeciesRows()) {
    buttons.insert(b.button);
    species.insert(PresetLabel(b.buttonName));
    // A species row must carry its own data; the default tree's row, checked further down, is the
    // one with a null species.
    EXPECT_NE(b.species, nullptr) << b.buttonName;
    // Compares addresses, so the lookup must return this very row. It also catches a button id
    // used twice: the lookup gives one row for an id, and the other row with that id would fail
    // here.
    EXPECT_EQ(FindTreePresetRow(b.button), &b);
  }
  // Equality of the sets fails on a missing id as well as on a surplus one. With the ids unique by
  // the check above, it also fixes the number of species rows at 71.
  EXPECT_EQ(buttons, expected);
  // A label used twice would shrink the set below the number of rows. It would also make ButtonOf
  // always return the first of the two, leaving the second out of every test that goes by label.
  EXPECT_EQ(species.size(), SpeciesRows().size()) << "two buttons of one species";
  // Every name in kFacts must be a real label. As both sides have 71 names, this also shows that
  // no species lacks a row of facts.
  for (const SpeciesFacts& f : kFacts) EXPECT_EQ(species.count(f.species), 1u) << f.species;
  EXPECT_EQ(FindTreePresetRow(10684)->species, nullptr);  // the default tree
  // 10687 is the gap inside the id range and 10757 lies just past its end; the lookup answers both
  // with null instead of a neighbouring row.
  EXPECT_EQ(FindTreePresetRow(10687), nullptr);
  EXPECT_EQ(FindTreePresetRow(10757), nullptr);
  // Eucalyptus has the highest id although its name falls in the middle of the alphabet, so a
  // button id can't be worked out from a species' alphabetical place. The two lines below pin the
  // first id and the last one before Eucalyptus.
  EXPECT_EQ(PresetLabel(FindTreePresetRow(10756)->buttonName), "Eucalyptus");
  EXPECT_EQ(PresetLabel(FindTreePresetRow(10685)->buttonName), "Abies Fraseri");
  EXPECT_EQ(PresetLabel(FindTreePresetRow(10755)->buttonName), "Yellow Cypress");
}

// Fixes some of the baseline directly. The count of differing values compares species with these
// numbers, and a wrong common value could otherwise show up only as many counts that are off by
// one.
TEST(TreePresetCommonValues, SpotValues) {
  // The cases mix shared entries with UV extras: 10231, for example, is written by a press only
  // while the extras switch is on, yet it has its common value in the same table.
  const std::pair<std::int32_t, double> cases[] = {
      {10020, 154.93}, {10411, 0.5}, {10315, 10296}, {10454, 0.2},   {10219, 2.5},  {10346, 1.0},
      {10231, 10.0},   {10232, 2.0}, {10282, 5.0},   {10669, 10.0},  {10491, 1234}, {10384, kOn},
      {10385, kOff},   {10641, 10},  {10207, 0.65},  {10020, 154.93}};
  // Compared exactly, without a tolerance, as both sides are meant to be the same decimal literal
  // and no arithmetic lies between them.
  for (const auto& [id, value] : cases) EXPECT_EQ(CommonValue(id), value) << id;
}

// Covers every row with the switch absent and with it on. Checking the size together with the
// types shows both that each listed entry is written and that nothing else is.
TEST(TreeSpeciesPresets, WritesEveryEntryWithItsSetterType) {
  for (const TreePresetRow& b : SpeciesRows()) {
    SCOPED_TRACE(PresetLabel(b.buttonName));
    // The count is 0 or 1 and is used as a number below: Willow must end with one setting more
    // than the shared list, Acer with exactly as many.
    const std::size_t extra = kSpeciesWithExtraWrite.count(PresetLabel(b.buttonName));
    // A new object starts with an empty container, which is what allows the size after the press
    // to be read as the number of settings written.
    host::BaseObject object(ID_TREE_OBJECT);
    ApplyTreePreset(b, nullptr, object);
    // A write to an id outside the list would raise the size, and a missed entry would lower it.
    // If both happened at once the size could still agree, and the type check below would then
    // point to the missed entry.
    EXPECT_EQ(object.Data().Size(), TreePresetEntries().size() + extra);
    for (const PresetEntry& e : TreePresetEntries())
      EXPECT_EQ(object.Data().TypeOf(e.id), StoredType(e.setter)) << e.id;

    // The second round needs an object of its own. On the first one the shared entries are already
    // present, and an entry that is skipped when the switch is on would go unnoticed.
    host::BaseObject withExtras(ID_TREE_OBJECT);
    // Set before the press, because the press reads the switch from the object it writes to.
    withExtras.Data().SetBool(TREE_PRESET_RESETS_EXTRAS, true);
    ApplyTreePreset(b, nullptr, withExtras);
    // The leading 1 is the switch itself, which sits in the same container as the settings. The
    // rest is the shared list, the one additional write of some species, and the twelve UV extras.
    EXPECT_EQ(withExtras.Data().Size(), 1 + TreePresetEntries().size() + extra + TreePresetExtraEntries().size());
    for (const PresetEntry& e : TreePresetExtraEntries()) {
      EXPECT_EQ(withExtras.Data().TypeOf(e.id), StoredType(e.setter)) << e.id;
    }
  }
}

// Checks a whole species by three figures instead of by every value. The count does not say which
// setting is off, but one value that wrongly equals or leaves its common value changes it, even
// for settings that have no row in kSpotValues.
TEST(TreeSpeciesPresets, SeedColourAndNumberOfOwnValues) {
  for (const SpeciesFacts& f : kFacts) {
    SCOPED_TRACE(f.species);
    // A new object for each species keeps values of the one before from being read as this one's.
    host::BaseObject object(ID_TREE_OBJECT);
    Press(f.species, object);
    const host::BaseContainer& data = object.Data();
    EXPECT_EQ(data.GetInt32(10022), f.seed);
    EXPECT_EQ(data.GetVector(10210), f.color);
    int differing = 0;
    for (const PresetEntry& e : TreePresetEntries()) {
      // The comparison gives 0 or 1 and is added up. Japanese Pine, for instance, has 9.17 at
      // 10346 where the common value is 1.0, which adds one. The colour is skipped because it is a
      // vector and has no common value, so CommonValue would report a failure for it. The UV
      // extras are not in this list and don't count either.
      if (e.setter != PresetSetter::kVector) differing += ReadNumber(data, e.id) != CommonValue(e.id);
    }
    // Not fatal, so one run reports all species whose counts have moved, each named by the trace
    // above.
    EXPECT_EQ(differing, f.differing);
  }
}

// Reads single values back through the same path a user's press takes, so it covers the species
// data and the setter used for writing it.
TEST(TreeSpeciesPresets, SpotValuesOfTheSpeciesTables) {
  for (const SpotValue& s : kSpotValues) {
    // The trace carries both the species and the id, since the two checks below print only the
    // types or numbers that disagree.
    SCOPED_TRACE(std::string(s.species) + " " + std::to_string(s.id));
    // A new object for each row costs one press per row but means that a value can only come from
    // the species named in it.
    host::BaseObject object(ID_TREE_OBJECT);
    // Needed for the rows on UV settings such as 10231. With the switch off they would never be
    // written and their type check would fail.
    object.Data().SetBool(TREE_PRESET_RESETS_EXTRAS, true);
    Press(s.species, object);
    // Checked before the number, as ReadNumber would hide a wrong type: Abies Fraseri's 17 at
    // 10037 must be stored as an Int32, and a Float 17.0 would give the same reading.
    EXPECT_EQ(object.Data().TypeOf(s.id), s.type);
    EXPECT_EQ(ReadNumber(object.Data(), s.id), s.value);
  }
}

// Guards the values of the last group of species that have no row of their own in kSpotValues. A
// slipped decimal point or a value given to the wrong id will often leave the range, though a
// small mistake inside it passes.
TEST(TreeSpeciesPresets, LaterSpeciesKeepTheirSettingsWithinBounds) {
  // Once set, this stays set for the rest of the loop, so the group is defined by the order of the
  // rows in the preset table.
  bool inGroup = false;
  int checked = 0;
  for (const TreePresetRow& b : SpeciesRows()) {
    // Comparing ids with >= would not do: 10731 to 10756 are 26 ids, and the last of them is
    // Eucalyptus, which is not in this group. Following the row order from 10731 onwards gives the
    // 25 species that are meant.
    inGroup = inGroup || b.button == 10731;
    if (!inGroup) continue;
    SCOPED_TRACE(PresetLabel(b.buttonName));
    host::BaseObject object(ID_TREE_OBJECT);
    // The extras switch is left unset, so the bounds apply to settings that a press writes in any
    // case.
    ApplyTreePreset(b, nullptr, object);
    for (const Bound& bound : kThirdGroupBounds) {
      // Goes through ReadNumber because the table mixes types; 10451, for one, is stored as a
      // Bool.
      const double value = ReadNumber(object.Data(), bound.id);
      EXPECT_GE(value, bound.low) << bound.id;
      EXPECT_LE(value, bound.high) << bound.id;
    }
    ++checked;
  }
  // Without this the test would pass with nothing checked if button 10731 were gone, and it would
  // not notice a species row moved into or out of the group.
  EXPECT_EQ(checked, 25);
  // Keeps a row from being dropped from the bounds table unseen, since fewer rows would only mean
  // fewer checks.
  EXPECT_EQ(std::size(kThirdGroupBounds), 192u);
}

// Walks one object through the switch being absent, off and on, in that order. The object is kept
// on purpose: the values set by hand at the start must outlast the first two presses and be
// replaced only by the third.
TEST(TreeSpeciesPresets, UvEntriesOnlyWhileTheSwitchIsOn) {
  // These stay as they are even when the switch is on, so they mark the limit of what the extras
  // cover.
  const std::int32_t leafUv[] = {10256, 10259, 10263};
  host::BaseObject object(ID_TREE_OBJECT);
  // A reference to the object's own container, so the checks below see what each press writes
  // without fetching it again.
  host::BaseContainer& data = object.Data();
  // The values here differ from what Cork writes, 123 against 4 at 10231 and 7 against 1 at 10386,
  // so an early write can't go unseen.
  data.SetFloat(10231, 123.0);
  data.SetFloat(10386, 7.0);
  // Set to true because Cork turns it off; starting from false would not show whether the press
  // had written it.
  data.SetBool(10254, true);
  for (std::int32_t id : leafUv) data.SetBool(id, true);

  // First press with no switch in the container at all, which must act like a switch that is off.
  Press("Cork", object);
  EXPECT_EQ(data.GetFloat(10231), 123.0);
  EXPECT_EQ(data.GetFloat(10386), 7.0);
  EXPECT_TRUE(data.GetBool(10254));

  // An explicit false must behave as the missing switch did; a check for mere presence of the
  // setting would fail here.
  data.SetBool(TREE_PRESET_RESETS_EXTRAS, false);
  Press("Cork", object);
  EXPECT_EQ(data.GetFloat(10231), 123.0);

  // From here the same press must replace the UV values, with the numbers from Cork's own table
  // where it has them.
  data.SetBool(TREE_PRESET_RESETS_EXTRAS, true);
  Press("Cork", object);
  // The 123 set at the start gives way to 4, the value kSpotValues also has for Cork.
  EXPECT_EQ(data.GetFloat(10231), 4.0);
  EXPECT_EQ(data.GetFloat(10232), 3.0);
  EXPECT_EQ(data.GetFloat(10233), 4.0);
  EXPECT_EQ(data.GetFloat(10234), 1.0);
  EXPECT_EQ(data.GetFloat(10386), 1.0);
  EXPECT_FALSE(data.GetBool(10254));
  // They were set to true before the first press and have now been through three, the last with
  // the switch on.
  for (std::int32_t id : leafUv) EXPECT_TRUE(data.GetBool(id)) << id;
  // A press reads the switch but does not clear it, so a second press would write the extras
  // again.
  EXPECT_TRUE(data.GetBool(TREE_PRESET_RESETS_EXTRAS));
}

// Four species write the trunk's wind amount, which is not in the shared entry list, so no other
// species puts it back. The test pins this carry-over: what a press leaves behind depends on which
// species were pressed before.
TEST(TreeSpeciesPresets, StillTrunkStaysUntilWrittenAgain) {
  for (const char* still : {"Aralia", "Bamboo", "Barberri", "Lagerstroemia"}) {
    SCOPED_TRACE(still);
    // Each of the four starts with a new object; otherwise the zero left by the one before would
    // have to be told apart from its own.
    host::BaseObject object(ID_TREE_OBJECT);
    // Starts from 1.0 so that the zero written later is a visible change.
    object.Data().SetFloat(TREE_WIND_TRUNK_AMOUNT, 1.0);
    // Acer stands for the species that don't write this setting, so the hand-set value must come
    // through.
    Press("Acer", object);
    EXPECT_EQ(object.Data().GetFloat(TREE_WIND_TRUNK_AMOUNT), 1.0);
    Press(still, object);
    // The type is checked as well as the value, since a zero would read the same from an Int32 or
    // from a setting that is not there.
    EXPECT_EQ(object.Data().TypeOf(TREE_WIND_TRUNK_AMOUNT), host::ValueType::Float);
    EXPECT_EQ(object.Data().GetFloat(TREE_WIND_TRUNK_AMOUNT), 0.0);
    // Acer again, now after the species that wrote zero. The amount stays 0 and does not go back
    // to 1, because nothing remembers the earlier value.
    Press("Acer", object);
    EXPECT_EQ(object.Data().GetFloat(TREE_WIND_TRUNK_AMOUNT), 0.0);
  }
}

// The same carry-over as for the trunk amount, for Willow's one additional setting. It is followed
// from being absent, through the press that creates it, to later presses that leave it alone.
TEST(TreeSpeciesPresets, WillowWindStartLevelStaysForLaterSpecies) {
  host::BaseObject object(ID_TREE_OBJECT);
  Press("Pinus Taeda", object);
  // Checks for absence, not for a value, as reading a missing setting could look like a stored
  // number.
  EXPECT_FALSE(object.Data().Contains(TREE_WIND_START_LEVEL));
  Press("Willow", object);
  // The setting must be an Int32, unlike the trunk amount, which the other four species store as a
  // Float.
  EXPECT_EQ(object.Data().TypeOf(TREE_WIND_START_LEVEL), host::ValueType::Int32);
  EXPECT_EQ(object.Data().GetInt32(TREE_WIND_START_LEVEL), 2);
  // Two further species from different parts of the table are pressed on the same object, and
  // neither may reset the level to its state before Willow.
  Press("Yellow Cypress", object);
  Press("Cork", object);
  EXPECT_EQ(object.Data().GetInt32(TREE_WIND_START_LEVEL), 2);
}

// Some settings are written with a type other than the one they are read with. The test shows that
// the conversion loses nothing: floats holding whole numbers read as the same integers, and the
// Bool reads as a number.
TEST(TreeSpeciesPresets, WholeNumberFloatsAndTheFollowSwitchReadAsNumbers) {
  const struct {
    // Pressed on a new object for every case, so the order of the cases has no effect.
    const char* species;
    std::int32_t id;
    // The number an integer read must give for a value stored as a Float, such as 3 for Pinus
    // Longaeva at 10368.
    std::int32_t asInt;
  } cases[] = {{"Lebanon Cedar", 10368, 1}, {"Mangrove", 10368, 2}, {"Pinus Longaeva", 10368, 3},
               {"Acer", 10368, 0},          {"Willow", 10373, 0},   {"Cork", 10370, 0}};
  for (const auto& c : cases) {
    host::BaseObject object(ID_TREE_OBJECT);
    Press(c.species, object);
    // Checks the stored type first; if the value were an Int32 the integer read below would
    // succeed without any conversion and prove nothing.
    EXPECT_EQ(object.Data().TypeOf(c.id), host::ValueType::Float) << c.species;
    EXPECT_EQ(object.Data().GetInt32(c.id), c.asInt) << c.species;
  }
  // The cases above sample a few species; this goes through all rows, because one fractional value
  // would be enough to make the integer read differ from the stored float.
  for (const TreePresetRow& b : SpeciesRows()) {
    host::BaseObject object(ID_TREE_OBJECT);
    ApplyTreePreset(b, nullptr, object);
    // Both ends count, so this covers six settings for each species.
    for (std::int32_t id = 10368; id <= 10373; ++id) {
      const double value = object.Data().GetFloat(id);
      // A whole number equals its truncated self. A value of 1.5 would be cut to 1 and fail, which
      // is the case an integer read would otherwise hide.
      EXPECT_EQ(value, std::trunc(value)) << PresetLabel(b.buttonName) << " " << id;
    }
  }
  host::BaseObject acer(ID_TREE_OBJECT);
  Press("Acer", acer);
  // Confirms the value is stored as a Bool before it is read as a float, so the line below does
  // test the conversion.
  EXPECT_EQ(acer.Data().TypeOf(10451), host::ValueType::Bool);
  // A true Bool must read as exactly 1.0.
  EXPECT_EQ(acer.Data().GetFloat(10451), 1.0);
}

// A press must not build on what it finds, for example by adding to or scaling a value already
// there. Repeating each species on its own object would show such a step as a difference.
TEST(TreeSpeciesPresets, PressingTwiceWritesTheSameValues) {
  for (const TreePresetRow& b : SpeciesRows()) {
    host::BaseObject object(ID_TREE_OBJECT);
    // With the switch on the UV extras are part of the comparison too.
    object.Data().SetBool(TREE_PRESET_RESETS_EXTRAS, true);
    ApplyTreePreset(b, nullptr, object);
    // This has to be a copy. A reference would follow the second press and the container would be
    // compared with itself.
    const host::BaseContainer once = object.Data();
    ApplyTreePreset(b, nullptr, object);
    // Compares the whole containers, so settings that belong to no entry list are included.
    EXPECT_TRUE(object.Data() == once) << PresetLabel(b.buttonName);
  }
}

// Complements the size check on an empty object, which shows that no other ids are added, by
// showing that values already present under other ids are not changed or removed.
TEST(TreeSpeciesPresets, SettingsOutsideTheListKeepTheirValues) {
  // The list includes 10757 and 10758, just past the last species button at 10756, and 10256, one
  // of the leaf settings that stay put while the UV extras are written.
  const std::int32_t untouched[] = {10027, 10266, 10757, 10758, 10256, 10023, 10533, 10091, 10082, 10398};
  host::BaseObject object(ID_TREE_OBJECT);
  // 77 is a marker that is easy to tell from a default. It is written once, before the loop, so it
  // has to last through all five presses.
  for (std::int32_t id : untouched) object.Data().SetInt32(id, 77);
  // Switched on so that the widest set of writes is tried against the marked settings.
  object.Data().SetBool(TREE_PRESET_RESETS_EXTRAS, true);
  // The five species are pressed one after another on the same object. They come from different
  // parts of the species table, including the first and the last names of the alphabet.
  for (const char* species : {"Abies Fraseri", "Cork", "Pinus Taeda", "Coconut Palm", "Yellow Cypress"}) {
    Press(species, object);
    // Checked after each press, so the first species named in a failure is the one that changed
    // the setting; later ones would only repeat it.
    for (std::int32_t id : untouched) EXPECT_EQ(object.Data().GetInt32(id), 77) << species << " " << id;
    // The switch shares the container with the settings and must survive every press, or the
    // presses after it would leave the extras out.
    EXPECT_TRUE(object.Data().GetBool(TREE_PRESET_RESETS_EXTRAS));
  }
}

}  // namespace
}  // namespace verdanix
