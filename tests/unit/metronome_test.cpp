// The controller's rules, without a window: a view that records what it is
// told, an engine on the virtual device and the platform's inputs as fakes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_engine.h"
#include "engine/virtual_audio.h"
#include "metronome/global_input.h"
#include "metronome/metronome.h"
#include "settings/settings_store.h"
#include "test_support.h"
#include "unit/midi_test_support.h"

namespace corvane {
namespace {

using testing::EngineTest;

struct RecordingView : MetronomeView {
  void TransportChanged(bool running) override { said.push_back(running ? "playing" : "stopped"); }
  void RhythmChanged(RhythmSource source) override { sources.push_back(source); }
  void AnimatorModeChanged(bool on) override { said.push_back(on ? "animator on" : "animator off"); }
  void TappingChanged(bool tapping) override { said.push_back(tapping ? "tapping" : "not tapping"); }
  void ArmTapTimeout(uint32_t ms, int generation) override {
    timeoutMs = ms;
    timeoutGeneration = generation;
  }
  void DisarmTapTimeout() override { timeoutMs = 0; }
  void Say(const std::string& text) override { said.push_back(text); }
  void OfferPractice() override { said.push_back("practice offered"); }
  void MidiLearned(MidiAction action) override { learned.push_back(action); }
  void MidiActionAsked(MidiAction action) override { asked.push_back(action); }

  std::vector<std::string> said;
  std::vector<RhythmSource> sources;
  std::vector<MidiAction> learned, asked;
  uint32_t timeoutMs = 0;  // 0: no time-out armed
  int timeoutGeneration = 0;
};

struct RecordingInputs : GlobalHotKey, GamepadCapture {
  bool Register(int modifiers) override {
    calls.push_back("register " + std::to_string(modifiers));
    return modifiers != refused;
  }
  int refused = -1;  // a combination another program holds
  void Unregister() override { calls.push_back("unregister"); }
  bool Capture() override {
    calls.push_back("capture");
    return true;
  }
  void Release() override { calls.push_back("release"); }
  std::vector<std::string> calls;
};

class MetronomeTest : public EngineTest {
 protected:
  // The program's start: the engine on its device, the stored options, the
  // controller and its view.
  void Start(bool withDevice = true) {
    if (!withDevice) backend.failEnumerate = rc::NoAudioDevice;
    engine = std::make_unique<AudioEngine>(&backend);
    engine->EngineStartup(store);
    ui = LoadUiSettings(store);
    metronome = std::make_unique<Metronome>(*engine, ui);
    metronome->SetView(&view);
    metronome->SetSystemInputs(&inputs, &inputs);
    metronome->SetTapClock([this] { return now; });
    metronome->SetPracticeClock([this] { return int64_t{now}; });
    metronome->ApplyStoredOptions();
    view.said.clear();
    view.sources.clear();
  }
  void SetUp() override {
    EngineTest::SetUp();
    Start();
  }
  void TearDown() override {
    metronome.reset();
    engine.reset();
    EngineTest::TearDown();
  }
  EngineSettings& S() { return engine->Settings(); }
  Metronome& M() { return *metronome; }
  void TapAt(uint32_t ms) {
    now = ms;
    M().TapPress();
  }

