/*
 * Finds positional keys by X11 key code: fixed codes for the digit row and the key left of 1. The
 * '+' and '-' keys are found from the layout's characters when known, else from the US places.
 */
#include "metronome/key_positions.h"

namespace corvane {

namespace {
// X11 key codes of the main block's top row (evdev code + 8).
constexpr uint32_t kKeyCode1 = 10;      // 1 .. 9 follow, then 0
constexpr uint32_t kKeyCode0 = 19;
constexpr uint32_t kKeyCodeMinus = 20;  // US layout's '-' place
constexpr uint32_t kKeyCodeEqual = 21;  // US layout's '=' place
constexpr uint32_t kKeyCodeGrave = 49;  // left of 1

// Either character may sit on the plain or the shifted level.
bool Carries(const KeyIdentity& id, char32_t a, char32_t b) {
  return id.plain == a || id.plain == b || id.shifted == a || id.shifted == b;
}
}  // namespace

std::optional<Key> KeyByPosition(const KeyIdentity& id) {
  if (id.scanCode == 0) return std::nullopt;
  // Codes 10 to 18 map in order onto Digit1 to Digit9: code 12 gives Digit3.
  if (id.scanCode >= kKeyCode1 && id.scanCode < kKeyCode0)
    return static_cast<Key>(static_cast<int>(Key::Digit1) + static_cast<int>(id.scanCode - kKeyCode1));
  if (id.scanCode == kKeyCode0) return Key::Digit0;
  if (id.scanCode == kKeyCodeGrave) return Key::Grave;
  if (!id.layoutKnown) {
    if (id.scanCode == kKeyCodeMinus) return Key::Minus;
    if (id.scanCode == kKeyCodeEqual) return Key::Equals;
    return std::nullopt;
  }
  // Checked before minus, so a key carrying both '+' and '-' counts as Equals.
  if (Carries(id, U'+', U'=')) return Key::Equals;
  if (Carries(id, U'-', U'_')) return Key::Minus;
  return std::nullopt;
}

bool IsPositionalKey(Key key) {
  return (key >= Key::Digit0 && key <= Key::Digit9) || key == Key::Grave || key == Key::Minus || key == Key::Equals;
}

}  // namespace corvane
