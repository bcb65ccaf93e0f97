#pragma once
// Click sounds in any common PCM form: converted once, when loaded, to what
// the renderer plays (mono, 16-bit, at the renderer's rate). Other forms are
// refused with their name, rather than played as noise.
#include <cstdint>
#include <string>

#include "wave/wave.h"

namespace corvane {

// Whether the wave is already in the renderer's form (nothing to convert).
bool InRenderForm(const TWave& wave, uint32_t rate);

// Rewrites a valid wave as mono 16-bit PCM at `rate`: 8, 16, 24 and 32-bit
// integers and 32 and 64-bit floats (also in the extensible layout), any
// number of channels (averaged), any rate (resampled by libsoxr). Throws
// WaveFileError, naming the form, for anything else.
void ConvertToRenderForm(TWave& wave, uint32_t rate, const std::string& fileName);

// The name of a wave's form, for messages: "32-bit float, 2 channels, 96,000 Hz".
std::string DescribeForm(const TWave& wave);

}  // namespace corvane
