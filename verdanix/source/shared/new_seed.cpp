/*
 * Draws a new seed from the clock and the stored seed and writes it as one undoable change. An
 * object outside a document gets its seed too, just without undo.
 */
#include "shared/new_seed.h"

#include <cmath>
#include <limits>

#include "host/document.h"
#include "host/timer.h"
#include "host/undo.h"
#include "seeded_random.h"

namespace verdanix {
namespace {

constexpr double kSeedScale = 100000.0;
constexpr std::int32_t kSeedModulus = 9999;

// The value truncated toward zero; values outside the int32 range saturate rather than overflow.
std::int32_t TruncatedToInt32(double value) {
  // NaN compares false with both limits, so it must be caught before the cast.
  if (std::isnan(value)) return 0;
  const double whole = std::trunc(value);
  if (whole <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (whole >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(whole);
}

// Unsigned addition wraps where signed overflow would be undefined: 2147483647 + 0 + 1 gives
// -2147483648.
std::int32_t WrappingSum(std::int32_t a, std::int32_t b, std::int32_t c) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b) +
                                   static_cast<std::uint32_t>(c));
}

}  // namespace

bool WriteNewSeed(host::BaseObject& op, std::int32_t seedId) {
  const std::int32_t seed = op.Data().GetInt32(seedId);
  shapeworks::SeededRandom random;
  // Including the stored seed lets two presses at the same clock value start from different states
  // once the seed has changed. Clock 5000 and seed 42 give 5043.
  random.Seed(WrappingSum(TruncatedToInt32(host::GetTimer()), seed, 1));

  host::BaseDocument* document = op.GetDocument();
  if (document != nullptr) host::StartUndo(*document);
  const double g = random.Gaussian();
  // The change entry must come before the write, so that undo brings back the old seed.
  if (document != nullptr) host::AddUndo(*document, host::HOST_UNDO_CHANGE, &op);
  // The remainder keeps the sign of the draw, so seeds lie in -9998..9998: 0.5 gives 50000 % 9999
  // = 5, and -1.5 gives -15.
  op.Data().SetInt32(seedId, TruncatedToInt32(g * kSeedScale) % kSeedModulus);
  op.MarkChanged(host::HOST_DIRTY_ALL);
  if (document != nullptr) host::EndUndo(*document);
  return true;
}

}  // namespace verdanix
