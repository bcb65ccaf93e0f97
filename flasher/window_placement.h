#pragma once
// A window's stored place held to the desktop: a settings file may hold any
// number (0x7FFFFFFF, a negative width, a place on a screen long gone).
#include <cstdint>

namespace corvane {

struct Placement {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Placement&) const = default;
};

// The size within minSize and the desktop's size, and the place moved so
// that at least `visible` pixels each way lie on the desktop. Computed
// without overflow for any stored values.
Placement HoldOnDesktop(int64_t left, int64_t top, int64_t width, int64_t height, const Placement& desktop,
                        int minSize, int visible);

}  // namespace corvane