  SettingsStore store{std::filesystem::path()};
  VirtualAudioBackend backend;
  std::unique_ptr<AudioEngine> engine;
  UiSettings ui;
  RecordingView view;
  RecordingInputs inputs;
  std::unique_ptr<Metronome> metronome;
  uint32_t now = 0;  // the tap and practice clocks, in ms
};

TEST_F(MetronomeTest, TempoIsHeldToTheSliderOrToWhatCanPlay) {
  struct Case {
    double tempo;
    bool checkLimits;
    double expected;
  };
  for (const Case& c : {Case{120, true, 120}, Case{250, true, 208}, Case{10, true, 40}, Case{300, false, 300},
                        Case{20, false, 20}, Case{0, false, 1}, Case{1500, false, 999}, Case{99.5, false, 99.5},
                        Case{std::nan(""), false, 99.5}}) {
    M().SetTempo(c.tempo, c.checkLimits);
    EXPECT_EQ(S().BPM, c.expected) << c.tempo << (c.checkLimits ? " within the limits" : "");
  }
  M().SetTempo(120, false);
  M().DoubleTempo();
  EXPECT_EQ(S().BPM, 240);
  M().SetTempo(99, false);
  M().HalveTempo();
  EXPECT_EQ(S().BPM, 50);  // 49.5, rounded to even
}

TEST_F(MetronomeTest, WheelTurnsTheTempoByNotchesAndTheVolumeWithCtrl) {
  struct Case {
    const char* name;
    double bpm;
    std::vector<int> deltas;
    bool volume;
    double expBpm;
    int expVolume;
  };
  const Case cases[] = {
      {"one notch away", 120, {120}, false, 121, -1000},
      {"two notches pass the slider's end", 207, {240}, false, 209, -1000},
      {"less than a notch waits", 120, {119}, false, 120, -1000},
      {"small turns add up", 120, {15, 15, 15, 15, 15, 15, 15, 15}, false, 121, -1000},
      {"turning back starts afresh", 120, {100, -100, -20}, false, 119, -1000},
      {"volume: a notch", 120, {120}, true, 120, -880},
      {"volume: small turns count", 120, {-30, -30}, true, 120, -1060},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    M().SetTempo(c.bpm, false);
    M().SetVolume(-1000);
    for (size_t i = 0; i < c.deltas.size(); ++i) M().Wheel(c.deltas[i], c.volume, i == 0);
    EXPECT_EQ(S().BPM, c.expBpm);
    EXPECT_EQ(S().MasterVol, c.expVolume);
  }
}

TEST_F(MetronomeTest, GamepadStepsTheTempoAndVolumeAtTheStickEnds) {
  struct Case {
    int x, y;
    double expBpm;
    int expVolume;
  };
  for (const Case& c : {Case{0, 32767, 116, -1000}, Case{65535, 32767, 124, -1000}, Case{32767, 0, 120, -750},
                        Case{0, 65535, 116, -1250}, Case{100, 65000, 120, -1000}}) {
    M().SetTempo(120, false);
    M().SetVolume(-1000);
    M().GamepadMoved(c.x, c.y);
    EXPECT_EQ(S().BPM, c.expBpm) << c.x << "," << c.y;
    EXPECT_EQ(S().MasterVol, c.expVolume) << c.x << "," << c.y;
  }
  M().SetTempo(206, false);
  M().GamepadMoved(65535, 32767);  // the stick keeps to the slider's end
  EXPECT_EQ(S().BPM, 208);
}

TEST_F(MetronomeTest, TapsSetTheTempoAndEndThreeBeatsAfterTheLast) {
  struct Case {
    const char* name;
    std::vector<uint32_t> taps;
    TapPrecision precision;
    double bpm;
    uint32_t timeout;
  };
  const Case cases[] = {
      {"500 ms apart", {0, 500, 1000, 1500}, TapPrecision::Integer, 120, 1500},
      {"118.81 as integer", {0, 500, 1010}, TapPrecision::Integer, 119, 1512},
      {"118.81 as fraction", {0, 500, 1010}, TapPrecision::Fractional, 118.8, 1515},
      {"too fast: the slider's top", {0, 100}, TapPrecision::Integer, 208, 865},
      {"too slow: the slider's bottom", {0, 5000}, TapPrecision::Integer, 40, 4500},
      {"30 s apart", {0, 30000}, TapPrecision::Integer, 40, 4500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.tapPrecision = c.precision;
    TapAt(c.taps[0]);
    EXPECT_TRUE(M().IsTapping());
    EXPECT_EQ(view.timeoutMs, 4500u);  // a lone tap ends after three beats of the slowest tempo
    for (size_t i = 1; i < c.taps.size(); ++i) TapAt(c.taps[i]);
    EXPECT_EQ(S().BPM, c.bpm);
    EXPECT_EQ(view.timeoutMs, c.timeout);
    M().TapTimedOut(view.timeoutGeneration);
    EXPECT_FALSE(M().IsTapping());
    EXPECT_EQ(view.timeoutMs, 0u);
  }
}

TEST_F(MetronomeTest, AnOldTimeOutDoesNotEndANewSequence) {
  TapAt(0);
  const int first = view.timeoutGeneration;
  M().StopTapping();
  TapAt(10000);
  M().TapTimedOut(first);  // posted by the first sequence's timer before it went
  EXPECT_TRUE(M().IsTapping());
  M().TapTimedOut(view.timeoutGeneration);
  EXPECT_FALSE(M().IsTapping());
}

TEST_F(MetronomeTest, StartAndStopEndTappingAndATapStopsThePlayback) {
  TapAt(0);
  M().StartStop();
  EXPECT_TRUE(M().IsPlaying());
  EXPECT_FALSE(M().IsTapping());
  TapAt(1000);
  EXPECT_FALSE(M().IsPlaying());
  EXPECT_TRUE(M().IsTapping());
  EXPECT_EQ(view.said, (std::vector<std::string>{"tapping", "not tapping", "playing", "stopped", "tapping"}));
}

TEST_F(MetronomeTest, WithoutADeviceStartSaysSoAndNothingPlays) {
  metronome.reset();
  engine.reset();
  view.said.clear();
  Start(false);
  M().StartStop();
  EXPECT_FALSE(M().IsPlaying());
  EXPECT_EQ(view.said.back(), Metronome::kNoDevice);
}

TEST_F(MetronomeTest, AnEndReportedForAnOlderPlaybackIsIgnored) {
  M().StartStop();
  const uint32_t first = engine->PlaybackSerial();
  M().StartStop();
  M().StartStop();
  view.said.clear();
  M().PlaybackEnded(first);  // arrived after the new start
  EXPECT_TRUE(view.said.empty());
  M().PlaybackEnded(engine->PlaybackSerial());
  EXPECT_EQ(view.said, std::vector<std::string>{"stopped"});
  M().PlaybackFailed(engine->PlaybackSerial());
  EXPECT_EQ(view.said.back(), Metronome::kNoDevice);
}

TEST_F(MetronomeTest, APracticeOfAMinuteOrMoreIsOfferedAtTheStop) {
  struct Case {
    uint32_t playedMs;
    int64_t minutes;  // 0: nothing offered
  };
  for (const Case& c : {Case{59000, 0}, Case{60000, 1}, Case{60000 * 25 + 31000, 26}}) {
    M().PracticeLineAdded();  // counted afresh
    view.said.clear();
    now = 0;
    M().StartStop();
    now = c.playedMs;
    M().StartStop();
    EXPECT_EQ(view.said.back(), c.minutes ? "practice offered" : "stopped");
    if (c.minutes) {
      EXPECT_EQ(MinutesPlayed(M().Practice()), c.minutes);  // what the offer says
      EXPECT_EQ(M().Practice().SlowestBpm(), 120);
    }
  }
}

TEST_F(MetronomeTest, EveryRhythmChangeIsPublishedWholeAndShownOnceWithItsSource) {
  M().RunRhythmCommand(RhythmCommand::SubsTriple);
  EXPECT_EQ(S().rhythm.Get().subbeats, "sss");
  M().ApplyRhythm({"XxX", "ss", 2}, RhythmSource::Preset);
  M().ApplyRhythm({"", "", 0}, RhythmSource::Editor);  // held: the default meter, divisor 1
  EXPECT_EQ(view.sources, (std::vector<RhythmSource>{RhythmSource::Command, RhythmSource::Preset, RhythmSource::Editor}));
  EXPECT_EQ(S().rhythm.Get(), (Rhythm{"Xxxx", "", 1}));
  M().SetAnimatorMode(true);  // the animator counts single beats
  EXPECT_EQ(S().rhythm.Get(), (Rhythm{"x", "", 1}));
  EXPECT_EQ(view.sources.back(), RhythmSource::Options);
}

// The options' stored values act at start with no dialog built, and go back
// to the store at the end as they were left.
TEST_F(MetronomeTest, StoredOptionsActAtStartAndAreWrittenAtTheEnd) {
  metronome.reset();
  engine.reset();
  store.WriteInt("MinBPM", 30);
  store.WriteInt("MaxBPM", 150);   // below the lowest top: 208
  store.WriteInt("BufferSizeFactor", 3);
  store.WriteInt("GlobalHotKeyMods", 2);
  store.WriteInt("Gamepad", 0);
  store.WriteBool("Animatormode", true);
  store.WriteFloat("VolRatioBeat", 0.5);  // -6.02 dB: held to whole decibels
  inputs.calls.clear();
  view.said.clear();
  Start();
  EXPECT_EQ(S().MinBPM, 30);
  EXPECT_EQ(S().MaxBPM, 208);
  EXPECT_EQ(S().BufferSize, 3 * 8192);
  EXPECT_EQ(S().rhythm.Get().meter, "x");
  EXPECT_DOUBLE_EQ(S().VolRatioBeat, std::pow(10.0, -6 / 20.0));
  EXPECT_EQ(inputs.calls, (std::vector<std::string>{"capture", "register 2"}));

  EXPECT_TRUE(M().HotKeyWorks());
  inputs.refused = 3;
  M().SetHotKeyModifiers(3);
  EXPECT_FALSE(M().HotKeyWorks());  // the options say so beside the key
  M().SetGamepadOn(false);
  M().SetTempoLimits(24, 376);
  ui.colorTapped = 0x0A0B0C;
  M().Shutdown(store);
  M().Shutdown(store);  // once only
  EXPECT_EQ(inputs.calls, (std::vector<std::string>{"capture", "register 2", "unregister", "register 3", "release",
                                                    "unregister"}));
  const std::pair<const char*, int> written[] = {{"GlobalHotKeyMods", 3}, {"Gamepad", 1},  {"MinBPM", 24},
                                                 {"MaxBPM", 376},         {"BufferSizeFactor", 3},
                                                 {"ColorTapped", 0x0A0B0C}};
  for (const auto& [name, value] : written) EXPECT_EQ(store.ReadIntDef(name, -1), value) << name;
  EXPECT_TRUE(store.ReadBoolDef("Animatormode", false));
  EXPECT_FALSE(engine->OutputReady());  // the engine has stopped and let its device go
}

MidiMessage Midi(uint8_t status, uint8_t number, uint8_t value) { return testing::Midi({status, number, value}); }

// A note and a pedal's controller are learned and then start, stop and tap;
// a learned message leaves the action it drove before; a controller acts
// when it goes down (rises to 64 or over), not while held or when it rises
// again from 64; a note-on of velocity 0 and other notes do nothing.
TEST_F(MetronomeTest, LearnedNotesAndControllersDriveTheirActions) {
  M().LearnMidi(MidiAction::StartStop);
  M().MidiReceived(Midi(0xB0, 64, 0));  // a pedal's release is no press
  EXPECT_EQ(M().MidiLearning(), MidiAction::StartStop);
  M().MidiReceived(Midi(0x99, 36, 100));  // note 36, channel 10
  EXPECT_EQ(view.learned, std::vector<MidiAction>{MidiAction::StartStop});
  EXPECT_FALSE(M().MidiLearning());
  EXPECT_FALSE(M().IsPlaying());  // learning does not act

  M().LearnMidi(MidiAction::Tap);
  M().MidiReceived(Midi(0xB0, 64, 127));  // the sustain pedal, channel 1
  EXPECT_EQ(ui.midi.bindings[size_t(MidiAction::Tap)].Text(), "control 1 64");
  EXPECT_EQ(ui.midi.bindings[size_t(MidiAction::StartStop)].Text(), "note 10 36");

  M().MidiReceived(Midi(0x99, 36, 90));
  EXPECT_TRUE(M().IsPlaying());
  M().MidiReceived(Midi(0x99, 36, 0));  // a note-off, however it is sent
  M().MidiReceived(Midi(0x99, 37, 90));
  EXPECT_TRUE(M().IsPlaying());
  M().MidiReceived(Midi(0x99, 36, 90));
  EXPECT_FALSE(M().IsPlaying());

  // Down (after the learning press), held, up, down again: two taps.
  M().MidiReceived(Midi(0xB0, 64, 0));
  TapAt(1000);
  view.said.clear();
  now = 1500;
  M().MidiReceived(Midi(0xB0, 64, 127));
  M().MidiReceived(Midi(0xB0, 64, 100));
  M().MidiReceived(Midi(0xB0, 64, 0));
  now = 2000;
  M().MidiReceived(Midi(0xB0, 64, 127));
  EXPECT_TRUE(M().IsTapping());
  EXPECT_DOUBLE_EQ(S().BPM, 120);  // taps half a second apart

  // The same pedal learned for the tempo: taken from the tap.
  M().LearnMidi(MidiAction::TempoUpFive);
  M().MidiReceived(Midi(0xB0, 64, 127));
  EXPECT_EQ(ui.midi.bindings[size_t(MidiAction::Tap)].Text(), "");
  M().MidiReceived(Midi(0xB0, 64, 0));
  M().MidiReceived(Midi(0xB0, 64, 127));
  EXPECT_DOUBLE_EQ(S().BPM, 125);

  // What the window does is asked of it.
  M().LearnMidi(MidiAction::NextPreset);
  M().MidiReceived(Midi(0x90, 60, 1));
  M().MidiReceived(Midi(0x90, 60, 1));
  EXPECT_EQ(view.asked, std::vector<MidiAction>{MidiAction::NextPreset});
}

// The MIDI options are stored with the others and read back; a binding
// that does not read is none.
TEST_F(MetronomeTest, MidiOptionsAreStored) {
  ui.midi.clockOut = true;
  ui.midi.delayMs = 12;
  ui.midi.notes.note[MidiNotes::kBell] = 56;
  ui.midi.notes.velocity[MidiNotes::kSubbeat] = 40;
  ui.midi.bindings[size_t(MidiAction::Flasher)] = MidiBinding::FromText("control 16 1");
  M().Shutdown(store);
  EXPECT_EQ(store.ReadStrDef("MidiFlasher", ""), "control 16 1");
  const MidiSettings back = LoadUiSettings(store).midi;
  EXPECT_TRUE(back.clockOut);
  EXPECT_FALSE(back.notesOut);
  EXPECT_EQ(back.delayMs, 12);
  EXPECT_EQ(back.notes, ui.midi.notes);
  EXPECT_EQ(back.bindings, ui.midi.bindings);
  for (const char* text : {"note 0 36", "note 17 1", "control 1 128", "pedal 1 2", "note 1 2 3", "note 1"})
    EXPECT_EQ(MidiBinding::FromText(text).kind, MidiBinding::Kind::None) << text;
}

}  // namespace
}  // namespace corvane
