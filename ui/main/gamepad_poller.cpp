/*
 * Drives a joystick source from a Qt timer. While captured with a pad open, each kPollMs tick
 * reads a sample, passes it through the filter and calls the movement or button callback only for
 * what changed. When no pad opens, the timer looks once every kLookForPadMs. With a folder
 * watcher, it stops once the looks granted by the last device-folder change are used up, and a new
 * change grants fresh looks. Release stops the timer and closes the source if it is open.
 */
#include "ui/main/gamepad_poller.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

namespace corvane {

GamepadPoller::GamepadPoller(std::unique_ptr<JoystickSource> source, std::function<void(int, int)> moved,
                             std::function<void(uint32_t)> buttonPressed, const QString& deviceFolder)
    : source_(std::move(source)), moved_(std::move(moved)), buttonPressed_(std::move(buttonPressed)) {
  timer_.setTimerType(Qt::CoarseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  // The folder may not exist before the first input device: then its parent
  // is watched until it does.
  auto* watcher = new QFileSystemWatcher(this);
  const QString parent = QFileInfo(deviceFolder).absolutePath();
  // addPath fails for a folder that does not exist, so the parent is tried next. If neither can be
  // watched, the watcher is deleted and watcher_ stays null, which keeps LookForPad's one-second
  // timer running without limit.
  if (watcher->addPath(deviceFolder) || watcher->addPath(parent)) {
    watcher_ = watcher;
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this, deviceFolder, parent](const QString& path) {
      // A change in the parent counts only once the device folder exists and has been added. The
      // parent is then dropped, so later changes come from the folder itself.
      if (path == parent) {
        if (!QFileInfo::exists(deviceFolder) || !watcher_->addPath(deviceFolder)) return;
        watcher_->removePath(parent);
      }
      DeviceFolderChanged();
    });
  } else {
    delete watcher;
  }
}

GamepadPoller::~GamepadPoller() { Release(); }

bool GamepadPoller::Capture() {
  captured_ = true;
  // On a first failed capture looksLeft_ is 0, so with a watcher the timer stops here and only a
  // folder change wakes it.
  open_ = source_->Open();
  filter_.Reset();
  if (open_)
    timer_.start(kPollMs);
  else
    LookForPad();
  return open_;
}

void GamepadPoller::Release() {
  captured_ = false;
  timer_.stop();
  // Close is called only for a source that actually opened.
  if (open_) source_->Close();
  open_ = false;
}

void GamepadPoller::LookForPad() {
  if (watcher_ && looksLeft_ <= 0) {
    timer_.stop();  // asleep until the device folder changes
    return;
  }
  timer_.start(kLookForPadMs);
}

void GamepadPoller::DeviceFolderChanged() {
  // Example: a change sets looksLeft_ to 5, and each failed Open in Poll takes one, so there are
  // five attempts: this immediate one and four a second apart. The timer stops when the count
  // reaches 0.
  if (!captured_ || open_) return;
  looksLeft_ = kLooksAfterAChange;
  Poll();
}

void GamepadPoller::Poll() {
  if (!open_) {
    // A successful reopen resets the filter and restarts the timer at the fast interval in place
    // of the one-second look.
    if (!(open_ = source_->Open())) {
      --looksLeft_;
      LookForPad();  // still none
      return;
    }
    filter_.Reset();
    timer_.start(kPollMs);
  }
  const std::optional<PadSample> sample = source_->Read();
  if (!sample) {  // unplugged: silently back to looking for one
    open_ = false;
    // Zeroing the looks means that, with a watcher, polling stops until the folder changes again;
    // without one, the one-second look continues.
    looksLeft_ = 0;
    LookForPad();
    return;
  }
  const PadChanges changes = filter_.Feed(*sample);
  if (changes.moved) moved_(changes.moved->first, changes.moved->second);
  if (changes.buttonPressed) buttonPressed_(changes.pressed);
}

}  // namespace corvane
