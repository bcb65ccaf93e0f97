#include "engine/streaming.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#if __has_include(<pthread.h>)
#include <pthread.h>
#include <sched.h>
#define CORVANE_PTHREADS 1
#endif

#include "engine/audio_output.h"
#include "engine/audio_engine.h"
#include "engine/engine_limits.h"
#include "engine/engine_ui.h"
#include "engine/meter.h"
#include "engine/poll_timer.h"
#include "base/diagnostics.h"

namespace corvane {

namespace {
// Unwraps a ring cursor into a running count; polls come far more often
// than the buffer loops, so each step is less than one loop.
class CursorCounter {
 public:
  explicit CursorCounter(uint32_t ringBytes) : ring_(ringBytes) {}
  uint64_t Update(uint32_t cursor) {
    total_ += (cursor + ring_ - last_) % ring_;
    last_ = cursor;
    return total_;
  }

 private:
  uint32_t ring_;
  uint32_t last_ = 0;
  uint64_t total_ = 0;
};
}  // namespace

TStreamingBuffer::TStreamingBuffer(const StreamingContext& c)
    : PlaybackRenderer(c.settings, c.sounds),
      buffer_(c.buffer),
      bufferSize_(c.buffer.Size()),
      status_(c.status),
      timer_(c.timer),
      ui_(c.ui),
      serial_(c.serial),
      requestStop_(c.requestStop) {
  thread_ = std::thread([this] { Execute(); });
}

TStreamingBuffer::~TStreamingBuffer() {
  Terminate();
  Join();
}

void TStreamingBuffer::Terminate() {
  terminated_.store(true, std::memory_order_release);
  timer_.Wake();
}

void TStreamingBuffer::Join() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void TStreamingBuffer::RequestRealtimeScheduling() {
#ifdef CORVANE_PTHREADS
  sched_param param{};
  param.sched_priority = sched_get_priority_min(SCHED_FIFO) + 10;
  static std::atomic<bool> reported{false};
  if (int err = pthread_setschedparam(pthread_self(), SCHED_FIFO, &param); err != 0 && !reported.exchange(true))
    DebugStr(std::string("Streaming without real-time scheduling: ") + std::strerror(err));
#endif
}

void TStreamingBuffer::BeatNotification(uint32_t sampleInBlock, uint32_t code) {
  PlaybackRenderer::BeatNotification(sampleInBlock, code);
  notAbs_.push_back(blockStart_ + 2ull * sampleInBlock);
}

void TStreamingBuffer::TempoChanged(uint32_t sampleInBlock, double bpm) {
  tempos_.push_back({blockStart_ + 2ull * sampleInBlock, bpm});
}

void TStreamingBuffer::FadeoutEnded() {
  // Posted, never waited for: the user-interface thread may be waiting for
  // this thread in StopAndWait at this very moment.
  if (ui_) ui_->ShowStoppedPicture(serial_);
  requestStop_();
}

std::chrono::microseconds TStreamingBuffer::NextWake(uint64_t playedBytes, uint64_t handedBytes) const {
  // Asleep until the next beat sounds or the device is about to take from
  // the newest half (it may take a whole period at once, so that much
  // earlier); never so long that a device running fast finds a stale half.
  constexpr int64_t kMin = 1000, kMax = 200000;  // microseconds
  auto microsFor = [](int64_t bytes) { return bytes * 1000000 / static_cast<int64_t>(kBytesPerSecond); };
  int64_t wait = kMax;
  if (!notAbs_.empty()) wait = std::min(wait, microsFor(static_cast<int64_t>(notAbs_.front()) - static_cast<int64_t>(playedBytes)));
  // Within a period of the refill the next hand-over will cross into the
  // newest half: look again a few times a period rather than spin. The stale
  // half is needed again only a whole half later.
  const int64_t handover = buffer_.HandoverBytes();
  const int64_t untilRefill = static_cast<int64_t>(renderedEnd_ - hlfbufsize) - static_cast<int64_t>(handedBytes);
  if (halfWakes_)
    wait = std::min(wait, microsFor(untilRefill + handover));  // the device wakes us; this is a safety net
  else
    wait = std::min(wait, untilRefill > handover ? microsFor(untilRefill - handover) : microsFor(handover / 4));
  // A sleep shorter than half the ring: the cursors must not lap a poll.
  return std::chrono::microseconds(std::clamp(wait, kMin, std::min(kMax, microsFor(hlfbufsize))));
}

void TStreamingBuffer::FillNextHalf() {
  int16_t* region = nullptr;
  uint32_t bytes = 0;
  blockStart_ = renderedEnd_;
  // A half that cannot be locked keeps its old content; the ring moves on.
  if (!CheckHR(buffer_.Lock(dsbufpos, hlfbufsize, &region, &bytes), "Cannot lock the buffer") && region) {
    FillMemBuffer(region, std::min(bytes, hlfbufsize));
    CheckHR(buffer_.Unlock(region, bytes), "Failed unlocking the buffer");
  }
  dsbufpos += hlfbufsize;
  if (dsbufpos >= bufferSize_) dsbufpos = 0;
  renderedEnd_ += hlfbufsize;
}

void TStreamingBuffer::DispatchDue(uint64_t playedBytes) {
  // Every notification the audible position has passed, in order: none
  // is held back, even when several share a position. A new tempo shows
  // before the beat that starts it.
  while (!tempos_.empty() && tempos_.front().at <= playedBytes) {
    if (ui_) ui_->TrainerTempo(tempos_.front().bpm);
    tempos_.pop_front();
  }
  if (notAbs_.empty() || notAbs_.front() > playedBytes) return;
  const bool showMuted = showMuted_;
  while (!notAbs_.empty() && notAbs_.front() <= playedBytes) {
    if (!showMuted && (notb.front() & kMutedBeatFlag)) {
      notf.pop_front();
      notb.pop_front();
      notAbs_.pop_front();
    } else {
      DispatchNotification(notAbs_.front() / 2);
    }
  }
}

void TStreamingBuffer::DispatchNotification(uint64_t sample) {
  const Notification n = DecodeNotification(notb.front());
  const int16_t cell = n.cell;
  const auto kind = static_cast<uint8_t>(BeatKindOf(static_cast<char>(n.symbol)));
  status_.ShownBeat.store(cell, std::memory_order_relaxed);
  status_.ShownBeatKind.store(kind, std::memory_order_relaxed);
  if (ui_ && ui_->BeatsWanted()) ui_->BeatUpdate({cell, kind, sample});
  notf.pop_front();
  notb.pop_front();
  notAbs_.pop_front();
}

void TStreamingBuffer::Execute() {
  RequestRealtimeScheduling();
  status_.Stopped.store(false, std::memory_order_release);
  hlfbufsize = bufferSize_ / 2;
  status_.PlayStartTicks.store(std::chrono::steady_clock::now().time_since_epoch().count());
  StartState();
  notAbs_.clear();
  tempos_.clear();
  renderedEnd_ = 0;

  // Both halves before the device starts: a device that takes a long period
  // at once may read into the second half before the first poll.
  FillNextHalf();
  FillNextHalf();
  CheckHR(buffer_.SetCurrentPosition(0), "Cannot set the position");
  halfWakes_ = buffer_.WakeOnHalfTaken(&timer_);
  if (CheckHR(buffer_.Play(true), "Cannot play the buffer")) {
    if (ui_) ui_->PlaybackFailed(serial_);
    requestStop_();
  }

  CursorCounter heard(bufferSize_), handed(bufferSize_);
  std::chrono::microseconds due(0);
  while (!terminated_.load(std::memory_order_acquire)) {
    timer_.WaitForNextPoll(due);
    if (terminated_.load(std::memory_order_acquire)) break;
    uint32_t playCursor = 0, writeCursor = 0;
    if (CheckHR(buffer_.GetCurrentPosition(&playCursor, &writeCursor), "Failed to get the current position")) continue;
    const uint64_t playedBytes = heard.Update(playCursor);
    const uint64_t handedBytes = handed.Update(writeCursor);
    DispatchDue(playedBytes);
    // Once the device takes from the newest half, the older one is free.
    for (int refills = 0; refills < 2 && handedBytes >= renderedEnd_ - hlfbufsize; ++refills) FillNextHalf();
    due = NextWake(playedBytes, handedBytes);
  }

  CheckHR(buffer_.Stop(), "Failed stopping the buffer");
  buffer_.WakeOnHalfTaken(nullptr);
  notf.clear();
  notb.clear();
  notAbs_.clear();
  tempos_.clear();
  finished_.store(true, std::memory_order_release);
  status_.Stopped.store(true, std::memory_order_release);
  timer_.Ended();
}

void AudioEngine::StartPlayback() {
  std::vector<std::unique_ptr<TStreamingBuffer>> retired;
  {
    std::lock_guard lock(playerMutex_);
    if (player_ || !streamBuffer_) return;
    retired.swap(retired_);
  }
  retired.clear();  // a player that is still stopping finishes first
  settings_.Reclaim();  // no pass is running now
  sounds_.Reclaim();
  PollTimer& timer = poll_ ? *poll_ : *clockPoll_;
  // Created under the lock: a fade-out that ends while the first halves are
  // rendered calls RequestStop, which must find this player.
  std::lock_guard lock(playerMutex_);
  // Playing from here on, not only once the thread runs: a second start/stop
  // press right after the first must stop, not start again.
  status_.Stopped.store(false, std::memory_order_release);
  const uint32_t serial = playbackSerial_.fetch_add(1) + 1;
  player_ = std::make_unique<TStreamingBuffer>(
      StreamingContext{*streamBuffer_, settings_, sounds_, status_, timer, ui_, serial, [this] { RequestStop(); }});
}

void AudioEngine::RequestStop() {
  std::lock_guard lock(playerMutex_);
  if (!player_) return;
  player_->Terminate();
  retired_.push_back(std::move(player_));
}

void AudioEngine::StopAndWait() {
  RequestStop();
  std::vector<std::unique_ptr<TStreamingBuffer>> retired;
  {
    std::lock_guard lock(playerMutex_);
    retired.swap(retired_);
  }
  for (auto& player : retired) player->Join();
}

}  // namespace corvane
