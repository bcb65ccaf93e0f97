#pragma once
// The WAV files the program writes: a 44-byte header (mono, 16-bit PCM,
// 44,100 Hz unless asked for another rate), the samples, and for a loopable bar a 32-byte "acid" loop
// chunk after them, which loop-aware recording programs read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// The RIFF size field covers the loop chunk when there is one.
std::vector<uint8_t> WavHeader44(uint32_t dataBytes, bool withLoopChunk = false, uint32_t rate = 44100);

// The loop chunk for a bar of `beats` beats lasting `loopSamples` samples. Its
// tempo is the one at which the beats fill the loop exactly.
std::vector<uint8_t> AcidLoopChunk(uint32_t beats, uint64_t loopSamples, uint32_t rate = 44100);

// The largest sample data a WAV file holds with the loop chunk: the 32-bit
// RIFF size field must not wrap.
inline constexpr uint64_t kMaxWavDataBytes = 4294967295ull - 68;

// Why an export longer than that is refused, said the same in the window and
// on the command line: about 13 h 31 min of 44,100 Hz mono.
std::string WavTooLongMessage();

// Little-endian sample bytes.
void AppendSamples(std::vector<uint8_t>& out, const int16_t* samples, size_t count);

}  // namespace corvane
