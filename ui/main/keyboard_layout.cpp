/*
 * Turns a key event's native scan code into the characters the key types in the active layout,
 * both plain and with Shift. A lookup set through SetSymbolLookup answers on its own. Otherwise,
 * on the xcb platform, an X11Keymap built at construction holds the keyboard's xkbcommon keymap.
 * Identify returns only the scan code when the platform gives none or no keymap exists. It reloads
 * the keymap when the symbol the server typed is missing from the cached keymap.
 */
#include "ui/main/keyboard_layout.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace corvane {

// The server's keymap, read once and again whenever a key press shows that
// the layout has changed since (setxkbmap, a layout switch in the desktop).
struct KeyboardLayout::X11Keymap {
  explicit X11Keymap(xcb_connection_t* connection) : connection(connection) {
    // If the XKB extension cannot be set up, device stays -1 and context null, so Reload does
    // nothing, keymap stays null and Identify reports no layout.
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
      return;
    device = xkb_x11_get_core_keyboard_device_id(connection);
    context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    Reload();
  }
  ~X11Keymap() {
    if (keymap) xkb_keymap_unref(keymap);
    if (context) xkb_context_unref(context);
  }
  void Reload() {
    if (!context || device < 0) return;
    // A failed reload keeps the previous keymap instead of dropping it.
    if (xkb_keymap* fresh = xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS)) {
      if (keymap) xkb_keymap_unref(keymap);
      keymap = fresh;
    }
  }
  // Only the first symbol at a level is used; a level with no symbols gives XKB_KEY_NoSymbol.
  xkb_keysym_t Symbol(uint32_t keyCode, xkb_layout_index_t layout, xkb_level_index_t level) const {
    const xkb_keysym_t* syms = nullptr;
    const int n = xkb_keymap_key_get_syms_by_level(keymap, keyCode, layout, level, &syms);
    return n > 0 ? syms[0] : XKB_KEY_NoSymbol;
  }
  bool Holds(uint32_t keyCode, xkb_layout_index_t layout, xkb_keysym_t sym) const {
    // Every shift level of the key in this layout is checked, not just levels 0 and 1.
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, keyCode, layout);
    for (xkb_level_index_t level = 0; level < levels; ++level)
      if (Symbol(keyCode, layout, level) == sym) return true;
    return false;
  }

  xcb_connection_t* connection;
  int32_t device = -1;
  xkb_context* context = nullptr;
  xkb_keymap* keymap = nullptr;
};

KeyboardLayout::KeyboardLayout() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
    if (xcb_connection_t* connection = x11->connection()) x11_ = std::make_unique<X11Keymap>(connection);
}

KeyboardLayout::~KeyboardLayout() = default;

KeyIdentity KeyboardLayout::Identify(const QKeyEvent& event) {
  KeyIdentity id;
  // xcb and Wayland report the X key code; the offscreen platform reports none.
  id.scanCode = event.nativeScanCode();
  // With no scan code the identity is returned with nothing more filled in.
  if (id.scanCode == 0) return id;
  if (lookup_) {
    id.layoutKnown = lookup_(id.scanCode, &id.plain, &id.shifted);
    return id;
  }
  if (!x11_ || !x11_->keymap) return id;
  // The X event's state carries the active layout (group) in bits 13 and 14.
  const xkb_layout_index_t layout = (event.nativeModifiers() >> 13) & 3;
  const auto typed = static_cast<xkb_keysym_t>(event.nativeVirtualKey());
  // The virtual key is the keysym the server produced. If the cached keymap has it at no level of
  // this key, the keymap is out of date and is read again before the lookups below.
  if (typed != XKB_KEY_NoSymbol && !x11_->Holds(id.scanCode, layout, typed)) x11_->Reload();
  id.layoutKnown = true;
  // Level 0 is the plain character and level 1 the shifted one; xkb_keysym_to_utf32 gives 0 for a
  // symbol with no character.
  id.plain = xkb_keysym_to_utf32(x11_->Symbol(id.scanCode, layout, 0));
  id.shifted = xkb_keysym_to_utf32(x11_->Symbol(id.scanCode, layout, 1));
  return id;
}

}  // namespace corvane
