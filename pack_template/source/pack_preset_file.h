// PackPresetFile: a generator's settings as a run of values in a fixed id order, with no header, ids or
// framing; only a value's position tells which parameter it belongs to. Values are written in Intel byte
// order with the host file's typed writers: a boolean as one boolean record (HOST_FILE_BOOL_BYTES), an
// integer as 4 bytes, a float rounded to single precision as 4 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/files.h"
#include "host/objects.h"

namespace sylvanset {

enum class PresetValueType : std::uint8_t { kBool, kInt32, kFloat32 };

struct PresetOrderEntry {
  std::int32_t id;
  PresetValueType type;
  std::string_view name;
};

// Bytes one value of `type` takes in the file.
constexpr std::int64_t PresetValueBytes(PresetValueType type) {
  return type == PresetValueType::kBool ? host::HOST_FILE_BOOL_BYTES : 4;
}

// True when `order` holds `bools` booleans, then `ints` integers, then `floats` floats, and nothing else.
constexpr bool HasTypeRuns(std::span<const PresetOrderEntry> order, std::size_t bools, std::size_t ints,
                           std::size_t floats) {
  if (order.size() != bools + ints + floats) return false;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const PresetValueType expected = i < bools          ? PresetValueType::kBool
                                     : i < bools + ints ? PresetValueType::kInt32
                                                        : PresetValueType::kFloat32;
    if (order[i].type != expected) return false;
  }
  return true;
}

// The size of a file that holds every value of `order`.
std::int64_t PresetFileSize(std::span<const PresetOrderEntry> order);

// What tells the packs' files apart: the order, the folder proposed for user presets, and the parameter
// a user load writes before it reads (the tree's seed), if any.
struct PresetFormat {
  std::span<const PresetOrderEntry> order;
  std::string userFolder;  // below the pack's "Presets" folder; empty: "Presets" itself
  std::optional<std::int32_t> userLoadSeedId;
  std::int32_t userLoadSeedValue = 0;
};

// Writes the object's settings into a file the user chooses ("Save Preset"), proposing the object's name
// reduced to one path component. False when the user cancels, the file cannot be opened or any value
// could not be written.
bool SavePresetFile(host::BaseObject& object, const PresetFormat& format);
// What a load from a file the user chose did.
enum class PresetLoad : std::uint8_t {
  kLoaded,
  kNotLoaded,  // the user cancelled, or the file cannot be opened or read
  kTooShort,   // refused: the file holds fewer bytes than the order (the status bar and console say so)
  kRefused,    // refused: a value is not one its setting can hold (the status bar and console name both)
};

// Reads a file the user chooses ("My_Preset_", proposing "Select Your Preset") into the object. Unless it
// is loaded the object is unchanged.
PresetLoad LoadUserPresetFile(host::BaseObject& object, const PresetFormat& format);
// Reads the file at `path` into the object, names the object after the file, sends it the update message
// and asks for a redraw. False, with the object unchanged, when the file cannot be opened (no message) or
// is shorter than the order (the status bar and the console name the file and its length), or when a value
// is not one its setting can hold: not a number, outside the limits the object's description declares or
// not one of a cycle's entries, the holds a scene's value meets (the status bar and the console name the
// file, the setting and the value).
bool LoadPresetFile(host::BaseObject& object, const PresetFormat& format, const host::Filename& path);
// True when the file at `path` opens, holds the whole order and every value holds for a generator of
// `generatorType`. Otherwise false, with the status bar and the console naming the file and why: the reason
// it cannot be opened (missing, a link to nothing, a loop of links, a folder, a pipe, a device), its length,
// or the setting whose value does not hold.
bool PresetFileIsUsable(const PresetFormat& format, const host::Filename& path, std::int32_t generatorType);

// The proposal for a file name taken from an object's name: its last path component only.
std::string SingleComponent(const std::string& name);

}  // namespace sylvanset
