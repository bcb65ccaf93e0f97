#pragma once
// Joystick 1 through SDL2's joystick layer, read when asked (no events, no
// thread of its own).
#include "metronome/joystick_source.h"

struct _SDL_Joystick;

namespace corvane {

class SdlJoystick : public JoystickSource {
 public:
  SdlJoystick();
  ~SdlJoystick() override;

  bool Open() override;
  std::optional<PadSample> Read() override;
  void Close() override;

 private:
  bool initialised_ = false;
  _SDL_Joystick* joystick_ = nullptr;
};

}  // namespace corvane
