#pragma once
// Between the sound device and the mixer: while a network session is
// joined, every period is placed on the session's timeline (as a device's
// transport would place it) so that our bars begin on its quantum
// boundaries at its tempo; otherwise every call passes through unchanged.
#include <atomic>
#include <cmath>
#include <cstdint>

#include "engine/audio_output.h"
#include "engine/midi_out.h"

namespace corvane {

struct EngineSettings;
class EngineUi;
class MidiPort;
class SessionTimeline;
class SoundBank;

class SessionSource : public AudioSource {
 public:
  SessionSource(AudioSource& inner, EngineSettings& settings, const SoundBank& sounds)
      : inner_(inner), settings_(settings), sounds_(sounds) {}

  void Render(float* out, uint32_t frames, int64_t heardNs) override;
  bool Sounding() const override { return inner_.Sounding(); }
  void OutputLost() override { inner_.OutputLost(); }
  void RenderCycle(float* out, uint32_t frames, int64_t heardNs, const TransportCycle& cycle) override {
    inner_.RenderCycle(out, frames, heardNs, cycle);
  }
  bool BarBeatAt(uint64_t frame, BarBeat* out) override { return inner_.BarBeatAt(frame, out); }
  void TakeMidi(uint32_t frames, MidiPeriod* out) override { inner_.TakeMidi(frames, out); }
  // The clock's messages go to the session, the notes and controllers to
  // the user interface.
  void GiveMidi(const MidiPeriod& in) override;

  // The session periods are placed on, from the next period (null: none).
  // The caller synchronises the device before a replaced one goes.
  void SetSession(SessionTimeline* session);
  // A port of the system's for a device without MIDI of its own (null:
  // none): from the next period, what the playback sends goes out through
  // it and the clock that arrives on it is followed.
  void SetMidiPort(MidiPort* port) { port_.store(port, std::memory_order_release); }
  // Who is told of the notes and controllers received (null: nobody).
  void SetMidiListener(EngineUi* ui) { listener_.store(ui, std::memory_order_release); }
  // Beats to a quantum; 0: the beats of our bar.
  void SetQuantum(double beats) { quantum_.store(beats, std::memory_order_relaxed); }
  // Our start and stop, taken at the next period.
  void Roll(bool roll);
  // Whole beats until a start that waits for its quantum boundary sounds;
  // 0 when nothing waits.
  int WaitingBeats() const { return waiting_.load(std::memory_order_relaxed); }

  // Where our bars begin on a session's beat count: on multiples of the
  // smallest multiple of the quantum that holds a bar (the last bar before
  // each is shorter where a bar does not divide it). Bar numbers count
  // within it.
  static TransportCycle CycleAt(uint64_t frame, double beat, double bpm, double quantum, double barBeats);
  // The first quantum boundary at or after a beat.
  static double LaunchBeat(double beat, double quantum);

 private:
  double BarBeats() const;  // the audio thread
  void RenderPlaced(float* out, uint32_t frames, int64_t heardNs);  // on the session, if any
  void ReceiveFromPort(MidiPort& port, int64_t heardNs, uint32_t rate);
  void SendToPort(MidiPort& port, uint32_t frames, int64_t heardNs, uint32_t rate);

  AudioSource& inner_;
  EngineSettings& settings_;
  const SoundBank& sounds_;
  std::atomic<SessionTimeline*> session_{nullptr};
  std::atomic<double> quantum_{0};
  std::atomic<EngineUi*> listener_{nullptr};
  std::atomic<MidiPort*> port_{nullptr};
  std::atomic<uint32_t> rollRequests_{0};       // twice the requests, plus one when the last was a start
  std::atomic<uint32_t> requestsAtSession_{0};  // where they stood when the session was set
  std::atomic<int> waiting_{0};
  // The audio thread's.
  SessionTimeline* placedOn_ = nullptr;
  uint32_t requestsSeen_ = 0;
  bool rolling_ = false;                // we asked to play (start and stop not shared)
  double launch_ = 0;                   // and from this beat
  double launched_ = 0;                 // the start we have begun playing from; NaN: none
  double lateFrom_ = std::nan(""), lateTo_ = 0;  // a start heard of late, and the beat it begins on
  uint64_t frame_ = uint64_t{1} << 32;  // a frame count no bar start can lie before
  MidiPeriod portPeriod_;
};

}  // namespace corvane
