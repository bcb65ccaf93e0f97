/*
 * Holds a stored window rectangle to the desktop, working in 64 bits so that any stored values
 * clamp without overflow before the result is narrowed back to int.
 */
#include "flasher/window_placement.h"

#include <algorithm>

namespace corvane {

Placement HoldOnDesktop(int64_t left, int64_t top, int64_t width, int64_t height, const Placement& desktop,
                        int minSize, int visible) {
  // The upper bound is raised to minSize so clamp always gets lo <= hi, even on a desktop narrower
  // than minSize.
  const int64_t w = std::clamp<int64_t>(width, minSize, std::max<int64_t>(minSize, desktop.width));
  const int64_t h = std::clamp<int64_t>(height, minSize, std::max<int64_t>(minSize, desktop.height));
  const int64_t seen = std::min<int64_t>(visible, std::min(w, h));
  // With desktop left 0, width 1920, w 800 and seen 50, x is held to -750..1870, so 50 pixels
  // always stay on screen.
  const int64_t x = std::clamp<int64_t>(left, int64_t{desktop.left} - w + seen,
                                        int64_t{desktop.left} + desktop.width - seen);
  const int64_t y = std::clamp<int64_t>(top, int64_t{desktop.top} - h + seen, int64_t{desktop.top} + desktop.height - seen);
  return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace corvane
