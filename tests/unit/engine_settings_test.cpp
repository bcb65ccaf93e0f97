/*
 * Covers how engine settings load from and save to a settings store: an empty store restores the
 * defaults, and stored values that cannot play are replaced or held to their ranges. Saving writes
 * every key in a fixed order that loading reads back, and tempo limits are clamped.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <cmath>
#include <limits>

#include "engine/engine_settings.h"
#include "base/atomic_file.h"
#include "settings/settings_store.h"
#include "test_support.h"

namespace corvane {
namespace {

using testing::EngineTest;

class EngineSettingsTest : public EngineTest {};

// Whatever an earlier session left in memory, a store without values brings
// every setting back to the one a new installation plays with.
TEST_F(EngineSettingsTest, AnEmptyStoreRestoresEverySettingToItsDefault) {
  EngineSettings used;
  used.BPM = 77;
  used.ApplyRhythm({"XxX", "s_s", 3});
  used.VolRatioBeat = 0.1;
  used.MasterVol = -2500;
  used.MasterPan = 400;
  used.MixWithBeat = !used.MixWithBeat;
  used.BellOnFirst = !used.BellOnFirst;
  used.AutoFadeout = !used.AutoFadeout;
  used.Boost6dB = !used.Boost6dB;
  used.Sound1File.Set("/elsewhere/a.wav");
  // Loading over the changed fields, rather than into a fresh object, shows that a missing value
  // resets a field instead of leaving it as it was.
  LoadEngineSettings(used, SettingsStore(SettingsStore::DefaultPath()));

  const EngineSettings fresh;
  // Both stores are opened on an empty path and saved with an empty device, so equal serialized
  // text means every saved field matches.
  SettingsStore afterLoad{std::filesystem::path()}, asBuilt{std::filesystem::path()};
  SaveEngineSettings(used, afterLoad, "");
  SaveEngineSettings(fresh, asBuilt, "");
  EXPECT_EQ(afterLoad.Serialize(), asBuilt.Serialize());
}

TEST_F(EngineSettingsTest, StoredValuesThatCannotPlayAreCorrected) {
  SettingsStore store(SettingsStore::DefaultPath());
  store.WriteInt("BPM", 90);  // an integer, not an 8-byte double
  store.WriteFloat("VolRatioBeat", 0);
  store.WriteFloat("VolRatioBell", -1);
  store.WriteFloat("VolRatioSubbeat", 0.5);
  store.WriteInt("BeatDivisor", 0);
  store.WriteStr("Meter", "");
  store.WriteStr("Subbeats", std::string(300, 's'));
  EngineSettings s;
  LoadEngineSettings(s, store);
  // The integer entry is not taken as the tempo, so BPM stays at its default of 120.
  EXPECT_EQ(s.BPM, 120);
  // A zero or negative ratio falls back to its default (0.56 and 0.35 here), while an in-range 0.5
  // is kept.
  EXPECT_EQ(s.VolRatioBeat, 0.56);
  EXPECT_EQ(s.VolRatioBell, 0.35);
  EXPECT_EQ(s.VolRatioSubbeat, 0.5);
  // Divisor 0 becomes 1, an empty meter becomes Xxxx, and the 300-character subbeat string is cut
  // to 99.
  EXPECT_EQ(s.rhythm.Get().divisor, 1);
  EXPECT_EQ(s.rhythm.Get().meter, "Xxxx");
  EXPECT_EQ(s.rhythm.Get().subbeats.size(), 99u);

  // A meter typed into the file by hand: a formula plays its cells, anything
  // else the default, never silence.
  for (const auto& [stored, meter, divisor] : {std::tuple{"2+2+3", "XxXxXxx", 1}, {"5/2", "X_x_x", 2},
                                               {"X_x", "X_x", 1}, {"7x8", "Xxxx", 1}, {"abc", "Xxxx", 1}}) {
    // In 2+2+3 each group opens with X and goes on with x, giving seven cells. 5/2 gives five
    // cells at divisor 2, with a beat on every second cell.
    store.WriteStr("Meter", stored);
    LoadEngineSettings(s, store);
    EXPECT_EQ(s.rhythm.Get().meter, meter) << stored;
    EXPECT_EQ(s.rhythm.Get().divisor, divisor) << stored;
  }
}

TEST_F(EngineSettingsTest, StoredTempoAndDivisorAreHeldToWhatCanPlay) {
  // A tempo that is not a finite number would leave the display empty and be
  // saved back; a huge divisor would make every sample a cell boundary.
  struct Case {
    double bpm;
    int divisor;
    double wantBpm;
    int wantDivisor;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // NaN and both infinities give 120, 5000 is held to 999 and 0.5 to 1. A divisor of 100 or more
  // is held to 99 and -3 to 1, while 97.5 and 2 are kept.
  for (const Case& c : {Case{std::nan(""), 1000000, 120, 99}, Case{inf, 100, 120, 99}, Case{-inf, -3, 120, 1},
                        Case{5000, 99, 999, 99}, Case{0.5, 4, 1, 4}, Case{97.5, 2, 97.5, 2}}) {
    // Each case gets its own empty-path store, so no value leaks from the case before.
    SettingsStore store{std::filesystem::path()};
    store.WriteFloat("BPM", c.bpm);
    store.WriteInt("BeatDivisor", c.divisor);
    EngineSettings s;
    LoadEngineSettings(s, store);
    EXPECT_EQ(s.BPM, c.wantBpm) << c.bpm;
    EXPECT_EQ(s.rhythm.Get().divisor, c.wantDivisor) << c.divisor;
  }
}

TEST_F(EngineSettingsTest, SaveWritesEveryFieldInOrderAndLoadRestoresThem) {
  EngineSettings s;
  s.BPM = 133.25;
  s.SetMeter("XxxXx");
  s.SetSubbeats("s_s");
  s.SetBeatDivisor(2);
  s.MasterVol = -2500;
  s.MasterPan = 300;
  s.MixWithBeat = true;
  s.BellOnFirst = false;
  s.Sound1File.Set("/tmp/a.wav");
  {
    // The store lives only inside this block, so what it saved is on disk before the file is read
    // as text below.
    SettingsStore store(SettingsStore::DefaultPath());
    SaveEngineSettings(s, store, "{00000000-0000-0000-0000-000000000000}");
  }
  std::string text;
  ASSERT_TRUE(ReadWholeFile(SettingsStore::DefaultPath(), text));
  const char* order[] = {"AudioDev", "MasterVol", "MasterPan", "VolRatioDownbeat", "VolRatioBeat",
                         "VolRatioSubbeat", "VolRatioBell", "AutoFadeout", "MixWithBeat", "BellOnFirst",
                         "BeatDivisor", "Boost6dB", "Subbeats", "BPM", "Meter", "Sound1File",
                         "Sound2File", "FXAllowed", "FXDepth"};
  size_t last = 0;
  for (const char* name : order) {
    // Each key is sought as its quoted name followed by =, and it must sit after the key before
    // it.
    size_t at = text.find("\"" + std::string(name) + "\"=");
    ASSERT_NE(at, std::string::npos) << name;
    EXPECT_GT(at, last) << name;
    last = at;
  }

  EngineSettings loaded;
  LoadEngineSettings(loaded, SettingsStore(SettingsStore::DefaultPath()));
  EXPECT_EQ(loaded.BPM, 133.25);
  EXPECT_EQ(loaded.rhythm.Get().meter, "XxxXx");
  EXPECT_EQ(loaded.rhythm.Get().subbeats, "s_s");
  EXPECT_EQ(loaded.rhythm.Get().divisor, 2);
  EXPECT_EQ(loaded.MasterVol, -2500);
  EXPECT_EQ(loaded.MasterPan, 300);
  EXPECT_TRUE(loaded.MixWithBeat);
  EXPECT_FALSE(loaded.BellOnFirst);
  EXPECT_EQ(loaded.Sound1File.Get(), "/tmp/a.wav");
  EXPECT_EQ(loaded.AudioDev.Get(), "{00000000-0000-0000-0000-000000000000}");
}

TEST_F(EngineSettingsTest, TempoLimitsAreHeldWithinTheirRanges) {
  struct Case {
    double min, max, wantMin, wantMax;
  };
  // {0, 100} gives 1 and 208, {-5, 1000} gives 1 and 999, and {41, 999} gives 40 and 999. In every
  // case BPMSpan is the kept maximum minus the kept minimum.
  for (const Case& c : {Case{40, 208, 40, 208}, Case{0, 100, 1, 208}, Case{-5, 1000, 1, 999},
                        Case{41, 999, 40, 999}, Case{12.5, 500, 12.5, 500}}) {
    EngineSettings s;
    SetTempoLimits(s, c.min, c.max);
    EXPECT_EQ(s.MinBPM, c.wantMin);
    EXPECT_EQ(s.MaxBPM, c.wantMax);
    EXPECT_EQ(s.BPMSpan, c.wantMax - c.wantMin);
  }
}

}  // namespace
}  // namespace corvane
