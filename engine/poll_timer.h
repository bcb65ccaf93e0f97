#pragma once
// The streaming thread's pace: it sleeps until the next beat is due to sound
// or the next half is due to be refilled, and wakes at once for a stop.
// Tests replace the clock with a timer they step by hand
// (tests/manual_poll_timer.h).
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/audio_output.h"

namespace corvane {

class PollTimer : public Wakeable {
 public:
  virtual ~PollTimer() = default;
  // Returns after `due` at the latest, or at once after Wake().
  virtual void WaitForNextPoll(std::chrono::microseconds due) = 0;
  // Ends the current wait early (a stop was requested).
  void Wake() override = 0;
  // The thread that polled has ended.
  virtual void Ended() {}
};

class ClockPollTimer : public PollTimer {
 public:
  void WaitForNextPoll(std::chrono::microseconds due) override {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, due, [this] { return woken_; });
    woken_ = false;
  }
  void Wake() override {
    std::lock_guard lock(mutex_);
    woken_ = true;
    wake_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool woken_ = false;
};

}  // namespace corvane
