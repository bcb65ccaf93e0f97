/*
 * Reads and writes the MIDI options in the settings store, and turns a binding to and from the
 * text kept there. Loading clamps each number to its range and falls back to the values
 * MidiSettings starts with; saving writes under the same names that loading reads.
 */
#include "metronome/midi_settings.h"

#include <algorithm>
#include <sstream>

#include "settings/settings_store.h"

namespace corvane {

namespace {
constexpr const char* kKindNames[MidiNotes::kKinds] = {"Accent", "Beat", "Subbeat", "Bell"};
}  // namespace

std::string MidiBinding::Text() const {
  if (kind == Kind::None) return "";
  // Channels are written counted from 1, so channel 9, number 36 is written "note 10 36".
  return std::string(kind == Kind::Note ? "note " : "control ") + std::to_string(channel + 1) + " " +
         std::to_string(number);
}

MidiBinding MidiBinding::FromText(const std::string& text) {
  std::istringstream in(text);
  std::string kind;
  int channel = 0, number = -1;
  std::string rest;
  // A fourth word, a missing number, a channel outside 1..16 or a number outside 0..127 makes the
  // text read as none; "control 17 64" does.
  if (!(in >> kind >> channel >> number) || (in >> rest) || channel < 1 || channel > 16 || number < 0 || number > 127)
    return {};
  if (kind != "note" && kind != "control") return {};
  // Stored channels count from 0, so "note 10 36" becomes channel 9, number 36.
  return {kind == "note" ? Kind::Note : Kind::Control, static_cast<uint8_t>(channel - 1), static_cast<uint8_t>(number)};
}

const char* MidiActionKey(MidiAction action) {
  // The keys follow the MidiAction order, so the enum value indexes them.
  static constexpr const char* kKeys[kMidiActions] = {
      "MidiStartStop", "MidiTap",        "MidiTempoUp",        "MidiTempoDown", "MidiTempoUpFive",
      "MidiTempoDownFive", "MidiNextPreset", "MidiPreviousPreset", "MidiFlasher", "MidiNextSong", "MidiPreviousSong"};
  return kKeys[static_cast<size_t>(action)];
}

MidiSettings LoadMidiSettings(const SettingsStore& store) {
  MidiSettings m;
  m.clockOut = store.ReadBoolDef("MidiClockOut", false);
  m.notesOut = store.ReadBoolDef("MidiNotesOut", false);
  m.follow = store.ReadBoolDef("MidiFollow", false);
  m.delayMs = std::clamp(store.ReadIntDef("MidiDelay", 0), 0, 250);
  for (int k = 0; k < MidiNotes::kKinds; ++k) {
    const std::string kind = kKindNames[k];
    // An absent key keeps the value MidiNotes starts with; a stored 200 becomes 127.
    m.notes.note[k] = static_cast<uint8_t>(std::clamp(store.ReadIntDef("MidiNote" + kind, m.notes.note[k]), 0, 127));
    m.notes.velocity[k] =
        static_cast<uint8_t>(std::clamp(store.ReadIntDef("MidiVelocity" + kind, m.notes.velocity[k]), 0, 127));
  }
  for (size_t a = 0; a < kMidiActions; ++a)
    m.bindings[a] = MidiBinding::FromText(store.ReadStrDef(MidiActionKey(static_cast<MidiAction>(a)), ""));
  return m;
}

void SaveMidiSettings(const MidiSettings& m, SettingsStore& store) {
  store.WriteBool("MidiClockOut", m.clockOut);
  store.WriteBool("MidiNotesOut", m.notesOut);
  store.WriteBool("MidiFollow", m.follow);
  store.WriteInt("MidiDelay", m.delayMs);
  for (int k = 0; k < MidiNotes::kKinds; ++k) {
    const std::string kind = kKindNames[k];
    store.WriteInt("MidiNote" + kind, m.notes.note[k]);
    store.WriteInt("MidiVelocity" + kind, m.notes.velocity[k]);
  }
  for (size_t a = 0; a < kMidiActions; ++a)
    store.WriteStr(MidiActionKey(static_cast<MidiAction>(a)), m.bindings[a].Text());
}

}  // namespace corvane
