// Compares a capture of live playback with the renderer's output, sample by
// sample: every click must be where the renderer put it. Dither and
// the sound server's channel mixing change a few steps, so a sample counts
// as different only beyond 8 steps plus 2 % of the reference.
//   click_compare REFERENCE.wav CAPTURE.raw SECONDS
// The capture is raw mono 16-bit at 44,100 Hz; SECONDS is how much of the
// playback to check. Exit 0 when nothing differs; each place that differs
// is printed with its time and whether the clicks after it moved.
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr long kRate = 44100;

std::vector<int16_t> Read(const char* path, size_t skip) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() > skip ? (bytes.size() - skip) / 2 : 0);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[skip + 2 * i]) | (static_cast<uint8_t>(bytes[skip + 2 * i + 1]) << 8));
  return samples;
}

long FirstLoud(const std::vector<int16_t>& s) {
  for (size_t i = 0; i < s.size(); ++i)
    if (std::abs(s[i]) > 300) return static_cast<long>(i);
  return -1;
}

bool Same(int reference, int captured) { return std::abs(captured - reference) <= 8 + std::abs(reference) / 50; }

// Where the reference's sample 0 lies in the capture. The capture may begin
// after the playback did (the recorder connects late), so a stretch of it is
// looked up in the first ten seconds of the reference; of the places that
// match it, the one that matches the next ten seconds best wins (at most
// tempos a bar is not a whole number of samples, so only one place does).
bool Align(const std::vector<int16_t>& ref, const std::vector<int16_t>& cap, long* start) {
  const long loud = FirstLoud(cap);
  if (loud < 0) return false;
  const long probe = loud + kRate;  // into the steady playing
  const long probeLength = 4096;
  const long verifyLength = std::min<long>(10 * kRate, static_cast<long>(cap.size()) - probe);
  if (verifyLength < probeLength) return false;
  long best = -1, bestMisses = verifyLength + 1;
  for (long o = 0; o < 10 * kRate && o + verifyLength < static_cast<long>(ref.size()); ++o) {
    long i = 0;
    while (i < probeLength && Same(ref[static_cast<size_t>(o + i)], cap[static_cast<size_t>(probe + i)])) ++i;
    if (i < probeLength) continue;
    long misses = 0;
    for (long j = 0; j < verifyLength; ++j) misses += !Same(ref[static_cast<size_t>(o + j)], cap[static_cast<size_t>(probe + j)]);
    if (misses < bestMisses) bestMisses = misses, best = o;
  }
  if (best < 0) return false;
  *start = probe - best;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: click_compare REFERENCE.wav CAPTURE.raw SECONDS\n");
    return 2;
  }
  const auto ref = Read(argv[1], 44), cap = Read(argv[2], 0);
  const long seconds = std::atol(argv[3]);
  long start = 0;  // the reference's sample 0 in the capture
  if (!Align(ref, cap, &start)) {
    std::printf("the capture does not match the reference anywhere\n");
    return 1;
  }
  const long from = std::max<long>(0, -start);
  // The recorder's last moments may be lost when it is stopped: a second less.
  long to = std::min<long>({static_cast<long>(ref.size()), seconds * kRate, static_cast<long>(cap.size()) - start - kRate});
  // Block by block; after a block that differs, the playback is looked up
  // again within a second either way: a click late or early by a stretch
  // (the stream skipped or stalled) is one event, not the rest of the run.
  constexpr long kBlock = 1024, kProbe = 1024;
  auto matches = [&](long refAt, long capStart, long length) {
    for (long j = 0; j < length; ++j)
      if (!Same(ref[static_cast<size_t>(refAt + j)], cap[static_cast<size_t>(capStart + refAt + j)])) return false;
    return true;
  };
  long events = 0, differing = 0, checked = 0;
  for (long i = from; i + kBlock <= to;) {
    if (matches(i, start, kBlock)) {
      checked += kBlock;
      i += kBlock;
      continue;
    }
    ++events;
    // The nearest place where the next two seconds match again (two bars
    // at least, so that a beat or a bar earlier does not pass for it).
    const long verify = std::min<long>(2 * kRate, to - i - kBlock);
    long found = LONG_MIN, at = i;
    for (; at + verify <= to && found == LONG_MIN; at += kBlock) {
      for (long d = 0; d <= kRate / 2 && found == LONG_MIN; ++d)
        for (long shift : {d, -d})
          if (found == LONG_MIN && start + shift + at >= 0 && start + shift + at + verify <= static_cast<long>(cap.size()) &&
              matches(at, start + shift, kProbe) && matches(at, start + shift, verify))
            found = shift;
    }
    if (found == LONG_MIN) {
      std::printf("  %.3f s: differs to the end\n", double(i) / kRate);
      differing += to - i;
      break;
    }
    at -= kBlock;
    differing += at - i;
    if (found == 0)
      std::printf("  %.3f s: %.1f ms differ, then the clicks are where they were\n", double(i) / kRate, 1000.0 * double(at - i) / kRate);
    else
      std::printf("  %.3f s: the playback moves by %+ld samples (%+.1f ms)\n", double(i) / kRate, found, 1000.0 * double(found) / kRate);
    start += found;
    i = at;
  }
  std::printf("checked %.3f s to %.3f s of playback (%.1f s): %ld events, %.1f ms in differing blocks\n", double(from) / kRate,
              double(to) / kRate, double(checked) / kRate, events, 1000.0 * double(differing) / kRate);
  return events == 0 && to - from >= (seconds - 3) * kRate ? 0 : 1;
}
