/*
 * Keeps the flasher's intensity as a running blend toward a target, turns it into a byte
 * brightness, and dims colours by it.
 */
#include "flasher/flash_fade.h"

#include <algorithm>
#include <cmath>

namespace corvane {

void FlashFade::Update(int shownBeatKind) {
  target_ = 1.0;
  if (shownBeatKind == 1 || shownBeatKind == 2) intensity_ = 1.0;
  FadeStep();
  target_ = 0.0;
}

bool FlashFade::FadeStep() {
  // With target 0 each step keeps four fifths: 1.0 becomes 0.8, brightness 204; the light is black
  // once intensity falls below 1/255.
  intensity_ = (kFadeFactor * intensity_ + target_) / (kFadeFactor + 1);
  brightness_ = static_cast<uint8_t>(std::trunc(255 * intensity_));
  return brightness_ > 0;
}

uint32_t FlashColour(bool light, int kind, bool tapping, uint32_t accented, uint32_t normal, uint32_t tap,
                     uint8_t brightness) {
  uint32_t c = 0;
  if (light) {
    if (kind == 1) c = accented;
    if (kind == 2 || kind == 3) c = normal;
    if (tapping) c = tap;
  }
  uint32_t dimmed = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int channel = static_cast<int>((c >> shift) & 0xFF) + brightness - 255;
    dimmed |= static_cast<uint32_t>(std::max(0, channel)) << shift;
  }
  return dimmed;
}

SquareArea LargestCentredSquare(int width, int height) {
  // Example: 400 x 250 gives left 75, top 0, side 250.
  if (width >= height) return {(width - height) / 2, 0, height};
  return {0, (height - width) / 2, width};
}

}  // namespace corvane
