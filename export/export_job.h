#pragma once
// Writing the click track to a WAV or MP3 file: the samples of an offline
// render, in blocks, with progress and cancelling. The file is written beside
// its target and renamed over it only when it is complete, so cancelling or a
// failure never destroys the user's old file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace corvane {

class Mp3Encoder;
class OfflineRender;

enum class ExportFormat { Wav, Mp3 };

struct ExportRequest {
  std::filesystem::path file;
  ExportFormat format = ExportFormat::Wav;
  uint64_t bytes = 0;       // sample data: 2 bytes a sample
  bool looped = false;      // one loopable bar: the WAV file gets the loop chunk
  uint32_t loopBeats = 0;   // the bar's cells, for the loop chunk
  uint32_t rate = 44100;    // samples a second, as rendered
  // The command line writes "-" to standard output, and a device or a pipe
  // in place; the window only ever replaces regular files.
  bool commandLine = false;
};

struct ExportOutcome {
  enum class Status { Done, Cancelled, Failed };
  Status status = Status::Done;
  std::string error;  // why it failed, for the user
};

// Told the percentage written (0..100) after every block; returning false
// cancels. A cancelled WAV export leaves no file; a cancelled MP3 export is
// finished and kept with what was encoded so far.
using ExportProgress = std::function<bool(int percent)>;

// Renders request.bytes of sample data from render (which must be fresh) into
// the file. WAV data goes in blocks of 65,536 bytes; MP3 data in the
// encoder's chunks, the last one completed with the track's continuation.
// Why the request cannot be exported at all (a WAV longer than a WAV file
// holds); empty when it can. Asked before a file is chosen, and again here.
std::string RefusalOf(const ExportRequest& request);

// A refused export fails before anything is written.
ExportOutcome RunExport(const ExportRequest& request, OfflineRender& render, Mp3Encoder* encoder,
                        const ExportProgress& progress);

}  // namespace corvane
