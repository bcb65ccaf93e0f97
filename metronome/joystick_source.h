#pragma once
// Where the gamepad's readings come from: joystick 1 of the platform's
// joystick layer (SDL2), or a test's own.
#include <optional>

#include "metronome/system_input.h"

namespace corvane {

class JoystickSource {
 public:
  virtual ~JoystickSource() = default;
  // Looks for joystick 1 (a pad plugged in since is found); true once open.
  virtual bool Open() = 0;
  // The current reading; nothing when the pad has gone (it is closed then).
  virtual std::optional<PadSample> Read() = 0;
  virtual void Close() = 0;
};

}  // namespace corvane
