#pragma once
// Reads what a pressed key carries in the user's keyboard layout. On X11 the
// layout comes from the server's keymap through xkbcommon; elsewhere only
// the scan code is known (Wayland) or nothing at all (offscreen).
#include <functional>
#include <memory>

#include "metronome/key_positions.h"

class QKeyEvent;

namespace corvane {

class KeyboardLayout {
 public:
  KeyboardLayout();
  ~KeyboardLayout();

  KeyIdentity Identify(const QKeyEvent& event);

  // A layout given as a table instead of the server's: the key's characters
  // without and with Shift; false for a key the table does not know.
  using SymbolLookup = std::function<bool(uint32_t scanCode, char32_t* plain, char32_t* shifted)>;
  void SetSymbolLookup(SymbolLookup lookup) { lookup_ = std::move(lookup); }

 private:
  SymbolLookup lookup_;
  struct X11Keymap;
  std::unique_ptr<X11Keymap> x11_;
};

}  // namespace corvane
