#pragma once
// The gamepad capture: joystick 1 read every 25 ms while a pad is attached,
// and looked for once a second while none is, so that an idle program stays
// asleep. Reports changes only, to the main window's gamepad handlers.
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "ui/main/global_input.h"
#include "ui/main/joystick_source.h"

namespace corvane {

class GamepadPoller : public QObject, public GamepadCapture {
  Q_OBJECT
 public:
  static constexpr int kPollMs = 25;
  static constexpr int kLookForPadMs = 1000;

  GamepadPoller(std::unique_ptr<JoystickSource> source, std::function<void(int x, int y)> moved,
                std::function<void()> buttonPressed);
  ~GamepadPoller() override;

  bool Capture() override;  // true when a pad is attached now
  void Release() override;
  bool Captured() const { return timer_.isActive(); }
  int Interval() const { return timer_.interval(); }
  void Poll();  // one tick (tests call it directly)

 private:
  std::unique_ptr<JoystickSource> source_;
  std::function<void(int, int)> moved_;
  std::function<void()> buttonPressed_;
  GamepadFilter filter_;
  QTimer timer_;
  bool open_ = false;
};

}  // namespace corvane
