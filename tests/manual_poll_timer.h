#pragma once
// A poll timer the test steps by hand: the streaming thread makes exactly one
// poll per Step(), so a test decides what the device has played in between.
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/poll_timer.h"

namespace corvane::testing {

class ManualPollTimer : public PollTimer {
 public:
  void WaitForNextPoll(std::chrono::microseconds due) override {
    std::unique_lock lock(mutex_);
    lastDue_ = due;
    ++arrivals_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return granted_ > consumed_ || woken_; });
    if (granted_ > consumed_) ++consumed_;
    woken_ = false;
  }
  void Wake() override {
    std::lock_guard lock(mutex_);
    woken_ = true;
    changed_.notify_all();
  }
  void Ended() override {
    std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
  }
  // Waits until the thread waits for its first poll.
  bool AwaitThread() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return arrivals_ > 0 || ended_; });
  }
  // How long the thread asked to sleep at its latest wait.
  std::chrono::microseconds LastDue() {
    std::lock_guard lock(mutex_);
    return lastDue_;
  }
  // Waits until the thread has come back to wait `count` times in all
  // (woken by the device rather than by Step()).
  bool AwaitArrivals(unsigned long long count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return arrivals_ >= count || ended_; });
  }
  unsigned long long Arrivals() {
    std::lock_guard lock(mutex_);
    return arrivals_;
  }
  // One poll: lets the thread run it and waits until it is done.
  bool Step() {
    std::unique_lock lock(mutex_);
    const unsigned long long target = arrivals_ + 1;
    ++granted_;
    changed_.notify_all();
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return arrivals_ >= target || ended_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  unsigned long long arrivals_ = 0, granted_ = 0, consumed_ = 0;
  bool woken_ = false, ended_ = false;
  std::chrono::microseconds lastDue_{0};
};

}  // namespace corvane::testing
