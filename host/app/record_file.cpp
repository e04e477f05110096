/*
 * Turns records into bytes and back. Writing lays out the tag, a zero byte, each field closed by a
 * zero byte, sixteen hexadecimal digits of checksum and a newline; the header is a record of the
 * same form. Reading walks the text with one offset that ParseRecord moves on, first over the
 * header and then over records of the caller's kinds. A record for which the text runs out ends
 * the reading and is dropped, while a damaged one voids the whole file.
 */
#include "record_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "own_names.h"

namespace vxhost {
namespace {

constexpr char kHeaderTag = 'H';
constexpr std::string_view kFormat = "vxhost records 1";
constexpr RecordKind kHeaderKind{kHeaderTag, 3};  // the format, the purpose, the token
constexpr char kFieldEnd = '\0';
constexpr char kRecordEnd = '\n';
constexpr std::size_t kChecksumDigits = 16;

// FNV-1a of the bytes: it tells a record cut or changed, not one made to look right.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

std::string ChecksumDigits(std::string_view bytes) {
  char digits[kChecksumDigits + 1] = {};
  const std::uint64_t sum = Checksum(bytes);
  // The highest four bits come first (a shift of 60 at i = 0, of 0 at i = 15), so a small sum
  // keeps its leading zeros and the reader can count on 16 digits.
  for (std::size_t i = 0; i < kChecksumDigits; ++i) digits[i] = "0123456789abcdef"[(sum >> (60 - 4 * i)) & 0xf];
  return std::string(digits, kChecksumDigits);
}

enum class Parsed { kRecord, kCutShort, kDamaged };

// Reads the record at `at` in `text` into `r_record` and moves `at` past it.
Parsed ParseRecord(std::string_view text, std::size_t& at, std::span<const RecordKind> kinds, Record& r_record) {
  const std::size_t start = at;
  if (at + 2 > text.size()) return Parsed::kCutShort;
  const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const RecordKind& k) { return k.tag == text[at]; });
  if (kind == kinds.end() || text[at + 1] != kFieldEnd) return Parsed::kDamaged;
  r_record.tag = kind->tag;
  r_record.fields.clear();
  at += 2;
  // How many fields to look for comes from the kind, not from the text, so the checksum is found
  // right after the last field's zero byte.
  for (int field = 0; field < kind->fields; ++field) {
    const std::size_t end = text.find(kFieldEnd, at);
    if (end == std::string_view::npos) return Parsed::kCutShort;
    r_record.fields.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  if (at + kChecksumDigits + 1 > text.size()) return Parsed::kCutShort;
  const std::string_view sum = text.substr(at, kChecksumDigits);
  // The sum covers everything from the tag to the last field's zero byte, which is just what
  // FormatRecord has in hand when it adds the digits.
  if (sum != ChecksumDigits(text.substr(start, at - start)) || text[at + kChecksumDigits] != kRecordEnd) {
    return Parsed::kDamaged;
  }
  at += kChecksumDigits + 1;
  return Parsed::kRecord;
}

}  // namespace

std::string FormatRecord(char tag, std::span<const std::string_view> fields) {
  std::string record{tag, kFieldEnd};
  for (const std::string_view field : fields) {
    record += field;
    record += kFieldEnd;
  }
  record += ChecksumDigits(record);
  record += kRecordEnd;
  return record;
}

std::string FormatHeader(std::string_view purpose, std::string_view token) {
  const std::string_view fields[] = {kFormat, purpose, token};
  return FormatRecord(kHeaderTag, fields);
}

std::optional<RecordFile> ReadRecordFile(std::string_view text, std::string_view purpose,
                                         std::span<const RecordKind> kinds) {
  std::size_t at = 0;
  Record header;
  if (ParseRecord(text, at, std::span(&kHeaderKind, 1), header) != Parsed::kRecord) return std::nullopt;
  if (header.fields[0] != kFormat || header.fields[1] != purpose || !IsToken(header.fields[2])) return std::nullopt;
  RecordFile file{header.fields[2], {}};
  while (at < text.size()) {
    Record record;
    const Parsed parsed = ParseRecord(text, at, kinds, record);
    if (parsed == Parsed::kDamaged) return std::nullopt;
    // The offset may now stand inside the unfinished record, so reading cannot go on from it.
    if (parsed == Parsed::kCutShort) break;
    file.records.push_back(std::move(record));
  }
  return file;
}

}  // namespace vxhost
