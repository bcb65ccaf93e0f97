#pragma once
// Follows an incoming MIDI clock as a timeline the playback is placed on:
// the tempo from the clocks' spacing, the beat from their count since the
// master's Start (moved by Song Position), and its Start, Continue and Stop
// as the shared started-or-stopped state. Fed on the sound device's thread,
// with each message's frame, before the period is captured.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/midi_out.h"
#include "engine/session_timeline.h"

namespace corvane {

class MidiClockIn final : public SessionTimeline {
 public:
  static constexpr int kClocksPerBeat = 24;
  // The tempo comes from the last 24 intervals; while it holds, from up to
  // this many, so that a jittery clock gives a steady tempo.
  static constexpr size_t kSteadyClocks = 97;

  // A message at `frame`, counted as the frames Capture is given.
  void Received(uint64_t frame, const MidiMessage& m) override;

  SessionMoment Capture(uint64_t frame, int64_t heardNs, uint32_t rate, double quantum) override;
  // Our start joins a master that plays at its next quantum boundary, and
  // one that is stopped when it starts; our stop silences us until then.
  SessionMoment Start(double quantum) override;
  void Stop() override;

  // The master owns the tempo: ours is not sent anywhere.
  void SetTempo(double) override {}
  double Tempo() const override { return shownBpm_.load(std::memory_order_relaxed); }
  // 1 while a clock arrives (one within the last second), else 0.
  size_t Peers() const override { return receiving_.load(std::memory_order_relaxed) ? 1 : 0; }
  void ShareStartStop(bool) override {}
  bool SharesStartStop() const override { return true; }
  // Never called: what changes reaches the playback, which tells the window.
  void OnChange(std::function<void()>) override {}

 private:
  void Clock(uint64_t frame);
  void Forget();            // the clocks so far: a gap, or a new rate
  void Fit(size_t points);  // the line through the last clocks
  double BeatAt(double frame) const;

  // The last clocks' frames, a ring; count_ clocks since the last gap.
  std::array<uint64_t, kSteadyClocks> frames_{};
  uint64_t count_ = 0;
  size_t steady_ = 0;  // clocks the current tempo has held for
  // The fitted line: clock number at frame = number_ + (frame - at_) / spacing_.
  double at_ = 0, number_ = 0, spacing_ = 0;
  double bpm_ = 120;  // as the playback uses it: to a hundredth, changed past a margin
  uint32_t rate_ = 0;
  uint64_t captured_ = 0;  // the frame last captured
  uint64_t lastFrame_ = 0;
  // The song: the clock number of song position 0, where the master started.
  double songZero_ = 0;
  int64_t position_ = 0;  // in clocks, from Song Position, for the next Start or Continue
  bool armed_ = false;    // Start or Continue seen, its first clock not yet
  bool playing_ = false;  // the master's state
  bool deaf_ = false;     // our stop, until a start
  double startBeat_ = 0;
  bool startsAnywhere_ = true;
  std::atomic<double> shownBpm_{0};
  std::atomic<bool> receiving_{false};
};

}  // namespace corvane
