#include "platform/sdl_joystick.h"

#include <SDL.h>

namespace corvane {

SdlJoystick::SdlJoystick() {
  // Background events would need a window; the pad is read when asked.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // The joystick starts SDL's events, which would take SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  initialised_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  if (initialised_) SDL_JoystickEventState(SDL_IGNORE);
}

SdlJoystick::~SdlJoystick() {
  Close();
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool SdlJoystick::Open() {
  if (!initialised_) return false;
  if (joystick_) return true;
  SDL_JoystickUpdate();  // notices pads plugged in since the last look
  if (SDL_NumJoysticks() < 1) return false;
  joystick_ = SDL_JoystickOpen(0);
  return joystick_ != nullptr;
}

std::optional<PadSample> SdlJoystick::Read() {
  if (!joystick_) return std::nullopt;
  SDL_JoystickUpdate();
  if (!SDL_JoystickGetAttached(joystick_)) {
    Close();  // unplugged: silently gone
    return std::nullopt;
  }
  PadSample s;
  s.x = SDL_JoystickNumAxes(joystick_) > 0 ? SDL_JoystickGetAxis(joystick_, 0) : 0;
  s.y = SDL_JoystickNumAxes(joystick_) > 1 ? SDL_JoystickGetAxis(joystick_, 1) : 0;
  const int buttons = SDL_JoystickNumButtons(joystick_);
  for (int b = 0; b < buttons && b < 32; ++b)
    if (SDL_JoystickGetButton(joystick_, b)) s.buttons |= 1u << b;
  return s;
}

void SdlJoystick::Close() {
  if (joystick_) SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
}

}  // namespace corvane
