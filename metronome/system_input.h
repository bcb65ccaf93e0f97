#pragma once
// The plain rules of the system-wide inputs: which X11 modifier masks a
// start-key grab needs, and which gamepad changes reach the main window.
#include <cstdint>
#include <optional>
#include <vector>

namespace corvane {

// The modifier choice of the options (1 Alt, 2 Ctrl, 3 both, 0 none) as the
// X11 masks to grab Space with: X matches modifiers exactly, so the grab is
// repeated with Caps Lock and Num Lock on.
std::vector<uint16_t> HotKeyGrabMasks(int modifiers);
// The masks that must not decide whether a key press is the hot key.
inline constexpr uint16_t kLockMasks = 0x0002 | 0x0010;  // Lock, Mod2 (Num Lock)

// One reading of joystick 1: axes as SDL reports them, buttons as bits.
struct PadSample {
  int16_t x = 0, y = 0;
  uint32_t buttons = 0;
};

// What a poll reports to the main window: a new position (x and y in
// 0..65535), and the buttons that went down (bit b: button b + 1).
struct PadChanges {
  std::optional<std::pair<int, int>> moved;
  bool buttonPressed = false;
  uint32_t pressed = 0;
};

// Reports changes only: a stick held at an end gives one step; a button held
// gives one press. Worn sticks that stop just short of an end count as at it.
class GamepadFilter {
 public:
  PadChanges Feed(const PadSample& sample);
  void Reset() { last_.reset(); }
  static int AxisPosition(int16_t axis);  // 0 .. 65535

 private:
  std::optional<PadSample> last_;
  int lastX_ = 32768, lastY_ = 32768;
};

}  // namespace corvane
