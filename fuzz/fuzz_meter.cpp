// Feeds arbitrary text to the meter formula and layout readers: a formula
// that lays out gives a pattern within the limits, and the formula printed
// for that pattern lays out to the same pattern again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/meter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int divisor = data[0] % 99 + 1;
  (void)MeterFormula(text, divisor);
  if (LayoutGroups(text, divisor).size() > 99 * 99) std::abort();
  const auto layout = LayoutFormula(text);
  if (!layout) return 0;
  if (layout->Meter.empty() || layout->Meter.size() > 99 || layout->BeatDivisor < 1 || layout->BeatDivisor > 4) std::abort();
  const auto again = LayoutFormula(MeterFormula(layout->Meter, layout->BeatDivisor));
  if (!again || again->Meter != layout->Meter || again->BeatDivisor != layout->BeatDivisor) std::abort();
  return 0;
}
