/*
 * Keeps the engine's live settings consistent and persistent. Every rhythm change, whole or in
 * part, passes through Held and is published as one snapshot, so the renderer never pairs a meter
 * from one change with a divisor from another. Loading reads each key with a default and holds or
 * replaces values the engine could not play. Saving writes them back inside one batch. The
 * practice fields load and save on their own.
 */
#include "engine/engine_settings.h"

#include <cmath>

#include "engine/meter.h"
#include "base/diagnostics.h"
#include "settings/settings_store.h"

namespace corvane {

Rhythm Held(Rhythm r) {
  // An empty stored meter would leave the renderer nothing to play: use the default.
  if (r.meter.empty()) r.meter = defaults::Meter;
  // Meter and subbeats past the 99th symbol are dropped, so a stored meter of 120 symbols plays
  // its first 99.
  if (r.meter.size() > kMaxMeterCells) r.meter.resize(kMaxMeterCells);
  if (r.subbeats.size() > kMaxMeterCells) r.subbeats.resize(kMaxMeterCells);
  // Held is the last step of every publish, so this clamp also covers the unchecked int that
  // SetBeatDivisor passes.
  r.divisor = ClampDivisor(r.divisor);
  return r;
}

void EngineSettings::ResetToDefaults() {
  BPM = defaults::BPM;
  // Rhythm{} holds the default meter and divisor with no subbeats, and it goes through Held like
  // any other change.
  ApplyRhythm(Rhythm{});
  VolRatioDownbeat = defaults::VolRatioDownbeat;
  VolRatioBeat = defaults::VolRatioBeat;
  VolRatioSubbeat = defaults::VolRatioSubbeat;
  VolRatioBell = defaults::VolRatioBell;
  MixWithBeat = false;
  BellOnFirst = true;
  AutoFadeout = false;
  Boost6dB = false;
  Sound1File.Set(defaults::Sound1File);
  Sound2File.Set(defaults::Sound2File);
  AudioDev.Set("");
  MasterVol = defaults::MasterVol;
  MasterPan = defaults::MasterPan;
  FXAllowed = true;
  FXDepth = defaults::FXDepth;
  MinBPM = defaults::MinBPM;
  MaxBPM = defaults::MaxBPM;
  BPMSpan = defaults::MaxBPM - defaults::MinBPM;
  BufferSize = defaults::BufferSize;
  Practice.Set(PracticeSettings{});
}

void EngineSettings::SetMeter(std::string meter) {
  // Reads the current snapshot and publishes a changed copy, so the other two parts keep the
  // values read here.
  Rhythm r = rhythm.Get();
  r.meter = std::move(meter);
  ApplyRhythm(std::move(r));
}

void EngineSettings::SetSubbeats(std::string subbeats) {
  Rhythm r = rhythm.Get();
  r.subbeats = std::move(subbeats);
  ApplyRhythm(std::move(r));
}

void EngineSettings::SetBeatDivisor(int divisor) {
  Rhythm r = rhythm.Get();
  r.divisor = divisor;
  ApplyRhythm(std::move(r));
}

void EngineSettings::Reclaim() {
  // Each Published field listed here frees its replaced snapshots; call it on the thread that
  // writes them.
  rhythm.Reclaim();
  Sound1File.Reclaim();
  Sound2File.Reclaim();
  AudioDev.Reclaim();
  Practice.Reclaim();
}

namespace {
// Zero, negative and NaN values fail the test and give the fallback: PositiveOr(-0.5, 0.56) is
// 0.56.
double PositiveOr(double value, double fallback) { return value > 0 ? value : fallback; }
}  // namespace

void LoadEngineSettings(EngineSettings& s, const SettingsStore& store) {
  s.MasterVol = store.ReadIntDef("MasterVol", defaults::MasterVol);
  s.MasterPan = store.ReadIntDef("MasterPan", defaults::MasterPan);
  // ClampTempo turns a stored 5000 into 999 and a non-finite value into the default tempo.
  s.BPM = ClampTempo(store.ReadFloatDef("BPM", defaults::BPM));
  s.VolRatioDownbeat = PositiveOr(store.ReadFloatDef("VolRatioDownbeat", defaults::VolRatioDownbeat), defaults::VolRatioDownbeat);
  s.VolRatioBeat = PositiveOr(store.ReadFloatDef("VolRatioBeat", defaults::VolRatioBeat), defaults::VolRatioBeat);
  s.VolRatioSubbeat = PositiveOr(store.ReadFloatDef("VolRatioSubbeat", defaults::VolRatioSubbeat), defaults::VolRatioSubbeat);
  s.VolRatioBell = PositiveOr(store.ReadFloatDef("VolRatioBell", defaults::VolRatioBell), defaults::VolRatioBell);
  s.AutoFadeout = store.ReadBoolDef("AutoFadeout", false);
  s.MixWithBeat = store.ReadBoolDef("MixWithBeat", false);
  s.BellOnFirst = store.ReadBoolDef("BellOnFirst", true);
  // A hand-edited meter may be a formula; anything else would play silence.
  Rhythm rhythm;
  // The divisor is read before the meter because MeterFromText interprets the meter text with it.
  rhythm.divisor = ClampDivisor(store.ReadIntDef("BeatDivisor", defaults::BeatDivisor));
  const std::string meter = store.ReadStrDef("Meter", defaults::Meter);
  // A parsed layout supplies both meter and divisor, so the layout's divisor replaces the stored
  // one.
  if (const std::optional<MeterLayout> layout = MeterFromText(meter, rhythm.divisor)) {
    rhythm.meter = layout->Meter;
    rhythm.divisor = layout->BeatDivisor;
  } else if (!meter.empty()) {
    DebugStr("The stored meter \"" + meter + "\" is no rhythm; the default plays");
  }
  rhythm.subbeats = store.ReadStrDef("Subbeats", "");
  // ApplyRhythm holds the subbeats' length and the divisor again before publishing.
  s.ApplyRhythm(std::move(rhythm));
  s.Boost6dB = store.ReadBoolDef("Boost6dB", false);
  s.AudioDev.Set(store.ReadStrDef("AudioDev", ""));
  s.Sound1File.Set(store.ReadStrDef("Sound1File", defaults::Sound1File));
  s.Sound2File.Set(store.ReadStrDef("Sound2File", defaults::Sound2File));
  s.FXAllowed = store.ReadBoolDef("FXAllowed", true);
  s.FXDepth = store.ReadIntDef("FXDepth", defaults::FXDepth);
  s.Practice.Set(LoadPracticeSettings(store));
}

void SaveEngineSettings(const EngineSettings& s, SettingsStore& store, const std::string& audioDevText) {
  // The batch lives until the function returns, grouping every write below into one save.
  SettingsStore::Batch batch(store);
  // The device text comes from the caller, not from s.AudioDev.
  store.WriteStr("AudioDev", audioDevText);
  store.WriteInt("MasterVol", s.MasterVol);
  store.WriteInt("MasterPan", s.MasterPan);
  store.WriteFloat("VolRatioDownbeat", s.VolRatioDownbeat);
  store.WriteFloat("VolRatioBeat", s.VolRatioBeat);
  store.WriteFloat("VolRatioSubbeat", s.VolRatioSubbeat);
  store.WriteFloat("VolRatioBell", s.VolRatioBell);
  store.WriteBool("AutoFadeout", s.AutoFadeout);
  store.WriteBool("MixWithBeat", s.MixWithBeat);
  store.WriteBool("BellOnFirst", s.BellOnFirst);
  const Rhythm& rhythm = s.rhythm.Get();
  store.WriteInt("BeatDivisor", rhythm.divisor);
  store.WriteBool("Boost6dB", s.Boost6dB);
  store.WriteStr("Subbeats", rhythm.subbeats);
  store.WriteFloat("BPM", s.BPM);
  store.WriteStr("Meter", rhythm.meter);
  store.WriteStr("Sound1File", s.Sound1File.Get());
  store.WriteStr("Sound2File", s.Sound2File.Get());
  store.WriteBool("FXAllowed", s.FXAllowed);
  store.WriteInt("FXDepth", s.FXDepth);
  SavePracticeSettings(s.Practice.Get(), store);
}

PracticeSettings LoadPracticeSettings(const SettingsStore& store) {
  // d supplies each key's default, except MuteChance, which defaults to a literal 0.
  const PracticeSettings d;
  PracticeSettings p;
  p.trainer.on = store.ReadBoolDef("TrainerOn", d.trainer.on);
  p.trainer.start = store.ReadFloatDef("TrainerStart", d.trainer.start);
  p.trainer.target = store.ReadFloatDef("TrainerTarget", d.trainer.target);
  p.trainer.step = store.ReadFloatDef("TrainerStep", d.trainer.step);
  p.trainer.every = store.ReadIntDef("TrainerEvery", d.trainer.every);
  p.trainer.everySeconds = store.ReadBoolDef("TrainerEverySeconds", d.trainer.everySeconds);
  p.trainer.restart = store.ReadBoolDef("TrainerRestart", d.trainer.restart);
  p.gapOn = store.ReadBoolDef("GapOn", d.gapOn);
  p.gapPlay = store.ReadIntDef("GapPlay", d.gapPlay);
  p.gapMute = store.ReadIntDef("GapMute", d.gapMute);
  // Stored as whole percent, so 25 becomes 0.25.
  p.muteChance = store.ReadIntDef("MuteChance", 0) / 100.0;  // whole percent
  p.countInBars = store.ReadIntDef("CountInBars", d.countInBars);
  p.showMuted = store.ReadBoolDef("ShowMutedBeats", d.showMuted);
  // Clamp then holds any out-of-range values read above.
  p.Clamp();
  return p;
}

void SavePracticeSettings(const PracticeSettings& p, SettingsStore& store) {
  SettingsStore::Batch batch(store);
  store.WriteBool("TrainerOn", p.trainer.on);
  store.WriteFloat("TrainerStart", p.trainer.start);
  store.WriteFloat("TrainerTarget", p.trainer.target);
  store.WriteFloat("TrainerStep", p.trainer.step);
  store.WriteInt("TrainerEvery", p.trainer.every);
  store.WriteBool("TrainerEverySeconds", p.trainer.everySeconds);
  store.WriteBool("TrainerRestart", p.trainer.restart);
  store.WriteBool("GapOn", p.gapOn);
  store.WriteInt("GapPlay", p.gapPlay);
  store.WriteInt("GapMute", p.gapMute);
  // The inverse of the load: 0.25 is written as 25. lround keeps 0.29, whose product is slightly
  // under 29, from truncating to 28.
  store.WriteInt("MuteChance", static_cast<int32_t>(std::lround(p.muteChance * 100)));
  store.WriteInt("CountInBars", p.countInBars);
  store.WriteBool("ShowMutedBeats", p.showMuted);
}

void SetTempoLimits(EngineSettings& s, double minBpm, double maxBpm) {
  // Each limit is held on its own side: a minimum of 0 or below becomes 1, and one above 40
  // becomes 40. A maximum is raised to 208 or lowered to kMaxTempo. Limits of 0 and 300 give 1,
  // 300 and a span of 299.
  if (minBpm <= 0) minBpm = 1;
  if (minBpm > 40) minBpm = 40;
  if (maxBpm < 208) maxBpm = 208;
  if (maxBpm > kMaxTempo) maxBpm = kMaxTempo;
  s.MinBPM = minBpm;
  s.MaxBPM = maxBpm;
  s.BPMSpan = maxBpm - minBpm;
}

}  // namespace corvane
