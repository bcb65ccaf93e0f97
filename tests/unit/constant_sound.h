#pragma once
// A sound of `count` equal samples: its onset and length are plain to see in a rendering.
#include <memory>
#include <vector>

#include "engine/sound_bank.h"

namespace corvane::testing {

inline SoundSnapshot Constant(int16_t value, size_t count) {
  return std::make_shared<const SoundSamples>(SoundSamples{std::vector<int16_t>(count, value)});
}

}  // namespace corvane::testing
