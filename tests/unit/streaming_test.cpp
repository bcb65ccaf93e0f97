// The live engine against the virtual device, pulled period by period.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>
#include <tuple>

#include "allocation_counter.h"
#include "engine/audio_engine.h"
#include "engine/engine_limits.h"
#include "engine/engine_ui.h"
#include "engine/meter.h"
#include "engine/offline_render.h"
#include "export/export_job.h"
#include "engine/streaming.h"
#include "engine/virtual_audio.h"
#include "settings/settings_store.h"
#include "test_support.h"

namespace corvane {
namespace {

using testing::EngineTest;
using testing::RiffBuilder;

class RecordingUi : public EngineUi {
 public:
  bool BeatsWanted() override { return visible; }
  void BeatUpdate(const ShownBeatEvent& beat) override {
    std::lock_guard lock(mutex);
    beats.emplace_back(beat.cell, beat.kind);
    samples.push_back(beat.sample);
    rates.push_back(beat.rate);
    heard.push_back(beat.heardNs);
  }
  void TrainerTempo(double bpm, int64_t) override {
    std::lock_guard lock(mutex);
    beats.emplace_back(0, static_cast<int>(bpm));  // cell 0: a tempo, in order with the beats
  }
  void ShowStoppedPicture(uint32_t serial, int64_t heardNs) override {
    ++stoppedPictures;
    stoppedSerial = serial;
    stoppedAt = heardNs;
  }
  void PlaybackFailed(uint32_t) override { ++failures; }
  void BarShown(const BarPlace& place, int64_t) override {
    std::lock_guard lock(mutex);
    bars.push_back({place.bar, place.section, place.barInSection});
  }
  std::vector<std::pair<int, int>> Beats() {
    std::lock_guard lock(mutex);
    return beats;
  }

  std::atomic<bool> visible{true};
  std::atomic<int> stoppedPictures{0}, failures{0};
  std::atomic<uint32_t> stoppedSerial{0};
  std::atomic<int64_t> stoppedAt{0};
  std::mutex mutex;
  std::vector<std::pair<int, int>> beats;
  std::vector<uint64_t> samples;  // of the beats
  std::vector<uint32_t> rates;    // of the beats' samples
  std::vector<int64_t> heard;     // of the beats
  std::vector<std::tuple<uint32_t, int32_t, uint32_t>> bars;  // bar, section, bar in the section
};

// What the offline renderer gives for these settings, in blocks of `block`
// samples; `between` runs after each block and may change the settings.
std::vector<int16_t> Rendered(EngineSettings& settings, SoundBank& sounds, uint64_t total, uint32_t block,
                              const std::function<void(int)>& between = nullptr, uint32_t rate = kSampleRate) {
  OfflineRender render(settings, sounds, rate);
  std::vector<int16_t> out;
  int blocks = 0;
  RenderOffline(render, total, block, [&](std::span<const int16_t> b) {
    out.insert(out.end(), b.begin(), b.end());
    if (between) between(++blocks);
    return true;
  });
  return out;
}

class Streaming : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    NewEngine();
    Startup();
  }
  void TearDown() override {
    engine.reset();
    EngineTest::TearDown();
  }
  // A fresh engine, as a new run of the program builds it.
  void NewEngine() {
    engine.reset();
    engine = std::make_unique<AudioEngine>(&backend, &ui);
  }
  AudioEngine& E() { return *engine; }
  void Startup() {
    store.WriteInt("MasterVol", 0);  // the device then carries the samples unchanged
    E().EngineStartup(store);
    auto click = WriteFile("click.wav", RiffBuilder::PcmFile(std::vector<int16_t>(300, 8000)));
    E().Sounds().Load(SoundSlot::Sound1, click, false);
    E().Sounds().Load(SoundSlot::Sound2, click, false);
  }
  VirtualAudioDevice& Device() { return *backend.Device(); }
  // Periods of `frames`, keeping what the device was given.
  void Play(int periods, std::vector<int16_t>* heard, uint32_t frames = 1024) {
    for (int p = 0; p < periods; ++p) Device().Pull(frames, heard);
  }

