/*
 * Writes a render to a WAV or MP3 file: RunExport prepares the render and dispatches by format.
 * Both paths open the output, either a command-line target or a replacing file, pull samples from
 * RenderOffline in blocks, write each block and report a percentage whose false return cancels.
 * The WAV path writes its header first and, for a loop, a loop chunk after the data; the MP3 path
 * encodes each block, flushes the encoder, then writes the tag frame over the file's start where
 * it can seek.
 */
#include "export/export_job.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/offline_render.h"
#include "export/mp3_encoder.h"
#include "export/wav_writer.h"
#include "base/diagnostics.h"
#include "base/output_file.h"
#include "base/replacing_file.h"

namespace corvane {

namespace {

constexpr uint32_t kWavBlockBytes = 65536;

// Integer percent, rounded down: 50 000 written of 200 000 gives 25; an empty total counts as
// done.
int Percent(uint64_t written, uint64_t total) {
  if (total == 0) return 100;
  return static_cast<int>(std::min<uint64_t>(100, written * 100 / total));  // MP3 rounds up to whole chunks
}

ExportOutcome Failed(std::string why) { return {ExportOutcome::Status::Failed, std::move(why)}; }

// "error 3", or "error 3: what the encoder said".
std::string EncoderError(const Result& result) {
  std::string text = "error " + std::to_string(result.Code());
  if (!result.Reason().empty()) text += ": " + result.Reason();
  return text;
}

ExportOutcome WriteError(const OutputFile& file) {
  return Failed("The file could not be written: " + file.Error() + ".");
}

// Where the export goes; nothing, and why in *error, when it cannot be opened.
std::unique_ptr<OutputFile> Open(const ExportRequest& r, std::string* error) {
  if (r.commandLine) return OpenCommandLineOutput(r.file, error);
  auto file = std::make_unique<ReplacingFile>();
  if (file->Open(r.file)) return file;
  *error = file->Error();
  return nullptr;
}

ExportOutcome ExportWav(const ExportRequest& r, OfflineRender& render, const ExportProgress& progress) {
  // An over-long WAV is refused before any file is opened.
  if (const std::string why = RefusalOf(r); !why.empty()) return Failed(why);
  std::string error;
  const std::unique_ptr<OutputFile> opened = Open(r, &error);
  if (!opened) return Failed("The file could not be created: " + error + ".");
  OutputFile& file = *opened;
  const auto dataBytes = static_cast<uint32_t>(r.bytes);
  if (!file.Write(WavHeader44(dataBytes, r.looped, r.rate))) return WriteError(file);
  bool cancelled = false;
  std::vector<uint8_t> bytes;
  bytes.reserve(kWavBlockBytes);
  // Blocks are half kWavBlockBytes in samples, two bytes each; a failed write or a false progress
  // return stops the render.
  RenderOffline(render, r.bytes / 2, kWavBlockBytes / 2, [&](std::span<const int16_t> block) {
    bytes.clear();
    AppendSamples(bytes, block.data(), block.size());
    if (!file.Write(bytes)) return false;
    // Progress counts the data bytes on disk, the file size less the 44 header bytes.
    cancelled = !progress(Percent(file.Size() - 44, r.bytes));
    return !cancelled;
  });
  // A write error is reported ahead of a cancellation.
  if (!file.Error().empty()) return WriteError(file);
  if (cancelled) {
    file.Abandon();
    return {ExportOutcome::Status::Cancelled, {}};  // the old file stays
  }
  if (r.looped && !file.Write(AcidLoopChunk(r.loopBeats, r.bytes / 2, r.rate))) return WriteError(file);
  if (!file.Commit()) return WriteError(file);
  // Reported after the commit, so an empty export still ends at 100 percent.
  if (r.bytes == 0) progress(100);
  return {};
}

ExportOutcome ExportMp3(const ExportRequest& r, OfflineRender& render, Mp3Encoder& encoder,
                        const ExportProgress& progress) {
  std::string error;
  const std::unique_ptr<OutputFile> opened = Open(r, &error);
  if (!opened) return Failed("The file could not be created: " + error + ".");
  OutputFile& file = *opened;
  uint32_t chunk = 0, outputBytes = 0;
  // InitStream gives the samples per chunk and the most bytes one call produces; out is sized once
  // to that and reused for every chunk, the flush and the tag frame.
  if (const Result started = encoder.InitStream(&chunk, &outputBytes); started.Failed()) {
    DebugStr("Error initializing mp3 stream");
    return Failed("The MP3 encoder could not start (" + EncoderError(started) + ").");
  }
  std::vector<uint8_t> out(outputBytes);
  uint64_t written = 0;
  bool cancelled = false;
  Result failure;
  // Exactly the samples asked for: the info frame tells players where the
  // last chunk ends.
  const uint64_t samplesWanted = r.bytes / 2;
  // Each chunk's encoded bytes are written at once, while written counts input bytes, two per
  // sample, for progress.
  RenderOffline(render, samplesWanted, chunk, [&](std::span<const int16_t> samples) {
    uint32_t produced = 0;
    failure = encoder.EncodeChunk(samples.data(), static_cast<uint32_t>(samples.size()), out.data(), &produced);
    if (failure.Failed()) {
      DebugStr("Error encoding mp3 chunk");
      return false;
    }
    if (!file.Write(std::span<const uint8_t>(out.data(), produced))) return false;
    written += 2ull * samples.size();
    cancelled = !progress(Percent(written, r.bytes));
    return !cancelled;
  });
  uint32_t produced = 0;
  // After any encoder failure the flush and tag are skipped, so failure keeps the first error.
  if (failure.Ok()) failure = encoder.DeinitStream(out.data(), &produced);
  if (failure.Ok() && !file.Write(std::span<const uint8_t>(out.data(), produced))) return WriteError(file);
  // The first frame, written last: it counts what was encoded.
  uint32_t tagBytes = 0;
  if (failure.Ok()) failure = encoder.TagFrame(out.data(), outputBytes, &tagBytes);
  (void)encoder.CloseStream();  // nothing left to lose
  if (failure.Failed()) return Failed("The MP3 encoder failed (" + EncoderError(failure) + ").");
  // An output that cannot seek (a pipe) keeps the encoder's empty first frame.
  if (tagBytes > 0 && file.Seekable() && !file.WriteAt(0, std::span<const uint8_t>(out.data(), tagBytes)))
    return WriteError(file);
  // Unlike WAV, a cancelled MP3 is still committed, after its flush and tag frame.
  if (!file.Commit()) return WriteError(file);
  if (cancelled) return {ExportOutcome::Status::Cancelled, {}};  // kept with what was encoded
  if (samplesWanted == 0) progress(100);
  return {};
}

}  // namespace

std::string RefusalOf(const ExportRequest& request) {
  // Only WAV has a length limit here; MP3 requests are never refused.
  if (request.format == ExportFormat::Wav && request.bytes > kMaxWavDataBytes) return WavTooLongMessage();
  return {};
}

ExportOutcome RunExport(const ExportRequest& request, OfflineRender& render, Mp3Encoder* encoder,
                        const ExportProgress& progress) {
  render.SetKeepEvents(false);
  render.SetPracticeAllowed(!request.looped);
  if (request.format == ExportFormat::Mp3) {
    // A missing encoder fails only MP3 exports.
    if (!encoder) return Failed("No MP3 encoder is available.");
    return ExportMp3(request, render, *encoder, progress);
  }
  return ExportWav(request, render, progress);
}

}  // namespace corvane
