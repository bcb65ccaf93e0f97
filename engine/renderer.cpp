#include "engine/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/engine_settings.h"
#include "engine/random.h"

namespace corvane {

namespace {

const std::string kEmpty;

// Symbol at a 1-based index; outside the text (a pattern shortened while it
// plays) it is '\0', which plays nothing.
inline unsigned char SymbolAt(const std::string& s, int index) {
  return index >= 1 && static_cast<size_t>(index) <= s.size() ? static_cast<unsigned char>(s[static_cast<size_t>(index) - 1]) : 0;
}

// Round half to even for |v| < 2^51 without relying on the FPU mode or libm:
// adding and removing 1.5 * 2^52 leaves the nearest even-tie integer.
inline double RoundHalfEven(double v) {
  constexpr double kMagic = 6755399441055744.0;
  return (v + kMagic) - kMagic;  // exact: no fast-math reassociation in this build
}

inline int16_t ToSample(double acc) {
  if (acc > 32767.0) return 32767;
  if (acc < -32768.0) return -32768;
  return static_cast<int16_t>(RoundHalfEven(acc));
}

// Start of subbeat k (1-based) counted from the beat's start.
inline uint32_t SubbeatOffset(long double x, int k, size_t n) {
  return static_cast<uint32_t>(x * (k < 1 ? 0 : k - 1) / static_cast<long double>(n));
}

}  // namespace

long double BeatLengthSamples(double bpm, uint32_t rate) {
  return static_cast<long double>(60.0 * rate) / ClampTempo(bpm);
}

RenderInputs RenderInputs::Take(const EngineSettings& s, const SoundBank& sounds, uint32_t rate) {
  RenderInputs in;
  in.BPM = s.BPM.load(std::memory_order_relaxed);
  // The rhythm's three parts from one snapshot (shared, not copied).
  const std::shared_ptr<const Rhythm> rhythm = s.rhythm.Load();
  in.BeatDivisor = rhythm->divisor;
  in.Meter = std::shared_ptr<const std::string>(rhythm, &rhythm->meter);
  in.Subbeats = std::shared_ptr<const std::string>(rhythm, &rhythm->subbeats);
  in.Sound1 = sounds.Samples(SoundSlot::Sound1, rate);
  in.Sound2 = sounds.Samples(SoundSlot::Sound2, rate);
  in.Bell = sounds.Samples(SoundSlot::Bell, rate);
  in.VolRatioDownbeat = s.VolRatioDownbeat.load(std::memory_order_relaxed);
  in.VolRatioBeat = s.VolRatioBeat.load(std::memory_order_relaxed);
  in.VolRatioSubbeat = s.VolRatioSubbeat.load(std::memory_order_relaxed);
  in.VolRatioBell = s.VolRatioBell.load(std::memory_order_relaxed);
  in.MixWithBeat = s.MixWithBeat.load(std::memory_order_relaxed);
  in.BellOnFirst = s.BellOnFirst.load(std::memory_order_relaxed);
  in.AutoFadeout = s.AutoFadeout.load(std::memory_order_relaxed);
  in.Practice = s.Practice.Load();
  if (std::shared_ptr<const SongPlay> song = s.Song.Load(); song->Playable()) in.Song = std::move(song);
  in.rate = rate;
  return in;
}

namespace {

// Lengths that follow from the tempo: the beat x, its whole part E and
// fraction, and the cell length L.
struct BeatGeometry {
  long double x;
  uint32_t E;
  long double fracX;
  uint32_t L;
};

BeatGeometry GeometryFor(double bpm, int divisor, uint32_t rate) {
  BeatGeometry g{};
  g.x = BeatLengthSamples(bpm, rate);
  g.E = static_cast<uint32_t>(g.x);
  g.fracX = g.x - g.E;
  g.L = static_cast<uint32_t>(std::nearbyintl(static_cast<long double>(g.E) / divisor));
  return g;
}

// A bar has begun: the count-in counts down, or the pattern's bar count and
// the trainer move on.
void BarStarted(RenderPosition& p, const PracticeSettings& practice, uint32_t rate) {
  if (p.countInLeft > 0) {
    --p.countInLeft;
    return;
  }
  ++p.patternBar;
  if (practice.trainer.on) p.trainer.BarStarted(practice.trainer, rate);
}

// Whether the pattern's current bar is one of the gap's silent bars.
bool InGap(const RenderPosition& p, const PracticeSettings& practice) {
  if (!practice.gapOn) return false;
  const uint32_t cycle = static_cast<uint32_t>(practice.gapPlay + practice.gapMute);
  return p.patternBar % cycle >= static_cast<uint32_t>(practice.gapPlay);
}

// A bar whose bell does not ring.
constexpr uint32_t kNoBell = UINT32_MAX;

// Whether the cell that begins now is silenced: a gap bar, or the dice.
void DecideCellMute(RenderPosition& p, const PracticeSettings& practice) {
  p.cellMuted = false;
  if (p.countInLeft > 0) return;
  p.cellMuted = InGap(p, practice);
  if (practice.muteChance > 0 && NextMuteRandom(p.muteRandom) < practice.muteChance) p.cellMuted = true;
}

inline uint32_t CellCode(const RenderPosition& p, unsigned char symbol) {
  if (p.countInLeft > 0) return NotificationCode(p.CellIndex, 'X') | kCountInFlag;
  return NotificationCode(p.CellIndex, symbol) | (p.cellMuted ? kMutedBeatFlag : 0u);
}

// The symbol whose sound the current cell plays: the accent throughout the
// count-in, nothing in a muted cell.
inline unsigned char SoundingSymbol(const RenderPosition& p, unsigned char symbol) {
  return p.countInLeft > 0 ? 'X' : p.cellMuted ? 0 : symbol;
}

// The section a song's playback stands in, or none past its end.
const SongSection* SectionOf(const RenderPosition& p, const SongPlay& song) {
  return p.songSection < song.song.sections.size() ? &song.song.sections[p.songSection] : nullptr;
}

// A song's bar has begun after one of its own: the next bar of its section
// or the next section's first. False past the song's last bar.
bool NextSongBar(RenderPosition& p, const SongPlay& song) {
  const SongSection* section = SectionOf(p, song);
  if (!section) return false;
  if (++p.songBar >= static_cast<uint32_t>(section->bars)) {
    p.songBar = 0;
    ++p.songSection;
  }
  return SectionOf(p, song) != nullptr;
}

// A song's tempo at the current cell: the count-in at its section's start
// tempo, then the section's tempo for the bar and beat.
double SongTempo(const RenderPosition& p, const SongSection& section, int divisor) {
  if (p.countInLeft > 0) return section.bpm;
  return section.TempoAt(static_cast<int>(p.songBar), (p.CellIndex - 1) / divisor);
}

// What the display shows of the bar the position stands at.
BarPlace PlaceOf(const RenderPosition& p, const SongPlay* song) {
  BarPlace place;
  place.bar = p.countInLeft > 0 ? 0 : p.bar;
  if (const SongSection* section = song ? SectionOf(p, *song) : nullptr) {
    place.section = static_cast<int32_t>(p.songSection);
    place.barInSection = p.countInLeft > 0 ? 0 : p.songBar + 1;
    place.barsInSection = static_cast<uint32_t>(section->bars);
  }
  return place;
}

// The rhythm a bar is played in: the live one, or a song section's.
struct BarRhythm {
  const std::string* meter;
  const std::string* subbeats;
  int divisor;
  double volume;  // of the whole bar
  bool bell;      // the bell rings on its first cell

