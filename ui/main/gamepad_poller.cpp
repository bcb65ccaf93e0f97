#include "ui/main/gamepad_poller.h"

namespace corvane {

GamepadPoller::GamepadPoller(std::unique_ptr<JoystickSource> source, std::function<void(int, int)> moved,
                             std::function<void()> buttonPressed)
    : source_(std::move(source)), moved_(std::move(moved)), buttonPressed_(std::move(buttonPressed)) {
  timer_.setTimerType(Qt::CoarseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
}

GamepadPoller::~GamepadPoller() { Release(); }

bool GamepadPoller::Capture() {
  open_ = source_->Open();
  filter_.Reset();
  timer_.start(open_ ? kPollMs : kLookForPadMs);
  return open_;
}

void GamepadPoller::Release() {
  timer_.stop();
  if (open_) source_->Close();
  open_ = false;
}

void GamepadPoller::Poll() {
  if (!open_) {
    if (!(open_ = source_->Open())) return;  // still none: look again in a second
    filter_.Reset();
    timer_.setInterval(kPollMs);
  }
  const std::optional<PadSample> sample = source_->Read();
  if (!sample) {  // unplugged: silently back to looking for one
    open_ = false;
    timer_.setInterval(kLookForPadMs);
    return;
  }
  const PadChanges changes = filter_.Feed(*sample);
  if (changes.moved) moved_(changes.moved->first, changes.moved->second);
  if (changes.buttonPressed) buttonPressed_();
}

}  // namespace corvane
