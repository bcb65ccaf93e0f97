#pragma once
// Keys that count by their place on the keyboard rather than by what they
// type: the digit row and the key left of 1 are digits on every layout (the
// unshifted row of an AZERTY keyboard types & é " ' ...), and the double and
// half tempo keys are those that carry '+' and '-' in the user's layout.
#include <cstdint>
#include <optional>

#include "metronome/key_commands.h"

namespace corvane {

// What the platform tells of a key beyond its key code.
struct KeyIdentity {
  uint32_t scanCode = 0;       // X11 key code (Linux evdev code + 8); 0 when the platform gives none
  bool layoutKnown = false;    // plain and shifted come from the user's layout
  char32_t plain = 0;          // the key's character without Shift; 0 for none (a dead key)
  char32_t shifted = 0;        // the key's character with Shift
};

// The key of the digit row, the key left of 1, or the '+' or '-' key at this
// place; nothing for every other key, and for all of them when there is no
// scan code. Without the layout's characters, the '-' and '=' keys are those
// of the US layout's places.
std::optional<Key> KeyByPosition(const KeyIdentity& id);

// Keys whose meaning comes from KeyByPosition whenever a scan code is known.
bool IsPositionalKey(Key key);

}  // namespace corvane
