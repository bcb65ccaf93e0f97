#pragma once
// A session that programs share over the network (Link's): one tempo, one
// beat timeline whose phase within a quantum every member agrees on, and,
// when it is shared, one started-or-stopped state. The beat numbers are
// each member's own; only their phase within the quantum is shared.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace corvane {

struct MidiMessage;

// The session as the audio thread reads it for one period.
struct SessionMoment {
  int64_t heardNs = 0;  // when the period's first frame is heard, smoothed (steady clock)
  double bpm = 120;
  double beat = 0;       // at that moment, on our own count
  bool playing = false;  // the shared state, when start and stop are shared
  double startBeat = 0;  // where the shared state last became playing
  // Whether the playback starts on startBeat itself rather than at the next
  // quantum boundary (a MIDI clock's Start at its Song Position).
  bool startsAnywhere = false;
};

class SessionTimeline {
 public:
  virtual ~SessionTimeline() = default;

  // The audio thread, once a period; never allocates, locks or logs. The
  // session when the period's first frame is heard, at heardNs by the
  // device's word: `frame` counts the frames pulled at `rate` so that the
  // moment is smoothed over many periods.
  virtual SessionMoment Capture(uint64_t frame, int64_t heardNs, uint32_t rate, double quantum) = 0;
  // The audio thread, after Capture: we start at the captured moment, as
  // beat 0 when nobody else is there, or else at the next quantum boundary;
  // with start and stop shared the session starts too. Returns its tempo,
  // beat and state as they stand after (the heard time is Capture's).
  virtual SessionMoment Start(double quantum) = 0;
  // The audio thread, after Capture: with start and stop shared, the
  // session stops at the captured moment.
  virtual void Stop() = 0;
  // The audio thread, before Capture: a message from the device's MIDI
  // input at `frame` (Capture's count). Only a session read off a MIDI
  // clock listens.
  virtual void Received(uint64_t /*frame*/, const MidiMessage& /*m*/) {}

  // Any other thread.
  virtual void SetTempo(double bpm) = 0;  // our change, for every member
  virtual double Tempo() const = 0;
  virtual size_t Peers() const = 0;
  virtual void ShareStartStop(bool on) = 0;
  virtual bool SharesStartStop() const = 0;
  // Called on a thread of the session's own whenever the tempo, the members
  // or the shared state change; set before anything else is asked.
  virtual void OnChange(std::function<void()> changed) = 0;
};

}  // namespace corvane
