// Compares a capture of live playback with the renderer's output, sample by
// sample: every click must be where the renderer put it. Dither and
// the sound server's channel mixing change a few steps, so a sample counts
// as different only beyond 8 steps plus 2 % of the reference.
//   click_compare REFERENCE.wav CAPTURE.raw SECONDS
// The capture is raw mono 16-bit at 44,100 Hz; SECONDS is how much of the
// playback to check. Exit 0 when nothing differs; each stretch of
// differences is printed with its time.
#include <cstdint>
#include <cstdio>
#include <algorithm>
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
  const long to = std::min<long>({static_cast<long>(ref.size()), seconds * kRate, static_cast<long>(cap.size()) - start});
  long stretches = 0, differing = 0, stretchStart = -1, lastBad = -kRate;
  for (long i = from; i < to; ++i) {
    if (Same(ref[static_cast<size_t>(i)], cap[static_cast<size_t>(start + i)])) continue;
    ++differing;
    if (i - lastBad > kRate / 10) {  // a new stretch after 0.1 s of agreement
      if (stretchStart >= 0) std::printf("  differs from %.3f s to %.3f s\n", double(stretchStart) / kRate, double(lastBad) / kRate);
      stretchStart = i;
      ++stretches;
    }
    lastBad = i;
  }
  if (stretchStart >= 0) std::printf("  differs from %.3f s to %.3f s\n", double(stretchStart) / kRate, double(lastBad) / kRate);
  std::printf("checked %.3f s to %.3f s of playback (%.1f s): %ld samples differ, in %ld stretches\n", double(from) / kRate,
              double(to) / kRate, double(to - from) / kRate, differing, stretches);
  return differing == 0 && to - from >= (seconds - 3) * kRate ? 0 : 1;
}
