#pragma once
// The gamepad capture: joystick 1 read every 25 ms while a pad is attached.
// While none is, the program sleeps until the input device folder changes
// (a pad plugged in), then looks for one for a few seconds; when neither the
// folder nor its parent can be watched it looks once a second. Reports changes only, to the main
// window's gamepad handlers.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "metronome/global_input.h"
#include "metronome/joystick_source.h"

class QFileSystemWatcher;

namespace corvane {

class GamepadPoller : public QObject, public GamepadCapture {
  Q_OBJECT
 public:
  static constexpr int kPollMs = 25;
  static constexpr int kLookForPadMs = 1000;
  // Looks after a change of the device folder: a new device node may take
  // a moment before it can be opened.
  static constexpr int kLooksAfterAChange = 5;

  GamepadPoller(std::unique_ptr<JoystickSource> source, std::function<void(int x, int y)> moved,
                std::function<void(uint32_t pressed)> buttonPressed,
                const QString& deviceFolder = QStringLiteral("/dev/input"));
  ~GamepadPoller() override;

  bool Capture() override;  // true when a pad is attached now
  void Release() override;
  bool Captured() const { return captured_; }
  bool Ticking() const { return timer_.isActive(); }
  int Interval() const { return timer_.interval(); }
  void Poll();  // one tick (tests call it directly)

 private:
  void LookForPad();
  void DeviceFolderChanged();

  std::unique_ptr<JoystickSource> source_;
  std::function<void(int, int)> moved_;
  std::function<void(uint32_t)> buttonPressed_;  // the buttons that went down, as bits
  GamepadFilter filter_;
  QTimer timer_;
  QFileSystemWatcher* watcher_ = nullptr;  // null: nothing to watch, look every second
  bool captured_ = false;
  bool open_ = false;
  int looksLeft_ = 0;
};

}  // namespace corvane
