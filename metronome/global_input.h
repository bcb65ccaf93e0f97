#pragma once
// System-wide inputs of the main window: the start/stop hot key and the
// gamepad. Their platform implementations live elsewhere; without one the
// program simply has neither.
#include <functional>

namespace corvane {

class GlobalHotKey {
 public:
  virtual ~GlobalHotKey() = default;
  // modifiers: 1 Alt, 2 Ctrl, 3 both, 0 none; the key is Space. False when
  // it cannot be registered: the options then say so beside the key.
  virtual bool Register(int modifiers) = 0;
  virtual void Unregister() = 0;
  // Where the desktop answers a registration later (a portal may ask the
  // user first), a refusal arrives through refused, on the main thread.
  void OnRefused(std::function<void()> refused) { refused_ = std::move(refused); }

 protected:
  void Refused() const {
    if (refused_) refused_();
  }

 private:
  std::function<void()> refused_;
};

class GamepadCapture {
 public:
  virtual ~GamepadCapture() = default;
  // Captures joystick 1, polled every 25 ms, reporting changes only.
  virtual bool Capture() = 0;
  virtual void Release() = 0;
};

}  // namespace corvane
