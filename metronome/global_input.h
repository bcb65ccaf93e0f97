#pragma once
// System-wide inputs of the main window: the start/stop hot key and the
// gamepad. Their platform implementations live elsewhere; without one the
// program simply has neither.
#include <functional>
#include <string>

namespace corvane {

class GlobalHotKey {
 public:
  virtual ~GlobalHotKey() = default;
  // modifiers: 1 Alt, 2 Ctrl, 3 both, 0 none; the key is Space. False when
  // it cannot be registered: the options then say so beside the key.
  virtual bool Register(int modifiers) = 0;
  virtual void Unregister() = 0;
  // Where the desktop answers a registration later (a portal may ask the
  // user first), on the main thread: the key it bound, in its own words
  // ("Ctrl+Shift+M": the user may have chosen another), or a refusal.
  void OnAnswer(std::function<void(const std::string& key)> bound, std::function<void()> refused) {
    bound_ = std::move(bound);
    refused_ = std::move(refused);
  }

 protected:
  void Bound(const std::string& key) const {
    if (bound_) bound_(key);
  }
  void Refused() const {
    if (refused_) refused_();
  }

 private:
  std::function<void(const std::string&)> bound_;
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
