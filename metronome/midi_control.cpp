/*
 * Decides whether a received message is a press, then either binds it to the action being learned
 * or reports the action already bound to it.
 */
#include "metronome/midi_control.h"

namespace corvane {

MidiControl::Outcome MidiControl::Received(const MidiMessage& m, std::array<MidiBinding, kMidiActions>& bindings) {
  if (m.size < 3) return {};
  const uint8_t status = m.bytes[0] & 0xF0, channel = m.bytes[0] & 0x0F, number = m.bytes[1] & 0x7F,
                value = m.bytes[2] & 0x7F;
  MidiBinding pressed;
  if (status == 0x90 && value > 0) {
    pressed = {MidiBinding::Kind::Note, channel, number};
  } else if (status == 0xB0) {
    const uint8_t was = controls_[channel][number];
    controls_[channel][number] = value;
    // A controller presses only when its value rises from below 64 to 64 or more, so a held pedal
    // that keeps sending values presses once; while learning, any value of 64 or more binds.
    if (value >= 64 && (was < 64 || learning_)) pressed = {MidiBinding::Kind::Control, channel, number};
  }
  if (pressed.kind == MidiBinding::Kind::None) return {};
  Outcome out;
  if (learning_) {
    // One message drives one action.
    for (MidiBinding& b : bindings)
      if (b == pressed) b = {};
    bindings[static_cast<size_t>(*learning_)] = pressed;
    out.learned = learning_;
    learning_.reset();
    return out;
  }
  for (size_t a = 0; a < kMidiActions; ++a)
    if (bindings[a] == pressed) out.run = static_cast<MidiAction>(a);
  return out;
}

}  // namespace corvane