  SettingsStore store{""};
  VirtualAudioBackend backend{{"Virtual Output", "Second Output"}};
  RecordingUi ui;
  std::unique_ptr<AudioEngine> engine;
};

TEST_F(Streaming, NothingIsPulledBeforeTheFirstStartAndCellOneOpensThePlayback) {
  ASSERT_TRUE(E().OutputReady());
  EXPECT_FALSE(Device().Active());  // an engine that is only started holds no device
  E().StartPlayback();
  EXPECT_TRUE(E().IsPlaying());
  EXPECT_TRUE(Device().Active());
  Device().Pull(1, nullptr, 5000);
  EXPECT_EQ(ui.Beats(), (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_EQ(ui.samples, std::vector<uint64_t>{0});
  EXPECT_EQ(ui.heard, std::vector<int64_t>{5000});
  EXPECT_EQ(E().Status().PlayStartTicks, 5000);
}

// Every notification is announced with the period that renders it, stamped
// with its sample and the moment the device says that sample is heard.
TEST_F(Streaming, EveryNotificationArrivesInOrderOnTheDevicesClock) {
  EngineSettings& s = E().Settings();
  s.BPM = 600;
  s.SetSubbeats("ssss");
  RandSeed(77);
  OfflineRender reference(s, E().Sounds());
  RenderOffline(reference, 44100 * 4, 8192, [](std::span<const int16_t>) { return true; });
  std::vector<std::pair<uint64_t, std::pair<int, int>>> expected;
  for (const BeatEvent& e : reference.Events()) {
    const Notification n = DecodeNotification(e.code);
    expected.push_back({e.sample, {n.cell, BeatKindOf(static_cast<char>(n.symbol))}});
  }

  RandSeed(77);
  E().StartPlayback();
  uint64_t pulled = 0;
  int64_t heardNs = 1'000'000'000;
  std::vector<std::pair<uint64_t, int64_t>> periods;  // first sample, when heard
  for (int p = 0; p < 550; ++p) {
    const uint32_t frames = 220 + (p % 7) * 20;  // a device may ask for any number
    periods.push_back({pulled, heardNs});
    Device().Pull(frames, nullptr, heardNs);
    pulled += frames;
    heardNs += frames * 1'000'000'000LL / 44100 + (p % 3);  // the device's clock wanders a little
    const auto due = static_cast<size_t>(std::count_if(expected.begin(), expected.end(), [&](auto& e) { return e.first < pulled; }));
    ASSERT_EQ(ui.Beats().size(), due) << "period " << p;
  }
  const auto beats = ui.Beats();
  ASSERT_GT(beats.size(), 140u);
  for (size_t k = 0; k < beats.size(); ++k) {
    ASSERT_EQ(beats[k], expected[k].second) << k;
    ASSERT_EQ(ui.samples[k], expected[k].first) << k;
    const auto& period = *std::prev(std::upper_bound(periods.begin(), periods.end(), std::pair{ui.samples[k], INT64_MAX}));
    ASSERT_EQ(ui.heard[k], period.second + static_cast<int64_t>((ui.samples[k] - period.first) * 1'000'000'000 / 44100)) << k;
  }
}

TEST_F(Streaming, TrainerTempoComesWithItsBarAndHiddenMutedBeatsDoNot) {
  EngineSettings& s = E().Settings();
  s.SetMeter("Xx");
  PracticeSettings p;
  p.trainer = {true, 600, 700, 50, 1, false, false};
  p.gapOn = true;
  p.gapPlay = 1;
  p.gapMute = 1;
  p.showMuted = false;
  s.Practice.Set(p);
  E().StartPlayback();
  Play(43, nullptr);  // one second: bars of 0.2, 0.185, 0.171, ... s
  const auto shown = ui.Beats();
  // Played bars show both beats; the muted bars between them show nothing,
  // but a new tempo comes as its bar begins, muted or not.
  const std::vector<std::pair<int, int>> expected = {{0, 600}, {1, 1}, {2, 2}, {0, 650}, {0, 700}, {1, 1}, {2, 2}, {1, 1}};
  ASSERT_GE(shown.size(), expected.size());
  EXPECT_EQ(std::vector(shown.begin(), shown.begin() + static_cast<long>(expected.size())), expected);
}

// Counts without allocating, as the window's bridge does.
class CountingUi : public EngineUi {
 public:
  void BeatUpdate(const ShownBeatEvent&) override { beats.fetch_add(1, std::memory_order_relaxed); }
  void TrainerTempo(double, int64_t) override { tempos.fetch_add(1, std::memory_order_relaxed); }
  void ShowStoppedPicture(uint32_t, int64_t) override {}
  std::atomic<int> beats{0}, tempos{0};
};

TEST_F(Streaming, TheDevicesThreadNeitherAllocatesNorFreesWhileTheUserChangesEverything) {
  EngineSettings& s = E().Settings();
  s.SetSubbeats("ssss");
  PracticeSettings p;
  p.trainer = {true, 900, 990, 10, 1, false, true};  // a new tempo every bar, over and over
  p.gapOn = true;
  p.gapPlay = 2;
  p.gapMute = 1;
  s.Practice.Set(p);
  CountingUi counting;
  E().SetUi(&counting);
  E().StartPlayback();
  std::atomic<int> periods{0};
  std::atomic<bool> done{false};
  Device().Pull(1024);  // the device's own buffers, made once
  const long before = testing::ForeignAllocations(), freesBefore = testing::ForeignFrees();
  long allocated = 0, freed = 0;  // counted before the thread ends (its end frees its state)
  std::thread device([&] {
    for (; !done; ++periods) Device().Pull(220 + (periods % 7) * 20);
    allocated = testing::ForeignAllocations() - before;
    freed = testing::ForeignFrees() - freesBefore;
  });
  const auto click = WriteFile("click.wav", RiffBuilder::PcmFile(std::vector<int16_t>(500, 9000)));
  for (int step = 0; step < 300 || periods < 3000; ++step) {
    // The user changes the rhythm, the practice tools and the sounds, and
    // taps, while it plays: old values are freed here, never by the device.
    if (step % 10 == 5) s.ApplyRhythm({step % 20 ? "XxX_x" : "Xxxx", step % 30 ? "ssss" : "s_s", 1 + step % 2});
    if (step % 10 == 7) s.Practice.Set(p);
    if (step % 25 == 10) E().Sounds().Load(step % 50 ? SoundSlot::Sound1 : SoundSlot::Sound2, click, false);
    if (step % 10 == 3) E().PlayTap();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  done = true;
  device.join();
  EXPECT_EQ(allocated, 0);
  EXPECT_EQ(freed, 0);
  EXPECT_GT(counting.beats, 500);
  EXPECT_GT(counting.tempos, 50);
  E().StopAndWait();
  E().SetUi(&ui);
}

// Tempo is taken once per period: a change made while playing is heard from
// the first period rendered after it, and from no earlier sample; whatever
// the periods, the samples are those of the offline render.
TEST_F(Streaming, PeriodsOfAnySizePlayTheRenderAndATempoChangeTakesTheNextPeriod) {
  for (const uint32_t period : {256u, 1024u, 4096u, 10000u}) {
    SCOPED_TRACE(period);
    E().Settings().BPM = 131.7;  // a fractional beat: the dither matters
    RandSeed(9);
    E().StartPlayback();
    std::vector<int16_t> heard;
    const int before = static_cast<int>(44100 / period) + 1;
    Play(before, &heard, period);
    E().Settings().BPM = 240;
    Play(before * 2, &heard, period);
    E().StopAndWait();

    EngineSettings reference;  // what the engine started with
    reference.BPM = 131.7;
    RandSeed(9);
    const auto expected = Rendered(reference, E().Sounds(), heard.size(), period, [&](int blocks) {
      if (blocks == before) reference.BPM = 240;
    });
    EXPECT_EQ(heard, expected);
  }
}

// A device at its own rate (JACK at 48,000 Hz) is rendered for at that rate,
// with the sounds resampled once; an export still renders 44,100 Hz.
TEST_F(Streaming, ADeviceAtAnotherRateIsRenderedAtItsRateAndExportsStayAt44100) {
  backend.rate = 48000;
  NewEngine();
  Startup();
  E().Settings().BPM = 131.7;
  RandSeed(5);
  E().StartPlayback();
  std::vector<int16_t> heard;
  Play(100, &heard, 1000);
  E().StopAndWait();
  RandSeed(5);
  EXPECT_EQ(heard, Rendered(E().Settings(), E().Sounds(), heard.size(), 1000, nullptr, 48000));
  ASSERT_GT(ui.samples.size(), 3u);
  for (size_t i = 1; i < ui.samples.size(); ++i) {
    // 48,000 x 60 / 131.7 = 21867.88 samples, the dither deciding the last one.
    const uint64_t gap = ui.samples[i] - ui.samples[i - 1];
    EXPECT_TRUE(gap == 21867 || gap == 21868) << gap;
    EXPECT_EQ(ui.rates[i], 48000u);
  }
  // The 300-sample click lasts as long at the device's rate: about 326 samples.
  const auto loud = std::count_if(heard.begin(), heard.begin() + 2000, [](int16_t s) { return std::abs(s) > 4000; });
  EXPECT_NEAR(static_cast<double>(loud), 300.0 * 48000 / 44100, 4);
  OfflineRender exported(E().Settings(), E().Sounds());
  std::vector<int16_t> first(2000);
  exported.Next(first.data(), 2000);
  EXPECT_EQ(std::count_if(first.begin(), first.end(), [](int16_t s) { return s == 8000; }), 300);
}

size_t FirstLoud(const std::vector<int16_t>& heard) {
  return static_cast<size_t>(std::find_if(heard.begin(), heard.end(), [](int16_t s) { return std::abs(s) > 1000; }) -
                             heard.begin());
}

// On a device with a transport, following: the start key asks it to roll,
// nothing sounds while it stands, and while it rolls every period plays what
// stands at its frame (frame 0 is bar 1, beat 1), a locate included.
// Leading, the device reads bars and beats at any frame; off, the playback
// is our own again.
TEST_F(Streaming, OnATransportThePlaybackWaitsForItAndStandsWhereItsFrameSays) {
  backend.transport = true;
  NewEngine();
  E().SetTransportMode(TransportMode::Follow);
  Startup();
  ASSERT_TRUE(E().OnTransport());
  E().Settings().BPM = 120;  // 22,050 frames a beat
  E().StartPlayback();
  EXPECT_EQ(Device().lastRollRequest, 1);
  EXPECT_FALSE(E().IsPlaying());
  std::vector<int16_t> heard;
  const TransportCycle standing;
  Device().PullCycle(1000, standing, &heard);
  EXPECT_EQ(FirstLoud(heard), heard.size());

  // Rolling from frame 30,000: beat 2 began at 22,050 and is over, beat 3 sounds at 44,100.
  TransportCycle rolling;
  rolling.rolling = true;
  rolling.frame = 30000;
  heard.clear();
  for (int i = 0; i < 20; ++i, rolling.frame += 1000) Device().PullCycle(1000, rolling, &heard);
  EXPECT_TRUE(E().IsPlaying());
  EXPECT_EQ(FirstLoud(heard), 14100u);
  ASSERT_GE(ui.samples.size(), 2u);
  EXPECT_EQ(ui.samples[ui.samples.size() - 2], 30000u);  // the cell it stands in, shown at once
  EXPECT_EQ(ui.Beats()[ui.Beats().size() - 2].first, 2);
  EXPECT_EQ(ui.samples.back(), 44100u);

  // A locate while rolling, 10 frames before bar 2: placed within that period.
  rolling.frame = 88190;
  heard.clear();
  Device().PullCycle(1000, rolling, &heard);
  EXPECT_EQ(FirstLoud(heard), 10u);
  EXPECT_EQ(ui.Beats().back(), (std::pair{1, 1}));
  EXPECT_EQ(ui.samples.back(), 88200u);
  // Another program's bars that make no sense are ignored: placed as without.
  for (const double nonsense : {std::nan(""), -120.0, HUGE_VAL}) {
    TransportCycle odd = rolling;
    odd.bars = true;
    odd.bpm = odd.tick = odd.beatsPerBar = nonsense;
    heard.clear();
    Device().PullCycle(1000, odd, &heard);
    EXPECT_EQ(FirstLoud(heard), 10u) << nonsense;
  }

  heard.clear();
  Device().PullCycle(1000, standing, &heard);
  EXPECT_FALSE(E().IsPlaying());
  EXPECT_EQ(FirstLoud(heard), heard.size());
  E().StopAndWait();
  EXPECT_EQ(Device().lastRollRequest, -1);

  E().SetTransportMode(TransportMode::Lead);
  EXPECT_EQ(Device().transportMode.load(), TransportMode::Lead);
  BarBeat at;
  ASSERT_TRUE(Device().BarBeatAt(30000 + 4 * 22050, &at));
  EXPECT_EQ(at.bar, 2);
  EXPECT_EQ(at.beat, 2);
  EXPECT_NEAR(at.tick, 7950.0 / 22050 * BarBeat::kTicksPerBeat, 1e-6);
  EXPECT_EQ(at.beatsPerBar, 4);
  EXPECT_EQ(at.bpm, 120);

  E().SetTransportMode(TransportMode::Off);
  EXPECT_FALSE(E().OnTransport());
  E().StartPlayback();
  EXPECT_TRUE(E().IsPlaying());
  heard.clear();
  Play(1, &heard, 1000);
  EXPECT_EQ(FirstLoud(heard), 0u);
  E().StopAndWait();
}

// On a transport the trainer steps its tempo from its bar: 120 BPM for bar
// 1 (88,200 frames), 150 from bar 2 (17,640 a beat); a locate lands in the
// stretch that holds its frame and tells the window the tempo there, and
// the bars and tempo read for a leader are the same.
TEST_F(Streaming, OnATransportTheTrainerStepsFromItsBar) {
  backend.transport = true;
  NewEngine();
  E().SetTransportMode(TransportMode::Follow);
  Startup();
  E().Settings().SetMeter("Xxxx");
  PracticeSettings p;
  p.trainer = {true, 120, 150, 30, 1, false, false};
  E().Settings().Practice.Set(p);
  E().StartPlayback();
  TransportCycle rolling;
  rolling.rolling = true;
  for (int i = 0; i < 150; ++i, rolling.frame += 1000) Device().PullCycle(1000, rolling, nullptr);
  const std::vector<std::pair<int, int>> expected = {{0, 120}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {0, 150}, {1, 1}};
  const auto shown = ui.Beats();
  ASSERT_GE(shown.size(), expected.size());
  EXPECT_EQ(std::vector(shown.begin(), shown.begin() + 7), expected);
  EXPECT_EQ(std::vector(ui.samples.begin(), ui.samples.begin() + 7),
            (std::vector<uint64_t>{0, 22050, 44100, 66150, 88200, 88200 + 17640, 88200 + 2 * 17640}));

  // Back into bar 1, 100 frames before its last beat.
  rolling.frame = 66050;
  std::vector<int16_t> heard;
  Device().PullCycle(1000, rolling, &heard);
  EXPECT_EQ(FirstLoud(heard), 100u);
  const auto after = ui.Beats();
  ASSERT_GE(after.size(), 3u);
  // The tempo there, the cell it stands in, the beat.
  EXPECT_EQ(std::vector(after.end() - 3, after.end()), (std::vector<std::pair<int, int>>{{0, 120}, {3, 2}, {4, 2}}));

  E().SetTransportMode(TransportMode::Lead);
  BarBeat at;
  for (const auto& [frame, bar, bpm] : {std::tuple{88199ull, 1, 120.0}, std::tuple{88200ull + 70560ull, 3, 150.0}}) {
    ASSERT_TRUE(Device().BarBeatAt(frame, &at));
    EXPECT_EQ(at.bar, bar);
    EXPECT_EQ(at.bpm, bpm);
  }
  E().StopAndWait();
}

TEST_F(Streaming, AnExportWhilePlayingLeavesTheLiveStreamAlone) {
  E().Settings().BPM = 131.7;
  E().Settings().SetSubbeats("s_s");
  RandSeed(21);
  E().StartPlayback();
  std::vector<int16_t> heard;
  Play(20, &heard);
  OfflineRender exported(E().Settings(), E().Sounds());
  ASSERT_EQ(RunExport({dir / "while.wav", ExportFormat::Wav, 2 * 44100 * 3, false, 4}, exported, nullptr,
                      [](int) { return true; })
                .status,
            ExportOutcome::Status::Done);
  Play(60, &heard);
  E().StopAndWait();
  // Heard exactly as if no export had run.
  RandSeed(21);
  EXPECT_EQ(heard, Rendered(E().Settings(), E().Sounds(), heard.size(), 8192));
}

TEST_F(Streaming, StopTakesEffectAtOnceAndStartsAgainFromCellOne) {
  E().StartPlayback();
  Play(3, nullptr);
  E().StopAndWait();
  EXPECT_FALSE(E().IsPlaying());
  std::vector<int16_t> after;
  Play(5, &after);
  EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](int16_t s) { return s == 0; }));
  E().StopAndWait();  // harmless when nothing plays
  const size_t shown = ui.Beats().size();
  E().StartPlayback();
  Play(1, nullptr);
  ASSERT_EQ(ui.Beats().size(), shown + 1);
  EXPECT_EQ(ui.Beats().back(), (std::pair{1, 1}));
  EXPECT_EQ(ui.samples.back(), 0u);
}

// The device renders on its own thread while the user starts and stops: a
// stop returns only once the device can no longer touch that playback (the
// sanitizers see any use after it is freed).
TEST_F(Streaming, StartsAndStopsWhileTheDevicePullsNeverRaceIt) {
  E().Settings().BPM = 999;
  E().Settings().SetSubbeats("ssssssss");
  std::atomic<bool> done{false};
  std::thread device([&] {
    while (!done) Device().Pull(64);
  });
  for (int i = 0; i < 300; ++i) {
    E().StartPlayback();
    std::this_thread::sleep_for(std::chrono::microseconds(100 + (i % 7) * 50));
    E().StopAndWait();
    EXPECT_FALSE(E().IsPlaying());
  }
  done = true;
  device.join();
  EXPECT_EQ(E().PlaybackSerial(), 300u);
}

TEST_F(Streaming, AHiddenWindowGetsNoUpdates) {
  ui.visible = false;
  E().StartPlayback();
  Play(20, nullptr, 3000);
  EXPECT_TRUE(ui.Beats().empty());
}

TEST_F(Streaming, TheFadeoutEndsThePlaybackWhenItsEndIsHeard) {
  // 17 cells of 662 samples: the fade-out ends inside the first period.
  E().Settings().BPM = 999;
  E().Settings().SetBeatDivisor(4);
  E().Settings().AutoFadeout = true;
  E().StartPlayback();
  EXPECT_TRUE(E().Device()->PeriodFrames() > 0);
  Device().Pull(16384, nullptr, 7000);
  EXPECT_EQ(ui.stoppedPictures, 1);
  EXPECT_EQ(ui.stoppedSerial, E().PlaybackSerial());
  EXPECT_EQ(ui.stoppedAt, 7000 + 16384LL * 1'000'000'000 / 44100);  // the end of the block that ended it
  EXPECT_FALSE(E().IsPlaying());
  EXPECT_FALSE(Device().SourceSounding());  // the device may be released
  std::vector<int16_t> after;
  Play(4, &after);
  EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](int16_t s) { return s == 0; }));
  EXPECT_EQ(ui.stoppedPictures, 1);  // once
  E().StartPlayback();  // a new start needs no stop first
  EXPECT_TRUE(E().IsPlaying());
  EXPECT_EQ(E().PlaybackSerial(), 2u);
}

