// The pack's two one-digit state files ("engine.txt", "creation.txt"): the whole content is read as text
// and converted to an integer; the pack writes exactly one ASCII digit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/files.h"

namespace sylvanset {

// The largest state file read. A longer file is not one the pack wrote, and the read stops early.
inline constexpr std::int64_t kPackStateFileMaxBytes = 16;

// The value of the state file at `path`, or nothing when the read stops early: no file object, the file
// cannot be opened, a byte cannot be read, or the file is longer than the bound. Nothing is reported.
std::optional<std::int32_t> ReadStateFile(const host::Filename& path);
// Replaces the content of `path` by the single character `digit`. False, with nothing written, when the
// file cannot be opened, and false when the write fails; nothing is reported.
bool WriteStateFile(const host::Filename& path, char digit);
// This pack's conversion of text to an integer: an optional sign and the decimal digits that follow it,
// saturated to the int32 range; anything after them is ignored, and text without digits converts to 0.
std::int32_t TextToInt32(const std::string& text);

}  // namespace sylvanset
