#include "object_names.h"

#include <charconv>
#include <cstring>

#include "obj_writer.h"

namespace vxhost {
namespace {

constexpr std::size_t kMostNumberDigits = 20;  // of a 64-bit number
constexpr std::uint64_t kFirstRepeatNumber = 2;

// Splits `written` into its stem and number, when it ends in '_' and a number written as numbers are
// (no leading zero) that a NumberRuns holds.
bool SplitNumbered(std::string_view written, std::string_view& stem, std::uint64_t& number) {
  const std::size_t underscore = written.rfind('_');
  if (underscore == std::string_view::npos) return false;
  const std::string_view digits = written.substr(underscore + 1);
  if (digits.empty() || digits.front() == '0') return false;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || number > NumberRuns::kLargest) return false;
  stem = written.substr(0, underscore);
  return true;
}

}  // namespace

std::string_view UniqueObjectNames::Take(std::string_view name) {
  // Most names are written as they are: only the others are copied to be made safe.
  const bool safe = IsObjSafe(name);
  if (!safe) safe_ = ObjSafeName(std::string(name), "object");
  const std::string_view written = safe ? name : std::string_view(safe_);
  std::string_view kept;
  if (TakeWritten(written, kept)) return safe && !kept.empty() ? kept : Keep(name);
  // `name` with "_N" is written as `name` is, followed by "_N"; an empty name (written "object") as "_N".
  NumberRuns& numbers = NumbersOf(name.empty() ? std::string_view() : written);
  const std::uint64_t number = numbers.FirstFreeFrom(kFirstRepeatNumber);
  numbers.Add(number);
  char digits[kMostNumberDigits + 1];
  numbered_.assign(name);
  numbered_ += '_';
  numbered_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
  return Keep(numbered_);
}

bool UniqueObjectNames::TakeWritten(std::string_view written, std::string_view& kept) {
  std::string_view stem;
  std::uint64_t number = 0;
  if (SplitNumbered(written, stem, number)) return NumbersOf(stem).Add(number);
  const TextIndex::Place place = others_.Find(written);
  if (place.number != TextIndex::kAbsent) return false;
  kept = Keep(written);
  others_.Add(place, kept);
  return true;
}

NumberRuns& UniqueObjectNames::NumbersOf(std::string_view stem) {
  if (lastStem_ != TextIndex::kAbsent && stems_.Text(lastStem_) == stem) return numbers_[lastStem_];
  TextIndex::Place place = stems_.Find(stem);
  if (place.number == TextIndex::kAbsent) {
    place.number = stems_.Add(place, Keep(stem));
    numbers_.emplace_back();
  }
  lastStem_ = place.number;
  return numbers_[lastStem_];
}

std::string_view UniqueObjectNames::Keep(std::string_view text) {
  if (text.empty()) return {};
  char* kept = static_cast<char*>(characters_.allocate(text.size(), 1));
  std::memcpy(kept, text.data(), text.size());
  return {kept, text.size()};
}

}  // namespace vxhost