// A song live: sample for sample its render, its bars shown with their
// sections, and silence after its last bar, where the playback ends.
TEST_F(Streaming, ASongPlaysAsItRendersShowsItsBarsAndEndsAfterItsLastBar) {
  EngineSettings& s = E().Settings();
  Song song{"Song", 1, {}};
  song.sections.push_back({"Intro", 2, 150, 150, SongSection::Ramp::PerBeat, "Xxx", 1, "ss", 1});
  song.sections.push_back({"Out", 1, 100, 130, SongSection::Ramp::PerBeat, "XxXx", 2, "", 0.5});
  for (const size_t from : {size_t{0}, size_t{1}}) {
    SCOPED_TRACE("from section " + std::to_string(from));
    s.Song.Set(SongPlay{song, from});
    RandSeed(5);
    const std::vector<int16_t> reference = Rendered(s, E().Sounds(), 44100 * 60, 8192);
    ASSERT_GT(reference.size(), 44100u);
    ASSERT_LT(reference.size(), 44100u * 60);  // it ended
    ui.bars.clear();
    ui.stoppedPictures = 0;
    RandSeed(5);
    E().StartPlayback();
    std::vector<int16_t> heard;
    Play(static_cast<int>(reference.size() / 1000 + 4), &heard, 1000);
    ASSERT_GT(heard.size(), reference.size());
    EXPECT_TRUE(std::equal(reference.begin(), reference.end(), heard.begin()));
    EXPECT_TRUE(std::all_of(heard.begin() + static_cast<long>(reference.size()), heard.end(), [](int16_t v) { return v == 0; }));
    EXPECT_EQ(ui.stoppedPictures, 1);
    EXPECT_FALSE(E().IsPlaying());
    using Bars = std::vector<std::tuple<uint32_t, int32_t, uint32_t>>;
    const Bars expected = from == 0 ? Bars{{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 1, 1}} : Bars{{0, 1, 0}, {1, 1, 1}};
    EXPECT_EQ(ui.bars, expected);
  }
}

