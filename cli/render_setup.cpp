/*
 * Parses the render and play options into RenderSetup's fields and later writes them into an
 * AudioEngine. Take checks each option's value as it arrives and throws UsageError on a bad one.
 * Checks that need several options at once, such as a formula's divisor against --divisor or
 * --song against --ramp, wait for ApplyToEngine, so the options may come in any order.
 * ApplyToEngine also loads the three sounds and fixes the random seed. SongSamples measures a song
 * by a render it throws away, then reseeds so the real render starts from the same seed.
 */
#include "cli/render_setup.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/audio_engine.h"
#include "engine/meter.h"
#include "engine/offline_render.h"
#include "engine/random.h"
#include "base/app_paths.h"
#include "songs/song_source.h"

namespace corvane::cli {

namespace {

// As many as a WAV file holds.
constexpr long long kMaxSamples = (4294967295ll - 36) / 2;

// Loads one sound slot from the user's path, or from the shipped file in the program data
// directory when no path was given. A reason returned by LoadPlayable becomes a UsageError that
// starts with "sound file ", and its trailing period is dropped.
void LoadOrFail(SoundBank& sounds, SoundSlot slot, const std::string& given, const char* shipped, bool boost) {
  const std::filesystem::path file = given.empty() ? ProgramDataDir() / shipped : std::filesystem::path(given);
  if (const std::optional<std::string> why = sounds.LoadPlayable(slot, file, boost)) {
    std::string text = "sound file " + *why;
    if (!text.empty() && text.back() == '.') text.pop_back();  // one line, as every usage error
    throw UsageError(text);
  }
}

}  // namespace

// Returns false for an option it does not know, so the caller can try its own; a bad value for a
// known option throws UsageError.
bool RenderSetup::Take(const std::string& o, ArgReader& args) {
  if (o == "--tempo") {
    tempo = ParseNumber(o, args.Value(o));
    if (tempo < kMinTempo || tempo > kMaxTempo) throw UsageError("--tempo must lie between 1 and 999");
  } else if (o == "--meter") {
    meter = args.Value(o);
    if (!IsMeterPattern(meter)) {
      // A formula lays out its cells and brings its divisor.
      const std::optional<MeterLayout> layout = LayoutFormula(meter);
      // A formula such as 5/2 is replaced by its laid-out cells, and its divisor is kept in
      // formulaDivisor for ApplyToEngine to check against --divisor.
      if (!layout)
        throw UsageError("--meter takes cells (X accented, x plain, _ rest) or a formula such as 3+2 or 5/2, not \"" +
                         meter + "\"");
      meter = layout->Meter;
      formulaDivisor = layout->BeatDivisor;
    }
    // Counted after a formula is laid out, so the limit applies to the cells the formula produced,
    // not to its text.
    if (meter.size() > kMaxMeterCells) throw UsageError("--meter takes 1 to 99 cells");
  } else if (o == "--divisor") {
    long long d = ParseInteger(o, args.Value(o));
    // ClampDivisor leaves an in-range value unchanged, so any difference means d lay outside the
    // range.
    if (d != ClampDivisor(d)) throw UsageError("--divisor must lie between 1 and 99");
    divisor = static_cast<int>(d);
    divisorGiven = true;
  } else if (o == "--subbeats") {
    subbeats = args.Value(o);
    if (subbeats.size() > kMaxMeterCells) throw UsageError("--subbeats takes at most 99 symbols");
  } else if (o == "--gains") {
    auto g = ParseNumberList(o, args.Value(o), 4);
    for (size_t i = 0; i < 4; ++i) {
      if (g[i] < 0) throw UsageError("--gains must not be negative");
      gains[i] = g[i];
    }
  } else if (o == "--mix-with-beat") {
    mixWithBeat = true;
  } else if (o == "--no-bell") {
    bell = false;
  } else if (o == "--fadeout") {
    fadeout = true;
  } else if (o == "--boost") {
    boost = true;
  } else if (o == "--sound1") {
    sound1 = args.Value(o);
  } else if (o == "--sound2") {
    sound2 = args.Value(o);
  } else if (o == "--bell") {
    bellFile = args.Value(o);
  } else if (o == "--seed") {
    long long s = ParseInteger(o, args.Value(o));
    if (s < 0 || s > 0xFFFFFFFFll) throw UsageError("--seed must lie between 0 and 4294967295");
    seed = static_cast<uint32_t>(s);
  } else if (o == "--samples") {
    long long n = ParseInteger(o, args.Value(o));
    // kMaxSamples is (4294967295 - 36) / 2 = 2147483629 by integer division, the bound quoted in
    // the message. Setting samples drops any earlier --seconds, so whichever of the two options
    // comes last wins.
    if (n < 0 || n > kMaxSamples) throw UsageError("--samples must lie between 0 and 2147483629");
    samples = static_cast<uint64_t>(n);
    seconds.reset();
  } else if (o == "--seconds") {
    double s = ParseNumber(o, args.Value(o));
    if (s < 0 || s > 48000) throw UsageError("--seconds must lie between 0 and 48000");
    seconds = s;
    // Likewise --seconds drops an earlier --samples; Length converts the seconds at the render
    // rate when it is asked.
    samples.reset();
  } else if (o == "--block") {
    long long b = ParseInteger(o, args.Value(o));
    if (b < 1 || b > (1 << 20)) throw UsageError("--block must lie between 1 and 1048576");
    block = static_cast<uint32_t>(b);
  } else if (o == "--ramp") {
    auto ramp = ParseRamp(args.Value(o));
    if (!ramp)
      throw UsageError("--ramp takes START:TARGET:STEP/BARS or START:TARGET:STEP/SECONDSs, tempos 1 to 999, "
                       "a step up to 100 and 1 to 999 bars or seconds");
    practice.trainer = *ramp;
  } else if (o == "--ramp-restart") {
    rampRestart = true;
  } else if (o == "--gap") {
    auto gap = ParseGap(args.Value(o));
    if (!gap) throw UsageError("--gap takes PLAY:MUTE, each 1 to 99 bars");
    practice.gapOn = true;
    practice.gapPlay = gap->first;
    practice.gapMute = gap->second;
  } else if (o == "--mute-chance") {
    const double p = ParseNumber(o, args.Value(o));
    // The range test is negated so that a NaN, which fails both comparisons, is rejected too.
    if (!(p >= 0 && p <= 1)) throw UsageError("--mute-chance must lie between 0 and 1");
    practice.muteChance = p;
  } else if (o == "--count-in") {
    const long long bars = ParseInteger(o, args.Value(o));
    if (bars < 0 || bars > practice_limits::kMaxCountIn) throw UsageError("--count-in must lie between 0 and 2");
    practice.countInBars = static_cast<int>(bars);
    // Recorded so ApplyToEngine can tell an explicit --count-in, even 0, from the default when a
    // song brings its own count-in.
    countInGiven = true;
  } else if (o == "--song") {
    songFile = args.Value(o);
  } else if (o == "--name") {
    songName = args.Value(o);
  } else if (o == "--notifications") {
    notifications = args.Value(o);
  } else {
    return false;
  }
  return true;
}

void RenderSetup::ApplyToEngine(AudioEngine& engine) {
  // The divisor check waits until now because --divisor may come before or after --meter. A
  // formula's divisor wins, and an explicit --divisor that differs from it is an error.
  if (formulaDivisor) {
    if (divisorGiven && divisor != *formulaDivisor)
      throw UsageError("a meter formula brings its divisor (5/2 is 2); leave out --divisor");
    divisor = *formulaDivisor;
  }
  EngineSettings& s = engine.Settings();
  s.BPM = tempo;
  s.ApplyRhythm({meter, subbeats, divisor});
  s.VolRatioDownbeat = gains[0];
  s.VolRatioBeat = gains[1];
  s.VolRatioSubbeat = gains[2];
  s.VolRatioBell = gains[3];
  s.MixWithBeat = mixWithBeat;
  s.BellOnFirst = bell;
  s.AutoFadeout = fadeout;
  s.Boost6dB = boost;
  // The --ramp-restart flag goes into a copy, so the practice field itself stays as Take left it.
  PracticeSettings p = practice;
  p.trainer.restart = rampRestart;
  s.Practice.Set(p);
  // Each sound is loaded with the --boost flag. A failing sound throws UsageError, and the slots
  // after it are then not loaded.
  LoadOrFail(engine.Sounds(), SoundSlot::Sound1, sound1, defaults::Sound1File, boost);
  LoadOrFail(engine.Sounds(), SoundSlot::Sound2, sound2, defaults::Sound2File, boost);
  LoadOrFail(engine.Sounds(), SoundSlot::Bell, bellFile, defaults::BellFile, boost);
  if (!songName.empty() && songFile.empty()) throw UsageError("--name picks a song of --song FILE");
  if (!songFile.empty()) {
    if (practice.trainer.on) throw UsageError("a song sets its own tempo; leave out --ramp");
    SongFromFile read = ReadSongFrom(songFile, songName);
    if (!read.ok) throw UsageError("--song: " + songFile + " " + read.error);
    // --count-in replaces the song's own.
    if (countInGiven) read.song.countInBars = practice.countInBars;
    s.Song.Set(SongPlay{std::move(read.song), 0});
  }
  // seed is tested as an optional, so --seed 0 is used as 0. Without --seed, the steady clock's
  // tick count, truncated to 32 bits, becomes the seed, and seedUsed keeps it for Reseed.
  seedUsed = seed ? *seed : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  Reseed();
}

void RenderSetup::Reseed() const { RandSeed(seedUsed); }

uint64_t RenderSetup::SongSamples(AudioEngine& engine, uint32_t rate, uint64_t limit) const {
  OfflineRender dry(engine.Settings(), engine.Sounds(), rate);
  dry.SetKeepEvents(false);
  // The sink accepts and discards every block; the result is the sample count RenderOffline
  // reports for this dry run, with limit and the --block size passed through.
  const uint64_t samples = RenderOffline(dry, limit, block, [](std::span<const int16_t>) { return true; });
  // The dry run drew from the same random generator, so it is reseeded to let the real render
  // repeat the state ApplyToEngine set up.
  Reseed();
  return samples;
}

}  // namespace corvane::cli
