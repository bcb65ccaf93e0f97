/*
 * Builds the parts of a WAV file as little-endian byte vectors: the 44-byte header, the 32-byte
 * acid loop chunk that goes after the samples, and the sample data itself.
 */
#include "export/wav_writer.h"

#include <bit>
#include <cstring>

#include "engine/engine_limits.h"

namespace corvane {

namespace {
// Appends the low `bytes` bytes of v, lowest first.
void Put(std::vector<uint8_t>& b, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutId(std::vector<uint8_t>& b, const char* id) { b.insert(b.end(), id, id + 4); }
}  // namespace

std::vector<uint8_t> WavHeader44(uint32_t dataBytes, bool withLoopChunk, uint32_t rate) {
  std::vector<uint8_t> h;
  h.reserve(44);
  PutId(h, "RIFF");
  // 36 is the header's 44 bytes less the RIFF id and size; 68 adds the loop chunk's 32.
  Put(h, dataBytes + (withLoopChunk ? 68 : 36), 4);
  PutId(h, "WAVE");
  PutId(h, "fmt ");
  Put(h, 16, 4);
  Put(h, 1, 2);      // PCM
  Put(h, 1, 2);      // mono
  Put(h, rate, 4);
  Put(h, rate * kBytesPerSample, 4);
  Put(h, 2, 2);      // block align
  Put(h, 16, 2);     // bits per sample
  PutId(h, "data");
  Put(h, dataBytes, 4);
  return h;
}

std::vector<uint8_t> AcidLoopChunk(uint32_t beats, uint64_t loopSamples, uint32_t rate) {
  std::vector<uint8_t> c;
  c.reserve(32);
  PutId(c, "acid");
  Put(c, 24, 4);
  Put(c, 0, 4);       // flags
  Put(c, 60, 2);      // root note
  Put(c, 0x8000, 2);
  Put(c, 0, 4);
  Put(c, beats, 4);
  Put(c, 4, 2);       // meter denominator
  Put(c, 4, 2);       // meter numerator
  // beats x 60 / tempo = the loop's length in seconds.
  const double seconds = static_cast<double>(loopSamples) / rate;
  // Example: 4 beats in 88,200 samples at 44,100 Hz last 2 s, so the tempo is 4 x 60 / 2 = 120; an
  // empty loop falls back to 120.
  const float tempo = seconds > 0 ? static_cast<float>(beats * 60.0 / seconds) : 120.0f;
  Put(c, std::bit_cast<uint32_t>(tempo), 4);
  return c;
}

void AppendSamples(std::vector<uint8_t>& out, const int16_t* samples, size_t count) {
  const size_t at = out.size();
  out.resize(at + 2 * count);
  for (size_t i = 0; i < count; ++i) {
    // Through uint16_t so the two's-complement bits split into bytes: -2 becomes 0xFFFE, written
    // FE FF.
    const auto u = static_cast<uint16_t>(samples[i]);
    out[at + 2 * i] = static_cast<uint8_t>(u & 0xFF);
    out[at + 2 * i + 1] = static_cast<uint8_t>(u >> 8);
  }
}

std::string WavTooLongMessage() {
  // Each division truncates, so the stated hours and minutes round down.
  const uint64_t minutes = kMaxWavDataBytes / 2 / kSampleRate / 60;
  return "This export is too long for a WAV file, which holds at most about " + std::to_string(minutes / 60) +
         " hours and " + std::to_string(minutes % 60) + " minutes of sound (4 GB). Choose fewer bars, or MP3.";
}

}  // namespace corvane