TEST_F(Streaming, ADeviceThatWillNotOpenEndsThePlaybackWithAReason) {
  Device().failActivate = rc::DeviceOpenFailed;
  E().StartPlayback();
  EXPECT_FALSE(E().IsPlaying());
  EXPECT_EQ(ui.failures, 1);
  EXPECT_EQ(ui.stoppedPictures, 0);
  ASSERT_FALSE(diagnostics.empty());
  EXPECT_NE(diagnostics[0].find("Cannot start the sound device"), std::string::npos);
  Device().failActivate = 0;
  E().StartPlayback();  // the next start tries again
  EXPECT_TRUE(E().IsPlaying());
}

TEST_F(Streaming, MasterVolumeMutesAtMinus3000) {
  struct Case {
    int volume, applied;
  };
  for (const Case& c : {Case{-3000, -10000}, Case{-2999, -2999}, Case{0, 0}, Case{-5000, -10000}}) {
    E().SetMasterVolume(c.volume);
    EXPECT_EQ(E().Settings().MasterVol, c.volume);
    EXPECT_EQ(Device().Volume(), c.applied);
  }
  E().SetMasterPan(-700);
  EXPECT_EQ(Device().Pan(), -700);
  E().ChangeOutputDevice(DeviceIdFromName("Second Output"));  // a new device gets them too
  EXPECT_EQ(Device().Volume(), -10000);
  EXPECT_EQ(Device().Pan(), -700);
}

