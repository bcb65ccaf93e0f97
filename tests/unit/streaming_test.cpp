// The live engine against the virtual device, stepped poll by poll.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "allocation_counter.h"
#include "engine/audio_engine.h"
#include "engine/engine_ui.h"
#include "engine/meter.h"
#include "engine/offline_render.h"
#include "export/export_job.h"
#include "engine/poll_timer.h"
#include "manual_poll_timer.h"
#include "engine/streaming.h"
#include "engine/virtual_audio.h"
#include "settings/settings_store.h"
#include "test_support.h"

namespace corvane {
namespace {

using testing::EngineTest;
using testing::ManualPollTimer;
using testing::RiffBuilder;

class RecordingUi : public EngineUi {
 public:
  bool BeatsWanted() override { return visible; }
  void BeatUpdate(const ShownBeatEvent& beat) override {
    std::lock_guard lock(mutex);
    beats.emplace_back(beat.cell, beat.kind);
    samples.push_back(beat.sample);
  }
  void TrainerTempo(double bpm) override {
    std::lock_guard lock(mutex);
    beats.emplace_back(0, static_cast<int>(bpm));  // cell 0: a tempo, in order with the beats
  }
  void ShowStoppedPicture(uint32_t) override { ++stoppedPictures; }
  void PlaybackFailed(uint32_t) override { ++failures; }
  std::vector<std::pair<int, int>> Beats() {
    std::lock_guard lock(mutex);
    return beats;
  }

  std::atomic<bool> visible{true};
  std::atomic<int> stoppedPictures{0}, failures{0};
  std::mutex mutex;
  std::vector<std::pair<int, int>> beats;
  std::vector<uint64_t> samples;  // of the beats
};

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
    engine->SetPollTimer(&timer);
  }
  AudioEngine& E() { return *engine; }
  void Startup() {
    E().EngineStartup(store);
    auto click = WriteFile("click.wav", RiffBuilder::PcmFile(std::vector<int16_t>(300, 8000)));
    E().Sounds().Load(SoundSlot::Sound1, click, false);
    E().Sounds().Load(SoundSlot::Sound2, click, false);
  }
  void Start() {
    E().StartPlayback();
    ASSERT_TRUE(timer.AwaitThread());
  }
  VirtualSoundBuffer& Stream() { return *backend.Buffer(0); }
  // The device takes frames, then the thread polls once.
  void Poll(uint32_t frames, std::vector<int16_t>* heard = nullptr) {
    Stream().Advance(frames, heard);
    ASSERT_TRUE(timer.Step());
  }
  // Polls of 10 ms, keeping what the device was given.
  void Play(int polls, std::vector<int16_t>* heard) {
    for (int poll = 0; poll < polls; ++poll) Poll(441, heard);
  }

  SettingsStore store{""};
  VirtualAudioBackend backend{{"Virtual Output", "Second Output"}};
  ManualPollTimer timer;
  RecordingUi ui;
  std::unique_ptr<AudioEngine> engine;
};

