#pragma once
// The live engine values: written by the user-interface thread at any time,
// read by the renderer while it plays. Numbers and flags are atomics;
// texts are snapshots replaced whole.
#include <atomic>
#include <string>

#include "engine/engine_limits.h"
#include "engine/practice.h"
#include "engine/snapshot.h"
#include "engine/song_play.h"

namespace corvane {

class SettingsStore;

namespace defaults {
inline constexpr double BPM = kDefaultTempo;
inline constexpr const char* Meter = "Xxxx";
inline constexpr int BeatDivisor = 1;
inline constexpr double VolRatioDownbeat = 1;
inline constexpr double VolRatioBeat = 0.56;
inline constexpr double VolRatioSubbeat = 0.18;
inline constexpr double VolRatioBell = 0.35;
inline constexpr const char* Sound1File = "Click 02b.mwav";
inline constexpr const char* Sound2File = "Clave 01 Hi.mwav";
inline constexpr const char* BellFile = "bell.mwav";
inline constexpr int MasterVol = -1000;
inline constexpr int MasterPan = 0;
inline constexpr int FXDepth = 8;
inline constexpr double MinBPM = 40;
inline constexpr double MaxBPM = 208;
inline constexpr int BufferSize = 32768;
}  // namespace defaults

// The rhythm the renderer plays, one value: meter, subdivision and divisor
// change together, so that no block hears half of a change.
struct Rhythm {
  std::string meter = defaults::Meter;  // 1 to 99 cells
  std::string subbeats;                 // at most 99 symbols
  int divisor = defaults::BeatDivisor;  // cells per beat, held by ClampDivisor
  bool operator==(const Rhythm&) const = default;
};

// A rhythm held to what the renderer expects: an empty meter is the default,
// longer patterns keep their first 99 symbols, the divisor is held.
Rhythm Held(Rhythm rhythm);

struct EngineSettings {
  // The renderer's passes, for the snapshots below (declared first: it
  // outlives them).
  SnapshotDomain domain;

  std::atomic<double> BPM{defaults::BPM};
  Published<Rhythm> rhythm{domain};
  std::atomic<double> VolRatioDownbeat{defaults::VolRatioDownbeat};
  std::atomic<double> VolRatioBeat{defaults::VolRatioBeat};
  std::atomic<double> VolRatioSubbeat{defaults::VolRatioSubbeat};
  std::atomic<double> VolRatioBell{defaults::VolRatioBell};
  std::atomic<bool> MixWithBeat{false};
  std::atomic<bool> BellOnFirst{true};
  std::atomic<bool> AutoFadeout{false};
  std::atomic<bool> Boost6dB{false};
  Published<std::string> Sound1File{domain, defaults::Sound1File};
  Published<std::string> Sound2File{domain, defaults::Sound2File};
  Published<std::string> AudioDev{domain, ""};
  std::atomic<int> MasterVol{defaults::MasterVol};
  std::atomic<int> MasterPan{defaults::MasterPan};
  std::atomic<bool> FXAllowed{true};
  std::atomic<int> FXDepth{defaults::FXDepth};
  std::atomic<double> MinBPM{defaults::MinBPM};
  std::atomic<double> MaxBPM{defaults::MaxBPM};
  std::atomic<double> BPMSpan{defaults::MaxBPM - defaults::MinBPM};
  std::atomic<int> BufferSize{defaults::BufferSize};
  Published<PracticeSettings> Practice{domain};
  // The song the next playback plays; one without sections plays the rhythm.
  Published<SongPlay> Song{domain};

  void ResetToDefaults();

  // The one way the rhythm changes: held (see Held) and published whole.
  void ApplyRhythm(Rhythm rhythm) { this->rhythm.Set(Held(std::move(rhythm))); }
  // One part of it, the rest as it is.
  void SetMeter(std::string meter);
  void SetSubbeats(std::string subbeats);
  void SetBeatDivisor(int divisor);

  // Frees the replaced snapshots no pass of the renderer can hold any more
  // (the writer's thread).
  void Reclaim();
};

// Reads every persistent field from the store, in the load order.
void LoadEngineSettings(EngineSettings& s, const SettingsStore& store);
// Writes every persistent field, in the save order, as one save.
void SaveEngineSettings(const EngineSettings& s, SettingsStore& store, const std::string& audioDevText);

// The practice tools' fields alone: the practice dialog saves them when it
// closes with OK. Values out of range are held within it.
PracticeSettings LoadPracticeSettings(const SettingsStore& store);
void SavePracticeSettings(const PracticeSettings& p, SettingsStore& store);

// Holds the tempo limits within 1..40 and 208..999 and keeps their span.
void SetTempoLimits(EngineSettings& s, double minBpm, double maxBpm);

}  // namespace corvane
