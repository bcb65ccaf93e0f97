#pragma once
// What the MIDI options hold: what the playback sends (the clock, the clicks
// as notes, how much later than the sound), whether it follows an incoming
// clock, and which note or controller drives each action (a pedal's).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/midi_out.h"

namespace corvane {

class SettingsStore;

// The actions a note or controller can be bound to, in the options' order.
enum class MidiAction {
  StartStop,
  Tap,
  TempoUp,
  TempoDown,
  TempoUpFive,
  TempoDownFive,
  NextPreset,
  PreviousPreset,
  Flasher,
  NextSong,
  PreviousSong,
};
inline constexpr size_t kMidiActions = 11;

// A note (its note-on) or a controller (its value passing the middle) on a
// channel (0..15).
struct MidiBinding {
  enum class Kind : uint8_t { None, Note, Control };
  Kind kind = Kind::None;
  uint8_t channel = 0, number = 0;

  bool operator==(const MidiBinding&) const = default;
  // "note 10 36", "control 1 64" (channels counted from 1), "" for none;
  // what is not one of those reads as none.
  std::string Text() const;
  static MidiBinding FromText(const std::string& text);
};

struct MidiSettings {
  bool clockOut = false, notesOut = false;
  bool follow = false;  // the tempo, start and stop of an incoming clock
  int delayMs = 0;      // 0..250
  MidiNotes notes;
  std::array<MidiBinding, kMidiActions> bindings{};
};

// The settings' names of the actions, for their bindings ("MidiStartStop").
const char* MidiActionKey(MidiAction action);
MidiSettings LoadMidiSettings(const SettingsStore& store);
void SaveMidiSettings(const MidiSettings& midi, SettingsStore& store);

}  // namespace corvane
