// corvane-cli: renders, lays out and inspects rhythms without a window.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "cli/cli_args.h"
#include "cli/export.h"
#include "cli/help.h"
#include "cli/output_name.h"
#include "cli/play.h"
#include "cli/render_setup.h"
#include "engine/audio_engine.h"
#include "engine/meter.h"
#include "engine/offline_render.h"
#include "platform/sdl_audio.h"
#include "export/wav_writer.h"
#include "base/atomic_file.h"
#include "base/output_file.h"

namespace corvane::cli {
namespace {

// The most sample data a WAV file's 32-bit size fields hold.
constexpr uint64_t kMaxRenderBytes = 4294967295ull - 36;

// The samples a fade-out lets a track of at most `samples` run.
uint64_t FadeoutLength(AudioEngine& engine, uint32_t block, uint64_t samples, uint32_t rate) {
  // Renders with the fade-out on and throws the audio away. Only the number of samples the
  // callback receives is counted. The callback always returns true, so the count is however much
  // RenderOffline produces with the fade-out: at most `samples`, and less once the fade has ended.
  OfflineRender dry(engine.Settings(), engine.Sounds(), rate);
  dry.SetFadeout(true);
  uint64_t rendered = 0;
  RenderOffline(dry, samples, block, [&](std::span<const int16_t> b) {
    rendered += b.size();
    return true;
  });
  return rendered;
}

// Returns the exit status, so callers can write `return CannotWrite(...)`.
int CannotWrite(const std::string& file, const std::string& why) {
  std::fprintf(stderr, "corvane-cli: cannot write %s: %s\n", file.c_str(), why.c_str());
  return 2;
}

int Render(ArgReader& args) {
  RenderSetup setup;
  std::string output, format;
  uint32_t rate = kSampleRate;
  while (!args.Done()) {
    std::string o = args.Next();
    if (o == "-o" || o == "--output")
      output = args.Value(o);
    else if (o == "--rate")
      rate = ParseRate(o, args.Value(o));
    else if (o == "--format")
      format = args.Value(o);
    else if (!setup.Take(o, args))
      throw UsageError("unknown option " + o);
  }
  if (output.empty()) throw UsageError("render needs -o OUT.wav");
  // The result is not used. The call is there to refuse a --format value or a file ending other
  // than wav.
  OutputFormat(output, format, {"wav"});
  RequireFolder(output);
  if (!setup.notifications.empty()) {
    RequireFolder(setup.notifications);
    // Without this check, the notifications file would be written over the WAV file just written.
    if (SameFile(setup.notifications, output)) throw UsageError("--notifications and -o name the same file");
  }
  AudioEngine engine;
  setup.ApplyToEngine(engine);
  engine.Sounds().SetOutputRate(rate);

  std::string error;
  const std::unique_ptr<OutputFile> file = OpenCommandLineOutput(output, &error);
  if (!file) return CannotWrite(output, error);
  // With no length given, the default is ten seconds: 441000 samples at 44100.
  uint64_t samples = setup.Length(rate).value_or(10 * rate);
  // A song without a length given plays to its end.
  if (!setup.songFile.empty() && !setup.Length(rate)) samples = setup.SongSamples(engine, rate, kMaxRenderBytes / 2 + 1);
  // The limit is 4294967295 - 36 = 4294967259 data bytes, which at 44100 is a little over 13.5
  // hours.
  if (2 * samples > kMaxRenderBytes)
    throw UsageError("that is too long for a WAV file at " + std::to_string(rate) + " samples a second");
  // A seekable file gets its header rewritten once the length is known. A pipe cannot be
  // rewritten, so the fade-out's real length has to be known before the header goes out.
  if (setup.fadeout && !file->Seekable()) {
    // A pipe takes the header first: how long the fade-out lets the track
    // run is found by a rendering that is thrown away, from the same seed.
    samples = std::min(samples, FadeoutLength(engine, setup.block, samples, rate));
    setup.Reseed();
  }
  // Streamed to the file; the header is completed once the length is known
  // (a fade-out may end the track early).
  if (!file->Write(WavHeader44(file->Seekable() ? 0 : static_cast<uint32_t>(2 * samples), false, rate)))
    return CannotWrite(output, file->Error());
  OfflineRender render(engine.Settings(), engine.Sounds(), rate);
  render.SetFadeout(setup.fadeout);
  render.SetKeepEvents(!setup.notifications.empty());
  std::vector<uint8_t> bytes;
  // One byte buffer is reused for every block, cleared before each one is appended.
  RenderOffline(render, samples, setup.block, [&](std::span<const int16_t> block) {
    bytes.clear();
    AppendSamples(bytes, block.data(), block.size());
    return file->Write(bytes);
  });
  // The data size is the file's size less the 44-byte header.
  const auto dataBytes = static_cast<uint32_t>(file->Size() - 44);
  // Only a seekable file has its header rewritten. Commit runs in either case, and a failure in
  // either step reports the file's error.
  if ((file->Seekable() && !file->WriteAt(0, WavHeader44(dataBytes, false, rate))) || !file->Commit())
    return CannotWrite(output, file->Error());
  // The beat list is written only after the WAV file is committed, one "sample code" line per
  // event that the render kept.
  if (!setup.notifications.empty()) {
    std::string lines;
    for (const BeatEvent& e : render.Events()) lines += std::to_string(e.sample) + " " + std::to_string(e.code) + "\n";
    const std::unique_ptr<OutputFile> beats = OpenCommandLineOutput(setup.notifications, &error);
    if (!beats || !beats->Write(lines) || !beats->Commit())
      return CannotWrite(setup.notifications, beats ? beats->Error() : error);
  }
  return 0;
}

// Prints the formula of one pattern. --divisor may be repeated, and the last value counts.
int Formula(ArgReader& args) {
  if (args.Done()) throw UsageError("formula needs a PATTERN");
  std::string pattern = args.Next();
  if (!IsMeterPattern(pattern))
    throw UsageError("\"" + pattern + "\" is not a pattern of X, x and _ (for a formula's pattern: corvane-cli layout " +
                     pattern + ")");
  int divisor = 1;
  while (!args.Done()) {
    std::string o = args.Next();
    if (o != "--divisor") throw UsageError("unknown option " + o);
    long long d = ParseInteger(o, args.Value(o));
    // ClampDivisor leaves only values from 1 to 99 unchanged. 0 comes back as a different value,
    // so it is refused here and not silently corrected.
    if (d != ClampDivisor(d)) throw UsageError("--divisor must lie between 1 and 99");
    divisor = static_cast<int>(d);
  }
  std::cout << MeterFormula(pattern, divisor) << "\n";
  return 0;
}

// Takes exactly one argument. Any extra word is an error, not an option.
int Layout(ArgReader& args) {
  if (args.Done()) throw UsageError("layout needs a FORMULA");
  std::string formula = args.Next();
  if (!args.Done()) throw UsageError("layout takes only a FORMULA");
  auto layout = LayoutFormula(formula);
  if (!layout) throw UsageError("\"" + formula + "\" is not a meter formula (digits, '+' and '/', such as 3+2/2)");
  std::cout << layout->Meter << " " << layout->BeatDivisor << "\n";
  return 0;
}

}  // namespace
}  // namespace corvane::cli