TEST_F(Streaming, DevicesAreChosenByIdentifier) {
  const std::string second = DeviceIdFromName("Second Output");
  struct Case {
    std::string stored;
    int selected;
    std::string opened;
  };
  for (const Case& c : {Case{second, 2, second}, Case{"", 0, kDefaultDeviceId},
                        Case{"{11111111-2222-3333-4444-555555555555}", 0, kDefaultDeviceId}}) {
    NewEngine();
    store.WriteStr("AudioDev", c.stored);
    Startup();
    EXPECT_EQ(E().SelectedDevice(), c.selected);
    EXPECT_EQ(backend.OpenedId(), c.opened);
    SettingsStore saved("");
    E().EngineShutdown(saved);
    EXPECT_EQ(saved.ReadStrDef("AudioDev", "?"), c.opened);
  }
  EXPECT_EQ(E().DeviceNames().size(), 0u);  // forgotten at shutdown
}

TEST_F(Streaming, NoDriverOrNoDeviceLeavesTheEngineNotReady) {
  NewEngine();
  backend.failEnumerate = rc::NoAudioDriver;
  Startup();
  EXPECT_FALSE(E().OutputReady());
  EXPECT_EQ(E().OutputInitError(), rc::NoAudioDevice);
  E().StartPlayback();
  EXPECT_FALSE(E().IsPlaying());
  E().PlayTap();  // does nothing, safely

  NewEngine();
  backend.failEnumerate = 0;
  backend.failOpen = rc::DeviceOpenFailed;
  Startup();
  EXPECT_FALSE(E().OutputReady());
  EXPECT_EQ(E().OutputInitError(), rc::DeviceOpenFailed);
}

