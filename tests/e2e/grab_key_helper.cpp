// Another program that holds a key combination: grabs Space with the given
// modifiers (1 Alt, 2 Ctrl) on the root window, prints "grabbed", and keeps
// the grab until it is ended. Usage: grab_key_helper MODIFIERS
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "metronome/system_input.h"

int main(int argc, char** argv) {
  const int modifiers = argc > 1 ? std::atoi(argv[1]) : 1;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  for (uint16_t mask : corvane::HotKeyGrabMasks(modifiers)) {
    if (xcb_generic_error_t* e = xcb_request_check(
            c, xcb_grab_key_checked(c, 0, screen->root, mask, 65, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC))) {
      std::free(e);
      return 2;
    }
  }
  std::puts("grabbed");
  std::fflush(stdout);
  pause();
  return 0;
}
