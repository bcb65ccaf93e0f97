#pragma once
// The beat renderer: turns the rhythm, gains, flags and sounds into mono
// 16-bit samples at the sounds' rate (44,100 Hz unless an output runs at
// another), block by block, over a position state. Live
// playback and the offline export both mix through MixBlock, each with its
// own state, so what is exported is what is heard.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine_limits.h"
#include "engine/practice.h"
#include "engine/song_play.h"
#include "engine/sound_bank.h"
#include "engine/transport_grid.h"

namespace corvane {

struct EngineSettings;

inline constexpr uint32_t kSubbeatSymbolCode = 's';

// The renderer's position in the rhythm; kept between blocks.
struct RenderPosition {
  uint32_t played = 0;     // samples since the current cell began
  uint32_t playedsub = 0;  // read offset into Sound 1 for the current subbeat
  uint32_t playedbar = 0;  // read offset into the bell since the bar began
  int16_t CellIndex = 1;   // 1-based cell of the meter
  int16_t SubbeatIndex = 1;  // 1-based next subbeat within the beat
  double FadeDivisor = 1.0001;
  bool fadeoutEnded = false;  // the end of the fade-out has been reported
  bool ditherStarted = false;  // the dither's own sequence, taken at the first block
  uint32_t dither = 0;
  bool started = false;  // the first cell has been announced
  // Practice (engine/practice.h); all zero while no practice tool is on.
  uint8_t countInLeft = 0;  // count-in bars still to play, the current one included
  bool cellMuted = false;   // the current cell starts no sound
  bool subbeatQuiet = false;  // the current subbeat started in a muted or count-in cell
  uint32_t patternBar = 0;  // bars since the pattern began, after the count-in
  TrainerProgress trainer;
  double trainerAnnounced = 0;  // the trainer tempo last reported to the listener
  uint32_t muteRandom = 0;
  // What sounds is decided when it starts: a change of the rhythm while a
  // cell, subbeat or bar plays takes effect from the next start.
  unsigned char cellSound = 0;  // the symbol whose sound the current cell plays
  bool subbeatSounds = false;   // the current subbeat sounds
  bool bellSounds = false;      // the current bar rings the bell
  size_t subbeatCount = 0;      // the subdivision and divisor of the last block
  int divisor = 1;
  // After a change of subdivision or divisor: a cell or subbeat whose start
  // has already passed stays silent, so that the next starts on its grid.
  bool overdueSilent = false;
  // Placed by a transport: the dither draws nothing, cell k (counted from
  // the first bar of the trainer's stretch, engine/transport_grid.h) sounds
  // from CellGrid::ClickOf(k), so that where the playback stands is a
  // function of the frame alone.
  bool onGrid = false;
  uint64_t gridCell = 0;  // the current cell's k
  uint32_t bar = 0;       // bars begun since the start, the count-in's not counted
  // A song (engine/song_play.h), taken as the playback starts: its section
  // and the bar within it (0-based) stand here; past its last bar the
  // playback is silent.
  bool inSong = false;
  bool songEnded = false;
  uint32_t songSection = 0;
  uint32_t songBar = 0;

  void Reset() { *this = RenderPosition{}; }
};

// Everything one block is rendered from, taken once at the block's start:
// a consistent view even while the user-interface thread changes settings.
// Taken from live settings by the audio thread, it must be taken and let go
// within one reading pass of their snapshots (see engine/snapshot.h).
struct RenderInputs {
  double BPM = 120;
  int BeatDivisor = 1;
  std::shared_ptr<const std::string> Meter;
  std::shared_ptr<const std::string> Subbeats;
  SoundSnapshot Sound1, Sound2, Bell;
  double VolRatioDownbeat = 1, VolRatioBeat = 0.56, VolRatioSubbeat = 0.18, VolRatioBell = 0.35;
  bool MixWithBeat = false, BellOnFirst = true, AutoFadeout = false;
  std::shared_ptr<const PracticeSettings> Practice;  // none, or tools that may all be off
  // A song to play instead of the rhythm and tempo above, from a playback's
  // start (not on a transport's grid); none for the plain rhythm.
  std::shared_ptr<const SongPlay> Song;
  uint32_t rate = kSampleRate;  // samples a second, the sounds' too

  // The rate, when it is one the renderer plays at.
  uint32_t Rate() const { return rate >= kMinOutputRate && rate <= kMaxOutputRate ? rate : kSampleRate; }
  // The tempo trainer, when it is on.
  const TempoTrainer* Trainer() const { return Practice && Practice->trainer.on ? &Practice->trainer : nullptr; }

  // At kSampleRate, or at the output's rate with the sounds resampled to it.
  static RenderInputs Take(const EngineSettings& settings, const SoundBank& sounds, uint32_t rate = kSampleRate);
};

class RenderListener {
 public:
  virtual ~RenderListener() = default;
  // A cell began, or a sounding subbeat started, at that sample of the block.
  virtual void BeatNotification(uint32_t sampleInBlock, uint32_t code) = 0;
  // The automatic fade-out has run out (reported once per playback).
  virtual void FadeoutEnded() = 0;
  // The tempo trainer set this tempo from that sample of the block on (at the
  // start, and at each bar where it steps).
  virtual void TempoChanged(uint32_t /*sampleInBlock*/, double /*bpm*/) {}
  // A bar begins at that sample of the block (before its first cell's
  // notification), with its rhythm's divisor and bell.
  virtual void BarBegan(uint32_t /*sampleInBlock*/, const BarPlace& /*place*/, int /*divisor*/, bool /*bell*/) {}
  // The song's last bar has ended at that sample; nothing sounds after it.
  virtual void SongEnded(uint32_t /*sampleInBlock*/) {}
};

// Notification code: cell number in bits 0-15, symbol in bits 16-23, and the
// practice flags (kMutedBeatFlag, kCountInFlag) above them.
inline uint32_t NotificationCode(int cell, unsigned char symbol) {
  return static_cast<uint16_t>(cell) + 65536u * symbol;
}
struct Notification {
  int16_t cell;
  unsigned char symbol;
};
inline Notification DecodeNotification(uint32_t code) {
  return {static_cast<int16_t>(code & 0xFFFF), static_cast<unsigned char>(code >> 16)};
}

// Beat length in samples for a tempo, as the renderer plays it (ClampTempo).
long double BeatLengthSamples(double bpm, uint32_t rate = kSampleRate);

// Places pos at the first sounding sample of cell k of a stretch's grid,
// with the bell, subbeat and cell sounds, the trainer's progress and the
// gap's bar as they stand there (no count-in).
void SeekToCell(RenderPosition& pos, const RenderInputs& in, const TrainerStretch& stretch, uint64_t k);

// Mixes count samples into out. Notifications and the fade-out end go to
// listener when there is one; the fade-out divisor is squared and applied
// only when applyFadeout is set.
void MixBlock(RenderPosition& pos, const RenderInputs& in, int16_t* out, uint32_t count,
              RenderListener* listener, bool applyFadeout);

}  // namespace corvane
