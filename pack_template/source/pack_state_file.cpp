/*
 * Reads a short file into a string and turns it into a number, and writes a file of one character.
 * Both directions open with the same byte order, type code and creator code. An empty file is no
 * failure: it reaches the conversion as empty text and gives 0.
 */
#include "pack_state_file.h"

#include <algorithm>
#include <limits>

namespace sylvanset {
namespace {

constexpr std::uint32_t kTypeCode = host::FourCharCode("C4DC");
constexpr std::uint32_t kCreatorCode = host::FourCharCode("C4D1");

}  // namespace

std::optional<std::int32_t> ReadStateFile(const host::Filename& path) {
  std::unique_ptr<host::BaseFile> file = host::BaseFile::Alloc();
  if (!file) return std::nullopt;
  if (!file->Open(path, host::HOST_FILE_READ, host::HOST_FILE_ERROR_SILENT, host::HOST_BYTE_ORDER_INTEL, kTypeCode,
                  kCreatorCode)) {
    return std::nullopt;
  }
  // Checked before the loop, so the text can't grow past the bound.
  if (file->GetLength() > kPackStateFileMaxBytes) return std::nullopt;
  std::string text;
  while (file->GetPosition() < file->GetLength()) {
    char byte = 0;
    if (!file->ReadBytes(&byte, 1)) return std::nullopt;
    text.push_back(byte);
  }
  file->Close();
  return TextToInt32(text);
}

bool WriteStateFile(const host::Filename& path, char digit) {
  std::unique_ptr<host::BaseFile> file = host::BaseFile::Alloc();
  if (!file) return false;
  if (!file->Open(path, host::HOST_FILE_WRITE, host::HOST_FILE_ERROR_DIALOG_NOT_OPEN, host::HOST_BYTE_ORDER_INTEL,
                  kTypeCode, kCreatorCode)) {
    return false;
  }
  const bool written = file->WriteBytes(&digit, 1);
  // Close comes first in the expression so that it also runs after a failed write.
  return file->Close() && written;
}

std::int32_t TextToInt32(const std::string& text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
  std::int64_t value = 0;
  // One past the int32 maximum, which is the magnitude of the minimum. Clamping at each digit
  // keeps the int64 product from overflowing: "-2147483648" converts exactly, while "2147483648"
  // ends as 2147483647.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min(value * 10 + (text[i] - '0'), kLimit);
  }
  if (negative) return static_cast<std::int32_t>(-value);
  return static_cast<std::int32_t>(std::min(value, kLimit - 1));
}

}  // namespace sylvanset
