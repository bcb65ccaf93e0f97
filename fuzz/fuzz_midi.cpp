// Feeds arbitrary MIDI input to its readers: the clock follower (messages
// at frames that may go back, jump or repeat, between captures) and the
// bindings of notes and controllers. Whatever arrives, the playback is
// given a finite tempo and beat, and a binding is one of the real kinds.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/midi_clock_in.h"
#include "metronome/midi_control.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  MidiClockIn clock;
  MidiControl control;
  std::array<MidiBinding, kMidiActions> bindings{};
  uint64_t frame = uint64_t{1} << 32;
  // Each record: a step in frames, a length, three bytes, and what to do.
  for (size_t i = 0; i + 6 <= size; i += 6) {
    const uint8_t* r = data + i;
    frame += static_cast<uint64_t>(r[0]) * 64;
    if (r[5] & 1) frame -= r[0];  // now and then a little back
    MidiMessage m;
    m.size = static_cast<uint8_t>(r[1] % 4);
    m.bytes = {r[2], r[3], r[4]};
    clock.Received(frame, m);
    if (r[5] & 2) control.Learn(static_cast<MidiAction>(r[5] % kMidiActions));
    (void)control.Received(m, bindings);
    if (r[5] & 4) {
      const SessionMoment s = clock.Capture(frame, 0, r[5] & 8 ? 44100 : 48000, 4);
      if (!std::isfinite(s.bpm) || !std::isfinite(s.beat) || s.bpm <= 0) std::abort();
    }
    if (r[5] & 16) (void)clock.Start(4);
    if (r[5] & 32) clock.Stop();
  }
  for (const MidiBinding& b : bindings)
    if (b.kind != MidiBinding::Kind::None && (b.channel > 15 || b.number > 127)) std::abort();
  return 0;
}
