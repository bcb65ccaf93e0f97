#include "platform/idle_device.h"

#include <pthread.h>
#include <sched.h>

#include <cstring>
#include <string>

#include "base/diagnostics.h"

namespace corvane {

namespace {

using Clock = std::chrono::steady_clock;

// Real-time scheduling for the calling thread, unless it has it already (the
// back end may have asked RealtimeKit for it): 0, or why not.
int RequestRealtime() {
  int policy = SCHED_OTHER;
  sched_param param{};
  if (pthread_getschedparam(pthread_self(), &policy, &param) == 0 && policy != SCHED_OTHER) return 0;
  param.sched_priority = sched_get_priority_min(SCHED_FIFO) + 10;
  return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
}

}  // namespace

int64_t SteadyNowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

IdleReleasingDevice::IdleReleasingDevice(const AudioSource& source, std::chrono::milliseconds idleClose,
                                         std::shared_ptr<DeviceCounts> counts)
    : source_(source), idleClose_(idleClose), counts_(std::move(counts)) {}

IdleReleasingDevice::~IdleReleasingDevice() { EndReleasing(); }

void IdleReleasingDevice::EndReleasing() {
  {
    std::lock_guard lock(mutex_);
    if (quitting_) return;
    quitting_ = true;
    changed_.notify_all();
  }
  if (closer_.joinable()) closer_.join();
  std::lock_guard lock(mutex_);
  if (IsOpenLocked()) {
    CloseLocked();
    ++counts_->closes;
  }
}

void IdleReleasingDevice::RequestRealtimeOnce() {
  if (realtimeAsked_) return;
  realtimeAsked_ = true;
  realtimeRefused_.store(RequestRealtime(), std::memory_order_relaxed);
}

Result IdleReleasingDevice::DoActivate() {
  std::lock_guard lock(mutex_);
  lastActive_ = Clock::now();
  if (IsOpenLocked()) return rc::Ok;
  realtimeAsked_ = false;  // no audio thread runs now
  Result opened = OpenLocked();
  if (opened.Failed()) return opened;
  ++counts_->opens;
  // Started with the first opening: the derived object is whole by then,
  // and a device that never plays keeps no thread.
  if (!closer_.joinable()) closer_ = std::thread([this] { CloseWhenIdle(); });
  changed_.notify_all();
  return rc::Ok;
}

// A paused device would still keep the sound server busy: it is closed.
void IdleReleasingDevice::CloseWhenIdle() {
  std::unique_lock lock(mutex_);
  while (!quitting_) {
    if (!IsOpenLocked() && !LostLocked()) {
      changed_.wait(lock);
      continue;
    }
    changed_.wait_for(lock, std::min<std::chrono::milliseconds>(std::chrono::milliseconds(500), idleClose_ / 4));
    if (quitting_) break;
    if (LostLocked()) {
      // A sound server that restarts is played through again as soon as it
      // answers; nothing pulls meanwhile, so the playback resumes where it was.
      // With nothing to play the lost device is released, as when idle, and
      // the next sound opens it.
      if (!lossReported_) DebugStr("The sound device was lost; opening it again while something plays");
      lossReported_ = true;
      if (!source_.Sounding()) {
        CloseLocked();
        ++counts_->closes;
        lossReported_ = false;
      } else if (OpenLocked().Ok()) {
        ++counts_->opens;
        lossReported_ = false;
        lastActive_ = Clock::now();
      }
      continue;
    }
    if (const int why = realtimeRefused_.exchange(0); why != 0 && !realtimeReported_) {
      realtimeReported_ = true;  // said once; the audio thread cannot say it
      DebugStr(std::string("Audio without real-time scheduling: ") + std::strerror(why));
    }
    if (source_.Sounding()) {
      lastActive_ = Clock::now();
    } else if (IsOpenLocked() && Clock::now() - lastActive_ > idleClose_) {
      CloseLocked();
      ++counts_->closes;
    }
  }
}

}  // namespace corvane
