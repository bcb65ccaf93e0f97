#pragma once
// What the MIDI tests share: a message from its bytes, and an engine started
// on the virtual device with a short constant click for both sounds, in a
// meter of four plain cells after an accent.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/audio_engine.h"
#include "engine/midi_out.h"
#include "settings/settings_store.h"
#include "test_support.h"

namespace corvane::testing {

inline MidiMessage Midi(std::initializer_list<uint8_t> bytes) {
  MidiMessage m;
  m.size = static_cast<uint8_t>(std::min<size_t>(bytes.size(), 3));
  std::copy_n(bytes.begin(), m.size, m.bytes.begin());
  return m;
}

class MidiEngineTest : public EngineTest {
 protected:
  // Starts the engine silent (the device still gets the samples) with the click.
  void StartWithClick(AudioEngine& engine, SettingsStore& store) {
    store.WriteInt("MasterVol", 0);
    engine.EngineStartup(store);
    const auto click = WriteFile("click.wav", RiffBuilder::PcmFile(std::vector<int16_t>(300, 8000)));
    engine.Sounds().Load(SoundSlot::Sound1, click, false);
    engine.Sounds().Load(SoundSlot::Sound2, click, false);
    engine.Settings().SetMeter("Xxxx");
  }
};

}  // namespace corvane::testing
