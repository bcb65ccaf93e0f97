#pragma once
// The streaming thread's pace: it polls the play cursor every 5 ms. Tests
// replace the clock with a timer they step by hand (tests/manual_poll_timer.h).
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace corvane {

class PollTimer {
 public:
  virtual ~PollTimer() = default;
  // Returns at the next poll, or at once after Wake().
  virtual void WaitForNextPoll() = 0;
  // Ends the current wait early (a stop was requested).
  virtual void Wake() = 0;
  // The thread that polled has ended.
  virtual void Ended() {}
};

class ClockPollTimer : public PollTimer {
 public:
  explicit ClockPollTimer(std::chrono::milliseconds interval = std::chrono::milliseconds(5)) : interval_(interval) {}
  void WaitForNextPoll() override {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, interval_, [this] { return woken_; });
    woken_ = false;
  }
  void Wake() override {
    std::lock_guard lock(mutex_);
    woken_ = true;
    wake_.notify_all();
  }

 private:
  std::chrono::milliseconds interval_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool woken_ = false;
};

}  // namespace corvane
