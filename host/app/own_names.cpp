#include "own_names.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace vxhost {
namespace {

constexpr std::string_view kOwnPrefix = ".vxhost-";
constexpr std::size_t kTokenDigits = 32;
constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

// std::random_device reads the system's generator (getrandom, /dev/urandom or the processor's; on
// Windows rand_s), which no one can predict. Made once a thread: making one costs more than a token.
std::string RandomToken() {
  thread_local std::random_device source;
  std::string token;
  token.reserve(kTokenDigits);
  while (token.size() < kTokenDigits) {
    for (unsigned bits = source(), digit = 0; digit < 8 && token.size() < kTokenDigits; ++digit, bits >>= 4) {
      token.push_back(kHexDigits[bits & 0xf]);
    }
  }
  return token;
}

bool IsToken(std::string_view text) {
  return text.size() == kTokenDigits && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string OwnName(std::string_view ending) {
  return std::string(kOwnPrefix) + RandomToken() + std::string(ending);
}

bool IsOwnName(std::string_view name, std::string_view ending) {
  if (name.size() != kOwnPrefix.size() + kTokenDigits + ending.size()) return false;
  return name.starts_with(kOwnPrefix) && name.ends_with(ending) && IsToken(name.substr(kOwnPrefix.size(), kTokenDigits));
}

bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) return false;
  const std::filesystem::path path{std::string(name)};
  return !path.has_root_path() && !path.has_parent_path();
}

}  // namespace vxhost
