// "export": the program's export from the command line.
#include "cli/export.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "cli/output_name.h"
#include "cli/render_setup.h"
#include "engine/audio_engine.h"
#include "engine/offline_render.h"
#include "export/export_job.h"
#include "export/export_length.h"
#include "export/lame_encoder.h"
#include "export/wav_writer.h"

namespace corvane::cli {

namespace {

// A bar of '#' on standard error when it is a terminal.
class ProgressBar {
 public:
  // Whether the bar is drawn is decided once, when the bar is built; with standard error sent to a
  // file or a pipe, nothing is ever printed.
  ProgressBar() : shown_(::isatty(STDERR_FILENO)) {}
  // The closing newline is written only if at least one bar was drawn, so that a message printed
  // afterwards starts on a line of its own.
  ~ProgressBar() {
    if (shown_ && last_ >= 0) std::fputc('\n', stderr);
  }
  // Redraws only when the percentage changes, so a run writes at most one bar for each distinct
  // percentage it is given. It returns true on every call, whether or not anything was drawn.
  bool operator()(int percent) {
    if (!shown_ || percent == last_) return true;
    last_ = percent;
    // Forty columns stand for 100 percent: 50 gives 20 filled columns, and 7 gives 280 / 100 = 2.
    const int filled = percent * 40 / 100;
    // The carriage return sends each bar back over the previous one. %.* prints the first `filled`
    // marks of the forty-mark string, and %* pads with 40 - filled spaces, so the bar keeps its
    // width.
    std::fprintf(stderr, "\r[%.*s%*s] %3d%%", filled, "########################################", 40 - filled, "", percent);
    std::fflush(stderr);
    return true;
  }

 private:
  bool shown_;
  // -1 means nothing has been drawn yet, so the first call always draws, even at 0 percent.
  int last_ = -1;
};

}  // namespace

// Reads the options, checks that they agree, and builds an ExportRequest for RunExport. Returns 0
// when the export is done and 2 when it fails. Wrong options throw UsageError to the caller.
int Export(ArgReader& args) {
  RenderSetup setup;
  std::string output;
  std::string format;
  std::optional<int> bars;
  bool loop = false;
  uint32_t rate = kSampleRate;
  // Any option not handled here goes to RenderSetup::Take. It is unknown only if Take turns it
  // down too.
  while (!args.Done()) {
    const std::string o = args.Next();
    if (o == "-o" || o == "--output") {
      output = args.Value(o);
    } else if (o == "--format") {
      format = args.Value(o);
    } else if (o == "--bars") {
      const long long n = ParseInteger(o, args.Value(o));
      if (n < 1 || n > kMaxExportBars) throw UsageError("--bars must lie between 1 and 9999");
      bars = static_cast<int>(n);
    } else if (o == "--loop") {
      loop = true;
    } else if (o == "--rate") {
      rate = ParseRate(o, args.Value(o));
    } else if (!setup.Take(o, args)) {
      throw UsageError("unknown option " + o);
    }
  }
  if (output.empty()) throw UsageError("export needs -o OUT.wav or OUT.mp3");
  if (setup.fadeout) throw UsageError("export plays no fade-out; leave out --fadeout");
  if (!setup.notifications.empty()) throw UsageError("export writes no notifications; use render");
  const bool song = !setup.songFile.empty();
  // Each length source counts as 1, and exactly one must be given: --loop with --bars 4 counts 2,
  // and no length at all counts 0, so both are refused. --seconds and --samples arrive through
  // setup.Length.
  if (int(loop) + int(bars.has_value()) + int(setup.Length(rate).has_value()) + int(song) != 1)
    throw UsageError("give one length: --loop, --bars N, --seconds S (--samples N), or --song FILE");
  const ExportFormat exportFormat = OutputFormat(output, format, {"wav", "mp3"}) == "mp3" ? ExportFormat::Mp3 : ExportFormat::Wav;
  // The loop marking exists only in the WAV path, so --loop with an .mp3 name is refused before
  // anything is rendered.
  if (loop && exportFormat == ExportFormat::Mp3) throw UsageError("--loop makes a loopable WAV file; MP3 has no loop");
  if (rate > 48000 && exportFormat == ExportFormat::Mp3) throw UsageError("MP3 holds at most 48000 samples a second");
  // A missing folder is reported before the engine is built or anything is rendered.
  RequireFolder(output);
  AudioEngine engine;
  setup.ApplyToEngine(engine);
  engine.Sounds().SetOutputRate(rate);

  const BarShape bar{static_cast<int>(setup.meter.size()), setup.tempo, setup.divisor};
  ExportRequest request;
  request.file = output;
  request.format = exportFormat;
  request.commandLine = true;
  request.looped = loop;
  // The loop is as long as the meter has cells: the pattern Xxxx gives 4.
  request.loopBeats = static_cast<uint32_t>(setup.meter.size());
  request.rate = rate;
  // Two bytes per sample (mono, 16-bit): --seconds 2 at 44100 gives 88200 samples and 176400
  // bytes.
  if (const auto samples = setup.Length(rate))
    request.bytes = 2 * *samples;
  else if (song) {
    // The song is measured up to one sample beyond the largest allowed length, so any result over
    // kMaxWavDataBytes / 2 means the song is too long.
    const uint64_t samples = setup.SongSamples(engine, rate, kMaxWavDataBytes / 2 + 1);
    if (samples > kMaxWavDataBytes / 2) throw UsageError("the song lasts longer than an export may (a WAV file's 4 GB)");
    request.bytes = 2 * samples;
  }
  else
    request.bytes = ExportBytes(loop ? ExportLength::OneBar : ExportLength::Bars, bar, bars.value_or(1), 0,
                                engine.Settings().Practice.Load().get(), rate);

  OfflineRender render(engine.Settings(), engine.Sounds(), rate);
  LameEncoder encoder(rate);
  ExportOutcome outcome;
  {
    ProgressBar progress;
    // std::ref hands over the bar itself, not a copy, so last_ stays the same across every call.
    outcome = RunExport(request, render, &encoder, std::ref(progress));
  }
  if (outcome.status != ExportOutcome::Status::Done) {
    std::fprintf(stderr, "corvane-cli: %s: %s\n", output.c_str(), outcome.error.c_str());
    return 2;
  }
  return 0;
}

}  // namespace corvane::cli
