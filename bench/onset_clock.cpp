// Records a PulseAudio source (the null sink's monitor) and prints the
// monotonic time at which each click was heard, from the source's own
// latency report: "onset NANOSECONDS". With the program's beat trace
// (CORVANE_TRACE_BEATS) this puts the display beside the sound.
// Usage: onset_clock SOURCE SECONDS
#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstdint>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: onset_clock SOURCE SECONDS\n");
    return 2;
  }
  const pa_sample_spec format{PA_SAMPLE_S16LE, 44100, 1};
  constexpr uint32_t kChunk = 128;  // frames: about 3 ms
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<uint32_t>(-1);
  attr.fragsize = kChunk * 2;
  int error = 0;
  pa_simple* s = pa_simple_new(nullptr, "onset_clock", PA_STREAM_RECORD, argv[1], "onsets", &format, nullptr, &attr, &error);
  if (!s) {
    std::fprintf(stderr, "onset_clock: %s\n", pa_strerror(error));
    return 1;
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(argv[2]));
  int16_t chunk[kChunk];
  int64_t quietSince = 0;  // samples of quiet before the next onset counts
  bool quiet = true;
  while (std::chrono::steady_clock::now() < end) {
    if (pa_simple_read(s, chunk, sizeof chunk, &error) < 0) break;
    const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch()).count();
    const pa_usec_t latency = pa_simple_get_latency(s, &error);
    for (uint32_t i = 0; i < kChunk; ++i) {
      const int v = chunk[i] < 0 ? -chunk[i] : chunk[i];
      if (v > 1500 && quiet) {
        // The sample's time: the chunk's end was captured `latency` ago.
        const int64_t heard = now - static_cast<int64_t>(latency) * 1000 -
                              static_cast<int64_t>(kChunk - 1 - i) * 1000000000 / 44100;
        std::printf("onset %lld\n", static_cast<long long>(heard));
        std::fflush(stdout);
        quiet = false;
        quietSince = 0;
      } else if (v < 200) {
        if (++quietSince > 2205) quiet = true;  // 50 ms of quiet before the next click
      } else {
        quietSince = 0;
      }
    }
  }
  pa_simple_free(s);
  return 0;
}