TEST_F(Streaming, CellOneIsShownAtTheFirstPoll) {
  ASSERT_TRUE(E().OutputReady());
  Start();
  EXPECT_TRUE(E().IsPlaying());
  EXPECT_TRUE(Stream().Playing());
  Poll(0);
  EXPECT_EQ(ui.Beats(), (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_EQ(E().Status().ShownBeat, 1);
  EXPECT_EQ(E().Status().ShownBeatKind, 1);
  EXPECT_EQ(ui.samples, std::vector<uint64_t>{0});
}

TEST_F(Streaming, EveryNotificationArrivesInOrderAsTheCursorPassesIt) {
  EngineSettings& s = E().Settings();
  s.BPM = 600;
  s.SetSubbeats("ssss");
  // What the renderer queues, for comparison: the same start state and seed.
  RandSeed(77);
  OfflineRender reference(s, E().Sounds());
  RenderOffline(reference, 44100 * 4, 8192, [](std::span<const int16_t>) { return true; });
  std::vector<std::pair<uint64_t, std::pair<int, int>>> expected;
  for (const BeatEvent& e : reference.Events()) {
    const Notification n = DecodeNotification(e.code);
    expected.push_back({e.sample, {n.cell, BeatKindOf(static_cast<char>(n.symbol))}});
  }

  RandSeed(77);
  Start();
  uint64_t heard = 0;
  for (int poll = 0; poll < 550; ++poll) {
    const uint32_t frames = 220 + (poll % 7) * 20;  // polls are never exactly 5 ms apart
    Poll(frames);
    heard += frames;
    // Dispatched: exactly those the cursor has passed (none held back).
    const auto due = static_cast<size_t>(std::count_if(expected.begin(), expected.end(), [&](auto& e) { return e.first <= heard; }));
    ASSERT_EQ(ui.Beats().size(), due) << "poll " << poll << " at frame " << heard;
  }
  const auto beats = ui.Beats();
  for (size_t k = 0; k < beats.size(); ++k) {
    ASSERT_EQ(beats[k], expected[k].second) << k;
    ASSERT_EQ(ui.samples[k], expected[k].first) << k;
  }
  EXPECT_GT(beats.size(), 140u);
}

TEST_F(Streaming, TrainerTempoShowsWithItsBarAndHiddenMutedBeatsDoNot) {
  EngineSettings& s = E().Settings();
  s.SetMeter("Xx");
  PracticeSettings p;
  p.trainer = {true, 600, 700, 50, 1, false, false};
  p.gapOn = true;
  p.gapPlay = 1;
  p.gapMute = 1;
  p.showMuted = false;
  s.Practice.Set(p);
  Start();
  for (int poll = 0; poll < 100; ++poll) Poll(441);  // one second: bars of 0.2, 0.185, 0.171, ... s
  const auto shown = ui.Beats();
  // Played bars show both beats; the muted bars between them show nothing,
  // but a new tempo shows as its bar begins, muted or not.
  const std::vector<std::pair<int, int>> expected = {{0, 600}, {1, 1}, {2, 2}, {0, 650}, {0, 700}, {1, 1}, {2, 2}, {1, 1}};
  ASSERT_GE(shown.size(), expected.size());
  EXPECT_EQ(std::vector(shown.begin(), shown.begin() + static_cast<long>(expected.size())), expected);
}

// Counts without allocating, as the window's bridge does.
class CountingUi : public EngineUi {
 public:
  void BeatUpdate(const ShownBeatEvent&) override { beats.fetch_add(1, std::memory_order_relaxed); }
  void TrainerTempo(double) override { tempos.fetch_add(1, std::memory_order_relaxed); }
  void ShowStoppedPicture(uint32_t) override {}
  std::atomic<int> beats{0}, tempos{0};
};

TEST_F(Streaming, SteadyPlaybackAllocatesNothingOnTheStreamingThread) {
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
  Start();
  for (int poll = 0; poll < 200; ++poll) Poll(441);
  const long before = testing::ForeignAllocations(), freesBefore = testing::ForeignFrees();
  const auto click = WriteFile("click.wav", RiffBuilder::PcmFile(std::vector<int16_t>(500, 9000)));
  for (int poll = 0; poll < 3000; ++poll) {
    Poll(220 + (poll % 7) * 20);
    // The user changes the rhythm, the practice tools and the sounds while it
    // plays: the old values are freed here, never on the streaming thread.
    if (poll % 100 == 50) s.ApplyRhythm({poll % 200 ? "XxX_x" : "Xxxx", poll % 300 ? "ssss" : "s_s", 1 + poll % 2});
    if (poll % 100 == 75) s.Practice.Set(p);
    if (poll % 250 == 100) E().Sounds().Load(poll % 500 ? SoundSlot::Sound1 : SoundSlot::Sound2, click, false);
  }
  EXPECT_EQ(testing::ForeignAllocations() - before, 0);
  EXPECT_EQ(testing::ForeignFrees() - freesBefore, 0);
  EXPECT_GT(counting.beats, 500);
  EXPECT_GT(counting.tempos, 50);
  E().StopAndWait();
  E().SetUi(&ui);
}

TEST_F(Streaming, RenderedAudioReachesTheBufferHalfByHalf) {
  RandSeed(5);
  Start();
  std::vector<int16_t> heard;
  for (int poll = 0; poll < 200; ++poll) {
    Stream().Advance(441, &heard);
    ASSERT_TRUE(timer.Step());
  }
  RandSeed(5);
  OfflineRender reference(E().Settings(), E().Sounds());
  std::vector<int16_t> expected;
  RenderOffline(reference, heard.size(), 16384, [&](std::span<const int16_t> block) {
    expected.insert(expected.end(), block.begin(), block.end());
    return true;
  });
  EXPECT_EQ(heard, expected);
}

// Tempo is taken once per block: a change made while playing is heard from
// the first block rendered after it, and from no earlier sample.
TEST_F(Streaming, ATempoChangeWhilePlayingIsHeardFromTheNextBlock) {
  RandSeed(9);
  Start();
  std::vector<int16_t> heard;
  Play(60, &heard);
  const int blocksBefore = Stream().locks;  // one lock a block rendered
  E().Settings().BPM = 240;
  Play(140, &heard);
  E().StopAndWait();
  ASSERT_GT(heard.size(), static_cast<size_t>(blocksBefore + 2) * 8192);  // blocks at the new tempo heard

  EngineSettings reference;  // what the engine started with
  RandSeed(9);
  OfflineRender render(reference, E().Sounds());
  std::vector<int16_t> expected;
  int blocks = 0;
  RenderOffline(render, heard.size(), 8192, [&](std::span<const int16_t> block) {  // a half of the ring
    expected.insert(expected.end(), block.begin(), block.end());
    if (++blocks == blocksBefore) reference.BPM = 240;
    return true;
  });
  EXPECT_EQ(heard, expected);
}

TEST_F(Streaming, AnExportWhilePlayingLeavesTheLiveStreamAlone) {
  E().Settings().BPM = 131.7;  // a fractional beat: the dither matters
  E().Settings().SetSubbeats("s_s");
  RandSeed(21);
  Start();
  std::vector<int16_t> heard;
  Play(50, &heard);
  const int16_t beatBefore = E().Status().ShownBeat;
  OfflineRender exported(E().Settings(), E().Sounds());
  ASSERT_EQ(RunExport({dir / "while.wav", ExportFormat::Wav, 2 * 44100 * 3, false, 4}, exported, nullptr,
                      [](int) { return true; })
                .status,
            ExportOutcome::Status::Done);
  EXPECT_EQ(E().Status().ShownBeat, beatBefore);
  Play(150, &heard);
  E().StopAndWait();
  // Heard exactly as if no export had run.
  RandSeed(21);
  OfflineRender alone(E().Settings(), E().Sounds());
  std::vector<int16_t> expected;
  RenderOffline(alone, heard.size(), 8192, [&](std::span<const int16_t> block) {
    expected.insert(expected.end(), block.begin(), block.end());
    return true;
  });
  EXPECT_EQ(heard, expected);
}

TEST_F(Streaming, StopEndsWithinAPoll) {
  Start();
  Poll(300);
  E().StopAndWait();  // no further Step: the request wakes the thread
  EXPECT_FALSE(E().IsPlaying());
  EXPECT_FALSE(Stream().Playing());
  E().StopAndWait();  // harmless when nothing plays
}

TEST_F(Streaming, AHiddenWindowGetsNoUpdates) {
  ui.visible = false;
  Start();
  for (int i = 0; i < 10; ++i) Poll(3000);
  EXPECT_TRUE(ui.Beats().empty());
  EXPECT_EQ(E().Status().ShownBeat, 2);  // consumed all the same
}

TEST_F(Streaming, AFailedLockRendersNothing) {
  Stream().failLock = true;
  Start();
  for (int i = 0; i < 20; ++i) Poll(2000);
  E().StopAndWait();
  EXPECT_GE(Stream().locks, 3);
  const auto contents = Stream().Contents();
  EXPECT_TRUE(std::all_of(contents.begin(), contents.end(), [](int16_t s) { return s == 0; }));
  ASSERT_FALSE(diagnostics.empty());
  EXPECT_EQ(diagnostics[0], "Cannot lock the buffer [HR=80CF0006] The buffer could not be locked.");
}

TEST_F(Streaming, TheFadeoutEndNeverWaitsForAStopAndWait) {
  // Real 5 ms polls, a device racing ahead, and the user pressing stop just
  // as the fade-out ends: neither side may wait for the other.
  E().SetPollTimer(nullptr);
  E().Settings().BPM = 999;
  E().Settings().AutoFadeout = true;
  E().StartPlayback();
  std::atomic<bool> done{false};
  std::thread device([&] {
    while (!done) {
      Stream().Advance(2000);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (ui.stoppedPictures == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  E().StopAndWait();
  done = true;
  device.join();
  EXPECT_FALSE(E().IsPlaying());
  EXPECT_EQ(ui.stoppedPictures, 1);
}

TEST_F(Streaming, AFadeoutEndingBeforeTheFirstPollStillStops) {
  // 17 cells of 662 samples end inside the two halves rendered at the start.
  E().Settings().BPM = 999;
  E().Settings().SetBeatDivisor(4);
  E().Settings().AutoFadeout = true;
  Start();
  EXPECT_EQ(ui.stoppedPictures, 1);
  EXPECT_FALSE(E().HasPlayer());  // asked to stop and forgotten
  E().StopAndWait();
  EXPECT_FALSE(E().IsPlaying());
}

TEST_F(Streaming, MasterVolumeMutesAtMinus3000) {
  struct Case {
    int volume, applied;
  };
  for (const Case& c : {Case{-3000, -10000}, Case{-2999, -2999}, Case{0, 0}, Case{-5000, -10000}}) {
    E().SetMasterVolume(c.volume);
    EXPECT_EQ(E().Settings().MasterVol, c.volume);
    EXPECT_EQ(Stream().Volume(), c.applied);
    EXPECT_EQ(backend.Buffer(1)->Volume(), c.applied);
  }
  E().SetMasterPan(-700);
  EXPECT_EQ(Stream().Pan(), -700);
  EXPECT_EQ(backend.Buffer(1)->Pan(), -700);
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

TEST_F(Streaming, TapBufferHoldsTheStartOfTheBeatSound) {
  auto shortSound = WriteFile("short.wav", RiffBuilder::PcmFile(std::vector<int16_t>(2000, 1234)));
  E().Sounds().Load(SoundSlot::Sound2, shortSound, false);
  VirtualSoundBuffer& tap = *backend.Buffer(1);
  int16_t* region;
  uint32_t bytes;
  ASSERT_EQ(tap.Lock(0, 8192, &region, &bytes).Code(), 0u);
  std::fill_n(region, 4096, int16_t{-7});
  ASSERT_TRUE(tap.Unlock(region, bytes).Ok());
  E().FillTapBuffer();
  auto contents = tap.Contents();
  EXPECT_EQ(contents[0], 1234);
  EXPECT_EQ(contents[1999], 1234);
  EXPECT_EQ(contents[2000], -7);  // a shorter sound leaves the rest as it was
  E().PlayTap();
  std::vector<int16_t> heard;
  tap.Advance(5000, &heard);
  EXPECT_EQ(heard.size(), 4096u);  // once, not looping
  EXPECT_FALSE(tap.Playing());
}

TEST_F(Streaming, EveryNewOutputGetsTheTapSound) {
  // Another buffer size or device creates new buffers: the tap must not go silent.
  auto tapStart = [this] { return backend.Buffer(1)->Contents()[0]; };
  E().ChangeBufferSizeFactor(2, kDefaultDeviceId);
  EXPECT_EQ(tapStart(), 8000);
  E().ChangeOutputDevice(DeviceIdFromName("Second Output"));
  EXPECT_EQ(tapStart(), 8000);
}

// The thread sleeps until something is due: the next beat to sound or the
// next refill. A device that takes whole periods at once wakes it when a half
// is taken, so it only needs a safety net a period later than the estimate.
TEST_F(Streaming, SleepsUntilTheNextBeatOrRefill) {
  using std::chrono::microseconds;
  E().ChangeBufferSizeFactor(2, kDefaultDeviceId);  // halves of 4096 frames, ~93 ms
  struct Case {
    uint32_t period, bpm, played;
    microseconds due;
  } cases[] = {
      {0, 120, 0, microseconds(4096 * 1000000LL / 44100)},             // refill: the newest half begins
      {0, 120, 3000, microseconds(1096 * 1000000LL / 44100)},          // refill, nearer
      {0, 999, 0, microseconds(2648 * 1000000LL / 44100)},             // the next beat comes first
      {1024, 120, 3000, microseconds((1096 + 1024) * 1000000LL / 44100)},  // the device wakes us
      {1024, 120, 0, microseconds(4096 * 1000000LL / 44100)},  // never longer than half the ring
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "period " << c.period << ", " << c.bpm << " BPM, played " << c.played);
    ManualPollTimer fresh;  // one per playback
    E().SetPollTimer(&fresh);
    Stream().periodFrames = c.period;
    E().Settings().BPM = c.bpm;
    E().StartPlayback();
    ASSERT_TRUE(fresh.AwaitThread());
    Stream().Advance(c.played);
    ASSERT_TRUE(fresh.Step());
    EXPECT_NEAR(fresh.LastDue().count(), c.due.count(), 30);
    E().StopAndWait();
  }
}

TEST_F(Streaming, ADeviceTakingAHalfWakesTheThreadToRefillIt) {
  E().ChangeBufferSizeFactor(2, kDefaultDeviceId);
  Stream().periodFrames = 1024;
  Start();
  Poll(0);
  const int locks = Stream().locks;
  const auto arrivals = timer.Arrivals();
  Stream().Advance(4096 + 1024);  // into the newest half: the older is free
  ASSERT_TRUE(timer.AwaitArrivals(arrivals + 1));  // no Step(): the device woke it
  EXPECT_EQ(Stream().locks, locks + 1);
  E().StopAndWait();
  const auto stopped = timer.Arrivals();
  Stream().Advance(8192);  // a stopped stream no longer wakes anyone
  EXPECT_EQ(timer.Arrivals(), stopped);
}

TEST_F(Streaming, ADeviceThatWillNotPlayEndsThePlayback) {
  Stream().failPlay = true;
  E().StartPlayback();
  for (int i = 0; i < 500 && E().IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(E().IsPlaying());
  EXPECT_EQ(ui.failures, 1);
  EXPECT_EQ(ui.stoppedPictures, 0);
  ASSERT_FALSE(diagnostics.empty());
  EXPECT_NE(diagnostics[0].find("Cannot play the buffer"), std::string::npos);
}

TEST_F(Streaming, BufferSizeChangesReinitialiseOnlyWhenTheSizeChanges) {
  Start();
  Poll(100);
  E().ChangeBufferSizeFactor(4, kDefaultDeviceId);
  EXPECT_TRUE(E().IsPlaying());
  E().ChangeBufferSizeFactor(2, kDefaultDeviceId);
  EXPECT_FALSE(E().IsPlaying());
  EXPECT_EQ(E().Settings().BufferSize, 16384);
  EXPECT_EQ(Stream().Size(), 16384u);
  EXPECT_TRUE(E().OutputReady());
  E().ChangeOutputDevice(DeviceIdFromName("Virtual Output"));
  EXPECT_EQ(E().SelectedDevice(), 1);
}

}  // namespace
}  // namespace corvane