// Help and version requests are answered before any command reads its options. Errors are reported
// as exit status 2 and a message on standard error.
int main(int argc, char** argv) {
  using namespace corvane::cli;
  corvane::PrepareAudioEnvironment();
  corvane::TreatFileSizeLimitAsError();
  // With no command at all, the overview goes to standard error, because the call is a usage
  // mistake.
  if (argc < 2) {
    std::fputs(ToolHelp().c_str(), stderr);
    return 2;
  }
  const std::string command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(ToolHelp().c_str(), stdout);
    return 0;
  }
  if (command == "--version") {
    std::fputs(VersionText().c_str(), stdout);
    return 0;
  }
  // An unknown command is caught here, from its empty help text, before any of its options are
  // read.
  const std::string help = CommandHelp(command);
  if (help.empty()) {
    std::fprintf(stderr, "corvane-cli: unknown command %s (try 'corvane-cli --help')\n", command.c_str());
    return 2;
  }
  // Every argument is scanned first, so --help or --version wins wherever it stands. For example,
  // "render --bogus --help" prints render's help and does not report an unknown option.
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(help.c_str(), stdout);
      return 0;
    }
    if (arg == "--version") {
      std::fputs(VersionText().c_str(), stdout);
      return 0;
    }
  }
  ArgReader args(argc, argv, 2);
  try {
    if (command == "render") return Render(args);
    if (command == "export") return Export(args);
    if (command == "formula") return Formula(args);
    if (command == "layout") return Layout(args);
    if (command == "devices") return Devices(args);
    // Only play can reach this line, because CommandHelp has already turned away every other name.
    return Play(args);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "corvane-cli %s: %s (try 'corvane-cli %s --help')\n", command.c_str(), e.what(),
                 command.c_str());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "corvane-cli %s: %s\n", command.c_str(), e.what());
    return 2;
  }
}
