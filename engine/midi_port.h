#pragma once
// A MIDI port of the system's (the ALSA sequencer's) beside a sound device
// that has none of its own: what the playback sends is scheduled for the
// moment its sound is heard, and what arrives carries the moment it
// arrived, so that both keep time with the sound. Notes and controllers
// received go straight to the user interface, whether anything plays or not.
#include <cstdint>

#include "engine/midi_out.h"

namespace corvane {

class EngineUi;

class MidiPort {
 public:
  virtual ~MidiPort() = default;
  // The sound device's thread; never blocks or allocates. A message to go
  // out at atNs (steady clock).
  virtual void Send(const MidiMessage& m, int64_t atNs) = 0;
  // The sound device's thread: the next clock message that arrived (a
  // system message: clock, Start, Stop, Continue, Song Position), with the
  // moment it arrived; false when none waits.
  virtual bool Take(MidiMessage* m, int64_t* arrivedNs) = 0;
  // Who is told of the notes and controllers received (on the port's own
  // thread); set before the port is used.
  virtual void SetListener(EngineUi* ui) = 0;
};

// Where a frame of a period is heard, and which frame (on the period's
// count) is heard at a moment: the period's first frame is heard at heardNs.
int64_t HeardNsOfFrame(int64_t heardNs, int64_t frame, uint32_t rate);
int64_t FrameHeardAt(int64_t atNs, int64_t heardNs, uint32_t rate);

}  // namespace corvane
