/*
 * Grabs Space with the chosen modifiers on the X root window through xcb, so that presses reach
 * the program whichever window has the focus, and turns each into a call of the pressed callback.
 * The constructor finds Qt's xcb connection, the root window and Space's key code, then installs
 * itself as a native event filter. Register grabs the key under each mask, all or nothing;
 * nativeEventFilter consumes matching presses until Unregister releases the grabs. Off X11 the
 * connection stays null, so Register returns false and no filter is installed.
 */
#include "platform/x11_hot_key.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include "metronome/system_input.h"

namespace corvane {

namespace {

// The key code of Space in the server's keymap (65 on every evdev keymap).
uint8_t SpaceKeyCode(xcb_connection_t* connection) {
  // Kept when no context or keymap can be built, or when no key's first symbol is space.
  uint8_t found = 65;
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
  xkb_keymap* keymap =
      context && device >= 0 ? xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS)
                             : nullptr;
  if (keymap) {
    // Codes above 255 are skipped: X11 core key events and grabs carry an 8-bit key code.
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= xkb_keymap_max_keycode(keymap) && code < 256;
         ++code) {
      const xkb_keysym_t* syms = nullptr;
      // Only layout 0, level 0 (the symbol without modifiers) is checked, so a key that gives
      // space only with Shift is not taken.
      if (xkb_keymap_key_get_syms_by_level(keymap, code, 0, 0, &syms) > 0 && syms[0] == XKB_KEY_space) {
        found = static_cast<uint8_t>(code);
        break;
      }
    }
    xkb_keymap_unref(keymap);
  }
  if (context) xkb_context_unref(context);
  return found;
}

}  // namespace

X11HotKey::X11HotKey(std::function<void()> pressed) : pressed_(std::move(pressed)) {
  // Any other platform returns here with connection_ still null, which makes Register fail and the
  // destructor skip removing the filter.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  auto* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  // Only the first screen's root window is grabbed on.
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return;
  connection_ = connection;
  root_ = screen->root;
  keycode_ = SpaceKeyCode(connection);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

X11HotKey::~X11HotKey() {
  Unregister();
  if (connection_ && QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11HotKey::Register(int modifiers) {
  Unregister();
  if (!connection_) return false;
  auto* c = static_cast<xcb_connection_t*>(connection_);
  // Each mask HotKeyGrabMasks returns is grabbed; a press must match the first one once its lock
  // bits are cleared.
  base_ = HotKeyGrabMasks(modifiers).front();
  bool refused = false;
  for (uint16_t mask : HotKeyGrabMasks(modifiers)) {
    const xcb_void_cookie_t cookie =
        xcb_grab_key_checked(c, 0, root_, mask, keycode_, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    // The checked request makes xcb_request_check wait for the server's reply, so a refusal is
    // known before the next mask is tried.
    if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
      free(error);  // BadAccess: another program holds it
      refused = true;
      break;
    }
    grabbed_.push_back(mask);
  }
  // Unregister ungrabs the masks pushed before the refusal, so no partial grab remains.
  if (refused) Unregister();  // all or nothing
  return !refused;
}

void X11HotKey::Unregister() {
  if (!connection_ || grabbed_.empty()) return;
  auto* c = static_cast<xcb_connection_t*>(connection_);
  for (uint16_t mask : grabbed_) xcb_ungrab_key(c, keycode_, root_, mask);
  // xcb_ungrab_key only queues its request; the flush sends it now rather than with some later
  // request.
  xcb_flush(c);
  grabbed_.clear();
}

bool X11HotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (grabbed_.empty() || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The 0x7F mask drops the bit X sets on events delivered through SendEvent, so such presses are
  // handled like real ones.
  if ((event->response_type & 0x7F) != XCB_KEY_PRESS) return false;
  const auto* key = static_cast<const xcb_key_press_event_t*>(message);
  // A press on another window passes on; the state is compared with the lock bits cleared and only
  // the low 8 modifier bits kept.
  if (key->detail != keycode_ || key->event != root_ || (key->state & ~kLockMasks & 0xFF) != base_) return false;
  pressed_();
  return true;  // the grab's press is ours alone
}

}  // namespace corvane
