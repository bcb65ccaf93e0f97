#include "metronome/system_input.h"

namespace corvane {

namespace {
constexpr uint16_t kShift = 0x0001, kLock = 0x0002, kControl = 0x0004, kMod1 = 0x0008, kMod2 = 0x0010;
// Within this much of an end, an axis counts as at it.
constexpr int kEndMargin = 1024;
}  // namespace

std::vector<uint16_t> HotKeyGrabMasks(int modifiers) {
  (void)kShift;
  const uint16_t base = static_cast<uint16_t>(((modifiers & 1) ? kMod1 : 0) | ((modifiers & 2) ? kControl : 0));
  return {base, static_cast<uint16_t>(base | kLock), static_cast<uint16_t>(base | kMod2),
          static_cast<uint16_t>(base | kLock | kMod2)};
}

int GamepadFilter::AxisPosition(int16_t axis) {
  const int position = axis + 32768;
  if (position <= kEndMargin) return 0;
  if (position >= 65535 - kEndMargin) return 65535;
  return position;
}

PadChanges GamepadFilter::Feed(const PadSample& sample) {
  PadChanges changes;
  const int x = AxisPosition(sample.x), y = AxisPosition(sample.y);
  if (!last_ || x != lastX_ || y != lastY_) {
    // The first reading reports only a stick already at an end.
    if (last_ || x == 0 || x == 65535 || y == 0 || y == 65535) changes.moved = std::make_pair(x, y);
  }
  const uint32_t before = last_ ? last_->buttons : sample.buttons;
  changes.pressed = sample.buttons & ~before;
  changes.buttonPressed = changes.pressed != 0;
  last_ = sample;
  lastX_ = x;
  lastY_ = y;
  return changes;
}

}  // namespace corvane
