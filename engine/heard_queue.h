#pragma once
// The engine's notifications on their way from the sound device's thread
// to whoever shows them, each held until the moment it is heard: a beat is
// never shown before it sounds, and all of them arrive, in order.
#include <cstdint>
#include <optional>

#include "engine/engine_ui.h"
#include "engine/song_play.h"
#include "engine/spsc_queue.h"

namespace corvane {

struct HeardEvent {
  enum class Kind : uint8_t { Beat, Tempo, Ended, Rolled, Bar };
  Kind kind = Kind::Beat;
  ShownBeatEvent beat;  // a beat
  double bpm = 0;       // a trainer tempo
  uint32_t serial = 0;  // the playback a fade-out ended; 1 when a transport rolled, 0 when it stopped
  int64_t heardNs = 0;
  BarPlace bar;  // a bar

  static HeardEvent OfBeat(const ShownBeatEvent& beat) { return {Kind::Beat, beat, 0, 0, beat.heardNs, {}}; }
  static HeardEvent OfTempo(double bpm, int64_t heardNs) { return {Kind::Tempo, {}, bpm, 0, heardNs, {}}; }
  static HeardEvent OfEnd(uint32_t serial, int64_t heardNs) { return {Kind::Ended, {}, 0, serial, heardNs, {}}; }
  static HeardEvent OfRoll(bool rolling, int64_t heardNs) {
    return {Kind::Rolled, {}, 0, rolling ? 1u : 0u, heardNs, {}};
  }
  static HeardEvent OfBar(const BarPlace& bar, int64_t heardNs) { return {Kind::Bar, {}, 0, 0, heardNs, bar}; }
};

class HeardQueue {
 public:
  // The device's thread. False when full (the reader has not run for
  // seconds): the event is dropped.
  bool Push(const HeardEvent& event) { return queue_.Push(event); }

  // The reader's thread: hands every event heard by nowNs to each, in
  // order; returns when the next one waiting is heard, if one waits.
  template <typename Each>
  std::optional<int64_t> TakeDue(int64_t nowNs, Each&& each) {
    while (const HeardEvent* front = queue_.Front()) {
      if (front->heardNs > nowNs) return front->heardNs;
      HeardEvent event;
      queue_.Pop(&event);
      each(event);
    }
    return std::nullopt;
  }

 private:
  // Seconds of events at the densest rhythm (999 BPM, eight subbeats); a
  // device runs at most a fraction of a second ahead of its sound.
  SpscQueue<HeardEvent, 1024> queue_;
};

}  // namespace corvane
