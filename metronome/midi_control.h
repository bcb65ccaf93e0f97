#pragma once
// Notes and controllers that drive the metronome: the action a received
// message is bound to, and learning, which binds the next note or
// controller received to an action.
#include <array>
#include <cstdint>
#include <optional>

#include "metronome/midi_settings.h"

namespace corvane {

class MidiControl {
 public:
  // The next note-on or controller received is bound to `action` (none:
  // learning ends).
  void Learn(std::optional<MidiAction> action) { learning_ = action; }
  std::optional<MidiAction> Learning() const { return learning_; }

  struct Outcome {
    std::optional<MidiAction> run;      // the action a binding asks for
    std::optional<MidiAction> learned;  // bound just now (and taken from any other action)
  };
  // A message received: a note-on (velocity above 0) presses; a controller
  // presses when its value rises to 64 or over from below (a pedal's down),
  // and a learned controller counts as down.
  Outcome Received(const MidiMessage& m, std::array<MidiBinding, kMidiActions>& bindings);

 private:
  std::optional<MidiAction> learning_;
  std::array<std::array<uint8_t, 128>, 16> controls_{};  // each controller's last value
};

}  // namespace corvane
