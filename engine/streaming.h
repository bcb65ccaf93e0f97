#pragma once
// The streaming thread: keeps the looping output buffer fed half by half and
// reports each beat as it sounds.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "engine/playback_renderer.h"

namespace corvane {

class SoundBuffer;
class PollTimer;
class EngineUi;

// What the streaming thread publishes about the playback it runs.
struct PlaybackStatus {
  std::atomic<bool> Stopped{true};
  std::atomic<int16_t> ShownBeat{0};
  std::atomic<uint8_t> ShownBeatKind{0};
  std::atomic<std::chrono::steady_clock::rep> PlayStartTicks{0};
};

// Everything one playback works with, handed over by StartPlayback.
struct StreamingContext {
  SoundBuffer& buffer;
  EngineSettings& settings;
  SoundBank& sounds;
  PlaybackStatus& status;
  PollTimer& timer;
  EngineUi* ui = nullptr;
  uint32_t serial = 0;  // which playback this is, for the fade-out's report
  std::function<void()> requestStop;  // asks the engine to end this playback, at once
};

class TStreamingBuffer : public PlaybackRenderer {
 public:
  explicit TStreamingBuffer(const StreamingContext& context);
  ~TStreamingBuffer() override;  // waits for the thread

  void Terminate();
  bool Finished() const { return finished_.load(std::memory_order_acquire); }
  void Join();

  uint32_t hlfbufsize = 0;

 private:
  void Execute();
  void FillNextHalf();
  void DispatchNotification(uint64_t sample);
  void RequestRealtimeScheduling();
  std::chrono::microseconds NextWake(uint64_t playedBytes, uint64_t handedBytes) const;
  void BeatNotification(uint32_t sampleInBlock, uint32_t code) override;
  void FadeoutEnded() override;
  void TempoChanged(uint32_t sampleInBlock, double bpm) override;
  void DispatchDue(uint64_t playedBytes);

  SoundBuffer& buffer_;
  uint32_t bufferSize_;
  PlaybackStatus& status_;
  PollTimer& timer_;
  EngineUi* ui_;
  uint32_t serial_;
  std::function<void()> requestStop_;
  FixedQueue<uint64_t, kMaxPendingBeats> notAbs_;  // absolute byte positions of notf's entries
  struct TempoEvent {
    uint64_t at;  // absolute byte position
    double bpm;
  };
  FixedQueue<TempoEvent, kMaxPendingBeats> tempos_;  // the trainer's tempos, shown when heard
  uint64_t renderedEnd_ = 0;     // absolute bytes rendered so far
  bool halfWakes_ = false;       // the device wakes us when a half is taken
  uint64_t blockStart_ = 0;      // absolute byte position of the block being rendered
  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

}  // namespace corvane
