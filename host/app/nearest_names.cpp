#include "nearest_names.h"

#include <algorithm>
#include <cctype>

#include "quoted_input.h"

namespace vxhost {
namespace {

std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const bool same =
          std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
      const std::size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = row[j];
      row[j] = next;
    }
  }
  return row[b.size()];
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Edit distance, except that a name holding the typed one whole is nearly a match (a name cut short).
std::size_t Distance(const std::string& typed, const std::string& known) {
  if (!typed.empty() && Lower(known).find(Lower(typed)) != std::string::npos) return 1;
  return EditDistance(typed, known);
}

}  // namespace

std::string NearestNames(const std::string& name, const std::vector<std::string>& known, std::size_t count) {
  std::size_t longest = 0;
  for (const std::string& k : known) longest = std::max(longest, k.size());
  // A name longer than every known one is compared only as far as the longest reaches: what lies beyond
  // tells no known name from another, and the cost of a comparison stays bounded by the known names.
  const std::string compared = name.substr(0, longest);
  const bool cut = compared.size() < name.size();
  std::vector<std::pair<std::size_t, std::string>> ranked;
  for (const std::string& k : known) ranked.emplace_back(cut ? EditDistance(compared, k) : Distance(compared, k), k);
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  ranked.erase(std::unique(ranked.begin(), ranked.end()), ranked.end());
  if (ranked.size() > count) ranked.resize(count);
  std::string text;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    if (i > 0) text += i + 1 == ranked.size() ? " or " : ", ";
    text += QuotedInput(ranked[i].second);
  }
  return text;
}

std::string LikelyMeant(const std::string& name, const std::vector<std::string>& known) {
  const std::string* nearest = nullptr;
  std::size_t nearestDistance = 0;
  for (const std::string& k : known) {
    const std::size_t distance = EditDistance(name, k);
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = &k;
      nearestDistance = distance;
    }
  }
  if (nearest != nullptr && 2 * nearestDistance <= name.size()) return *nearest;
  constexpr std::size_t kShortestPart = 2;
  for (const std::string& k : known) {
    const std::string shorter = Lower(name.size() < k.size() ? name : k);
    const std::string longer = Lower(name.size() < k.size() ? k : name);
    if (shorter.size() >= kShortestPart && longer.starts_with(shorter)) return k;
  }
  return {};
}

}  // namespace vxhost