TEST_F(Streaming, TheTapPlaysTheStartOfTheBeatSoundOnceOverThePlayback) {
  auto shortSound = WriteFile("short.wav", RiffBuilder::PcmFile(std::vector<int16_t>(2000, 1234)));
  E().Sounds().Load(SoundSlot::Sound2, shortSound, false);
  E().PlayTap();
  EXPECT_TRUE(Device().Active());  // a tap opens a released device
  EXPECT_TRUE(Device().SourceSounding());
  EXPECT_EQ(Device().soundsStartedAfterSilence, 1);  // where queued silence may be dropped
  std::vector<int16_t> heard;
  Play(5, &heard);
  EXPECT_TRUE(std::all_of(heard.begin(), heard.begin() + 2000, [](int16_t s) { return s == 1234; }));
  EXPECT_TRUE(std::all_of(heard.begin() + 2000, heard.end(), [](int16_t s) { return s == 0; }));
  EXPECT_FALSE(Device().SourceSounding());  // once, not looping

  // Over a playback it adds to the click; the playback is unchanged.
  RandSeed(3);
  E().StartPlayback();
  E().PlayTap();
  EXPECT_EQ(Device().soundsStartedAfterSilence, 2);  // the start; the tap joins a sound
  heard.clear();
  Play(3, &heard);
  RandSeed(3);
  const auto alone = Rendered(E().Settings(), E().Sounds(), heard.size(), 1024);
  for (size_t i = 0; i < heard.size(); ++i)
    ASSERT_EQ(heard[i], std::clamp(alone[i] + (i < 2000 ? 1234 : 0), -32768, 32767)) << i;
}

TEST_F(Streaming, TheBufferSizeSetsTheDevicePeriodAndReopensOnlyWhenItChanges) {
  EXPECT_EQ(Device().PeriodFrames(), 1024u);  // the default factor, 4
  E().StartPlayback();
  Play(1, nullptr);
  E().ChangeBufferSizeFactor(4, kDefaultDeviceId);
  EXPECT_TRUE(E().IsPlaying());
  E().ChangeBufferSizeFactor(2, kDefaultDeviceId);
  EXPECT_FALSE(E().IsPlaying());
  EXPECT_EQ(E().Settings().BufferSize, 16384);
  EXPECT_EQ(Device().PeriodFrames(), 256u);
  E().ChangeBufferSizeFactor(7, kDefaultDeviceId);
  EXPECT_EQ(Device().PeriodFrames(), 8192u);
  EXPECT_TRUE(E().OutputReady());
  E().ChangeOutputDevice(DeviceIdFromName("Virtual Output"));
  EXPECT_EQ(E().SelectedDevice(), 1);
}

}  // namespace
}  // namespace corvane
