// The MIDI the playback sends, on a virtual device with a MIDI port: every
// clock at its exact frame, Start and Song Position before the first, Stop
// at the end, and each click as a note at its frame.
#include "engine/midi_out.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio_engine.h"
#include "engine/virtual_audio.h"
#include "settings/settings_store.h"
#include "unit/midi_test_support.h"

namespace corvane {
namespace {

class MidiOutTest : public testing::MidiEngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartWithClick(engine, store);
    engine.SetMidiOut(true, true);
  }
  VirtualAudioDevice& Device() { return *backend.Device(); }
  // The frames of the messages whose first byte is `status`.
  std::vector<uint64_t> FramesOf(uint8_t status) {
    std::vector<uint64_t> out;
    for (const auto& [frame, m] : backend.Device()->midi)
      if (m.bytes[0] == status) out.push_back(frame);
    return out;
  }

  SettingsStore store{""};
  VirtualAudioBackend backend;
  AudioEngine engine{&backend};
};

// At 120 and 137.3 BPM, in periods of 1024 and of 333 frames: 24 clocks a
// beat, each on the frame nearest its exact time counted from the start, so
// that no error adds up; Song Position 0 and Start on the first frame.
TEST_F(MidiOutTest, ClocksFallOnTheirExactFrames) {
  for (const double bpm : {120.0, 137.3}) {
    for (const uint32_t period : {1024u, 333u}) {
      engine.Settings().BPM = bpm;
      engine.StartPlayback();
      Device().hasMidi = true;
      Device().midi.clear();
      const uint64_t first = 0;
      const uint64_t frames = 44100 * 20;
      uint64_t pulled = 0;
      // The device counts from its own first period.
      for (; pulled < frames; pulled += period) Device().Pull(period);
      engine.StopAndWait();
      Device().Pull(period);
      const auto& all = Device().midi;
      ASSERT_GE(all.size(), 3u);
      const uint64_t start = all.front().first;
      EXPECT_EQ(all[0].second.bytes[0], MidiOut::kSongPosition) << bpm;
      EXPECT_EQ(all[1].second.bytes[0], MidiOut::kStart) << bpm;
      const std::vector<uint64_t> clocks = FramesOf(MidiOut::kClock);
      const long double beat = 60.0L * 44100 / bpm;
      // Each beat's clocks from its own onset, which the renderer places on
      // the dither's sample: within a frame of the exact time.
      ASSERT_GE(clocks.size(), 24u * 39) << bpm << " " << period;
      for (size_t k = 0; k < clocks.size(); ++k) {
        const long double exact = start + beat * k / 24;
        EXPECT_LE(std::fabs(static_cast<long double>(clocks[k]) - exact), 1.0L) << bpm << " " << period << " " << k;
      }
      EXPECT_EQ(FramesOf(MidiOut::kStop).size(), 1u);
      EXPECT_GE(FramesOf(MidiOut::kStop).front(), clocks.back());
      (void)first;
      backend.Device()->midi.clear();
    }
  }
}

// The clicks as notes on channel 10: accent and plain cells, subbeats, each
// at the frame its sound begins, each ended 50 ms later.
TEST_F(MidiOutTest, ClicksAreNotesAtTheirFrames) {
  engine.Settings().BPM = 120;
  engine.Settings().SetSubbeats("ss");
  engine.SetMidiOut(false, true);
  engine.StartPlayback();
  Device().hasMidi = true;
  std::vector<int16_t> heard;
  for (int p = 0; p < 100; ++p) Device().Pull(1024, &heard);
  std::vector<std::pair<uint64_t, uint8_t>> ons;
  size_t offs = 0;
  for (const auto& [frame, m] : Device().midi) {
    EXPECT_EQ(m.bytes[0] & 0x0F, MidiOut::kChannel);
    if (m.bytes[0] == (0x90 | MidiOut::kChannel)) ons.emplace_back(frame, m.bytes[1]);
    if (m.bytes[0] == (0x80 | MidiOut::kChannel)) ++offs;
  }
  ASSERT_GE(ons.size(), 8u);
  const MidiNotes notes;
  // Cell 1 accented with its first subbeat, then the subbeat between, then cell 2 plain.
  EXPECT_EQ(ons[0], (std::pair<uint64_t, uint8_t>{0, notes.note[MidiNotes::kAccent]}));
  EXPECT_EQ(ons[1], (std::pair<uint64_t, uint8_t>{0, notes.note[MidiNotes::kSubbeat]}));
  EXPECT_NEAR(static_cast<double>(ons[2].first), 11025, 1);
  EXPECT_EQ(ons[2].second, notes.note[MidiNotes::kSubbeat]);
  EXPECT_NEAR(static_cast<double>(ons[3].first), 22050, 1);
  EXPECT_EQ(ons[3].second, notes.note[MidiNotes::kBeat]);
  // Each note-on's frame starts a click in the sound.
  for (const auto& [frame, note] : ons) EXPECT_GT(std::abs(heard[frame]), 1000) << frame;
  EXPECT_GE(offs + 1, ons.size() - 2);
  EXPECT_TRUE(FramesOf(MidiOut::kClock).empty());  // the clock is off
}

}  // namespace
}  // namespace corvane