  BarRhythm(const RenderInputs& in, const SongSection* section) {
    meter = section ? &section->meter : in.Meter ? in.Meter.get() : &kEmpty;
    subbeats = section ? &section->subbeats : in.Subbeats ? in.Subbeats.get() : &kEmpty;
    divisor = std::max(section ? section->divisor : in.BeatDivisor, 1);
    volume = section ? section->volume : 1;
    const size_t lastAccent = meter->rfind('X');
    bell = in.BellOnFirst && lastAccent != std::string::npos && lastAccent > 0;
  }
};

}  // namespace

void SeekToCell(RenderPosition& p, const RenderInputs& in, const TrainerStretch& stretch, uint64_t k) {
  const int D = in.BeatDivisor < 1 ? 1 : in.BeatDivisor;
  const BeatGeometry g = GeometryFor(stretch.bpm, D, in.Rate());
  const std::string& meter = in.Meter ? *in.Meter : kEmpty;
  const std::string& subbeats = in.Subbeats ? *in.Subbeats : kEmpty;
  const uint64_t M = std::max<size_t>(meter.size(), 1);
  const size_t N = subbeats.size();
  const uint32_t dither = p.dither;
  p.Reset();
  p.dither = dither;
  p.ditherStarted = p.started = p.onGrid = true;
  p.gridCell = k;
  p.bar = static_cast<uint32_t>(std::min<uint64_t>(k / M + 1, UINT32_MAX));
  p.CellIndex = static_cast<int16_t>(k % M + 1);
  // The bell has sounded through every sounding sample since the bar's first cell.
  p.playedbar = static_cast<uint32_t>(std::min<uint64_t>((k % M) * g.L, UINT32_MAX));
  const size_t lastAccent = meter.rfind('X');
  p.bellSounds = in.BellOnFirst && lastAccent != std::string::npos && lastAccent > 0;
  p.cellSound = SymbolAt(meter, p.CellIndex);
  p.subbeatCount = N;
  p.divisor = D;
  // Within the beat: the subbeats begun before this cell, the last one ringing on.
  const uint32_t t = g.L * static_cast<uint32_t>((p.CellIndex - 1) % D);
  int m = 0;
  while (N > 0 && SubbeatOffset(g.x, m + 1, N) < t) ++m;
  p.SubbeatIndex = static_cast<int16_t>(m + 1);
  if (m > 0) {
    p.playedsub = t - SubbeatOffset(g.x, m, N);
    p.subbeatSounds = SymbolAt(subbeats, m) == 's';
  }
  if (const PracticeSettings* practice = in.Practice && in.Practice->Active() ? in.Practice.get() : nullptr) {
    const auto clamp32 = [](uint64_t v) { return static_cast<uint32_t>(std::min<uint64_t>(v, UINT32_MAX)); };
    p.patternBar = clamp32(stretch.firstBar + k / M);
    p.trainer = {stretch.steps, clamp32(k / M), stretch.grid.ClickOf(k)};
    p.muteRandom = MuteSequenceFrom(dither);
    DecideCellMute(p, *practice);
    if (p.cellMuted) p.cellSound = 0;
    // A bar whose first cell is silent rings no bell; in a gap the subbeats
    // begun before this cell were silent too.
    const bool gap = InGap(p, *practice);
    if (gap || (p.cellMuted && k % M == 0)) p.playedbar = kNoBell;
    if (gap) p.subbeatSounds = false;
  }
}

namespace {

// The mix of one block, with a song (kSong) or without: without one, no
// song's step costs the per-sample loop anything.
template <bool kSong>
void Mix(RenderPosition& p, const RenderInputs& in, int16_t* out, uint32_t count, RenderListener* listener,
         bool applyFadeout, const SongPlay* song);

}  // namespace

void MixBlock(RenderPosition& p, const RenderInputs& in, int16_t* out, uint32_t count,
              RenderListener* listener, bool applyFadeout) {
  if (!p.started && in.Song && in.Song->Playable() && !p.onGrid) {
    p.inSong = true;
    p.songSection = static_cast<uint32_t>(in.Song->firstSection);
  }
  // A song taken away while it plays leaves the rhythm playing; one
  // changed so that the playback stands past its end has ended.
  const SongPlay* song = p.inSong && in.Song ? in.Song.get() : nullptr;
  const SongSection* section = song ? SectionOf(p, *song) : nullptr;
  if (song && !section && !p.songEnded) {
    p.songEnded = true;
    if (listener) listener->SongEnded(0);
  }
  if (p.songEnded) {
    std::fill(out, out + count, int16_t{0});
    return;
  }
  if (song)
    Mix<true>(p, in, out, count, listener, applyFadeout, song);
  else
    Mix<false>(p, in, out, count, listener, applyFadeout, nullptr);
}

namespace {

template <bool kSong>
void Mix(RenderPosition& p, const RenderInputs& in, int16_t* out, uint32_t count, RenderListener* listener,
         bool applyFadeout, const SongPlay* song) {
  const SongSection* section = kSong ? SectionOf(p, *song) : nullptr;
  const PracticeSettings* practice = in.Practice && in.Practice->Active() ? in.Practice.get() : nullptr;
  // A song sets the tempo and has its own count-in; the gap and the mute
  // play on top of it.
  PracticeSettings withSong;
  if constexpr (kSong) {
    withSong = in.Practice ? *in.Practice : PracticeSettings{};
    withSong.trainer.on = false;
    withSong.countInBars = song->countIn ? song->song.countInBars : 0;
    practice = &withSong;
  }
  const bool trainer = practice && practice->trainer.on;
  if (!practice) {
    // Tools switched off while playing: the pattern plays on as it is.
    p.countInLeft = 0;
    p.cellMuted = p.subbeatQuiet = false;
  }
  if (!p.started && practice) p.countInLeft = static_cast<uint8_t>(practice->countInBars);
  BarRhythm rhythm(in, section);
  int D = rhythm.divisor;
  double bpm = section ? SongTempo(p, *section, D) : trainer ? TrainerTempo(practice->trainer, p.trainer.steps) : in.BPM;
  const uint32_t rate = in.Rate();
  BeatGeometry g = GeometryFor(bpm, D, rate);

  int meterLength = static_cast<int>(rhythm.meter->size());
  size_t N = rhythm.subbeats->size();
  static const SoundSamples kSilence;
  const std::vector<int16_t>& s1 = (in.Sound1 ? *in.Sound1 : kSilence).samples;
  const std::vector<int16_t>& s2 = (in.Sound2 ? *in.Sound2 : kSilence).samples;
  const std::vector<int16_t>& bell = (in.Bell ? *in.Bell : kSilence).samples;

  if (!p.ditherStarted) {
    p.dither = TakeRandomSequence();
    p.ditherStarted = true;
  }
  if (p.started && (N != p.subbeatCount || D != p.divisor)) p.overdueSilent = true;
  p.subbeatCount = N;
  p.divisor = D;
  // At the start (before the cell it starts), and when the trainer's values change while it plays.
  if ((trainer || song) && bpm != p.trainerAnnounced) {
    p.trainerAnnounced = bpm;
    if (listener) listener->TempoChanged(0, bpm);
  }
  if (!p.started) {
    // As a playback starts: cell 1 at the first sample, no boundary crossed before it.
    p.started = true;
    if (p.countInLeft == 0) p.bar = 1;
    if (practice) {
      p.muteRandom = MuteSequenceFrom(p.dither);
      DecideCellMute(p, *practice);
      if (p.countInLeft > 0 || p.cellMuted) p.playedbar = kNoBell;
    }
    if (listener) {
      listener->BarBegan(0, PlaceOf(p, song), D, rhythm.bell);
      listener->BeatNotification(0, CellCode(p, SymbolAt(*rhythm.meter, 1)));
    }
    p.cellSound = SoundingSymbol(p, SymbolAt(*rhythm.meter, p.CellIndex));
    p.bellSounds = rhythm.bell;
  }

  // Values that change only at a cell or subbeat start are kept here rather
  // than derived again for every sample.
  uint32_t beatOffset = g.L * static_cast<uint32_t>((p.CellIndex - 1) % D);
  if (p.overdueSilent && N > 0 && p.played <= g.L) {
    // The subdivision or divisor changed: the next subbeat is the first of
    // the new grid that has not begun yet.
    const uint32_t t = beatOffset + p.played;
    p.SubbeatIndex = 1;
    while (SubbeatOffset(g.x, p.SubbeatIndex, N) < t) p.SubbeatIndex = static_cast<int16_t>(p.SubbeatIndex + 1);
  }
  uint32_t nextSubbeat = N > 0 ? SubbeatOffset(g.x, p.SubbeatIndex, N) : 0;
  bool subbeatSounds = p.subbeatSounds;
  unsigned char cell = p.cellSound;

  for (uint32_t i = 0; i < count; ++i) {
    double acc = 0.0;
    bool silent = false;
    if (p.played >= g.L) {
      // Past its start only after a change of divisor: that cell is silent.
      const uint32_t late = p.overdueSilent ? p.played - g.L : 0;
      p.played = late;
      if (applyFadeout) {
        p.FadeDivisor = p.FadeDivisor * p.FadeDivisor;
        if (p.FadeDivisor > 10000 && !p.fadeoutEnded) {
          p.fadeoutEnded = true;
          if (listener) listener->FadeoutEnded();
        }
      }
      p.CellIndex = static_cast<int16_t>(p.CellIndex + 1);
      const bool barStarts = p.CellIndex > meterLength || p.CellIndex < 1;
      if (barStarts) {
        p.playedbar = 0;
        p.CellIndex = 1;
      }
      bool stretchStarts = false;  // the trainer's tempo changes with this bar
      if (practice) {
        if (barStarts) {
          [[maybe_unused]] const bool counting = p.countInLeft > 0;
          BarStarted(p, *practice, rate);
          if constexpr (kSong) {
            if (!counting && !NextSongBar(p, *song)) {
              // The song's last bar has ended: silence from here on.
              p.songEnded = true;
              if (listener) listener->SongEnded(i);
              std::fill(out + i, out + count, int16_t{0});
              break;
            }
            // The next section's rhythm from its first bar.
            section = SectionOf(p, *song);
            rhythm = BarRhythm(in, section);
            D = p.divisor = rhythm.divisor;
            meterLength = static_cast<int>(rhythm.meter->size());
            N = p.subbeatCount = rhythm.subbeats->size();
          }
          if (trainer) {
            const double stepped = TrainerTempo(practice->trainer, p.trainer.steps);
            if (stepped != bpm) {
              bpm = p.trainerAnnounced = stepped;
              g = GeometryFor(bpm, D, rate);
              stretchStarts = true;
              if (listener) listener->TempoChanged(i, bpm);
            }
          }
        }
        DecideCellMute(p, *practice);
        if (barStarts && (p.countInLeft > 0 || p.cellMuted)) p.playedbar = kNoBell;
      }
      const int cellInBeat = (p.CellIndex - 1) % D;
      if (kSong && cellInBeat == 0) {
        // A song's tempo changes with a beat (or a bar) of its ramp, or a section.
        const double stepped = SongTempo(p, *section, D);
        if (stepped != bpm) {
          bpm = p.trainerAnnounced = stepped;
          g = GeometryFor(bpm, D, rate);
          if (listener) listener->TempoChanged(i, bpm);
        }
      }
      if (barStarts) {
        p.bellSounds = rhythm.bell;
        if (p.countInLeft == 0) ++p.bar;
        if (listener) listener->BarBegan(i, PlaceOf(p, song), D, rhythm.bell);
      }
      if (cellInBeat == 0) {
        p.SubbeatIndex = 1;
        nextSubbeat = 0;
        subbeatSounds = false;
      }
      const unsigned char symbol = SymbolAt(*rhythm.meter, p.CellIndex);
      cell = late > 0 ? 0 : SoundingSymbol(p, symbol);
      beatOffset = g.L * static_cast<uint32_t>(cellInBeat);
      if (listener) listener->BeatNotification(i, CellCode(p, symbol) | (late > 0 ? kMutedBeatFlag : 0u));
      // The dither lengthens the cell by one sample with probability Frac(x);
      // on a transport's grid, where the fractions add up to a sample.
      if (p.onGrid) p.gridCell = stretchStarts ? 0 : p.gridCell + 1;
      silent = late == 0 && (p.onGrid ? CellGrid{g.L, g.fracX}.Lengthens(p.gridCell) : g.fracX >= NextRandom(p.dither));
    }
    if (!silent) {
      if (N > 0) {
        const uint32_t t = beatOffset + p.played;
        if (p.overdueSilent && t > nextSubbeat) {
          // Its start has passed: it stays silent, the next starts on its grid.
          while (nextSubbeat < t) nextSubbeat = SubbeatOffset(g.x, ++p.SubbeatIndex, N);
          subbeatSounds = false;
        }
        if (t >= nextSubbeat) {
          p.playedsub = t - nextSubbeat;
          p.SubbeatIndex = static_cast<int16_t>(p.SubbeatIndex + 1);
          nextSubbeat = SubbeatOffset(g.x, p.SubbeatIndex, N);
          p.subbeatQuiet = p.countInLeft > 0 || p.cellMuted;
          const bool written = SymbolAt(*rhythm.subbeats, p.SubbeatIndex - 1) == 's';
          subbeatSounds = written && !p.subbeatQuiet;
          // A muted subbeat is still announced; the count-in has none.
          if (written && listener && p.countInLeft == 0)
            listener->BeatNotification(i, NotificationCode(p.CellIndex, kSubbeatSymbolCode) |
                                              (p.subbeatQuiet ? kMutedBeatFlag : 0u));
        }
        if (subbeatSounds && p.playedsub < s1.size()) {
          acc = s1[p.playedsub] * in.VolRatioSubbeat;
          ++p.playedsub;
        }
      }
      if (cell == 'X' && p.played < s1.size()) acc += s1[p.played] * in.VolRatioDownbeat;
      if ((cell == 'x' || (cell == 'X' && in.MixWithBeat)) && p.played < s2.size())
        acc += s2[p.played] * in.VolRatioBeat;
      if (p.bellSounds && p.playedbar < bell.size()) {
        acc += bell[p.playedbar] * in.VolRatioBell;
        ++p.playedbar;
      }
      ++p.played;
    }
    if (trainer && p.countInLeft == 0) ++p.trainer.samplesSinceStep;
    if constexpr (kSong) acc *= rhythm.volume;
    if (applyFadeout) acc = acc / p.FadeDivisor;
    out[i] = ToSample(acc);
  }
  p.cellSound = cell;
  p.subbeatSounds = subbeatSounds;
  if (p.played <= g.L) p.overdueSilent = false;  // nothing is overdue any more
}

}  // namespace

}  // namespace corvane
