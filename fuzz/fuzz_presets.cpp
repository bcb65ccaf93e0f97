// Feeds arbitrary bytes to the presets file reader. Whatever it reads must
// write and read back to the same presets (values with characters XML cannot
// hold lose just those characters, so the second round trip must be exact).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "presets/preset_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  std::vector<Preset> read;
  std::string error;
  if (!ParsePresetFile(std::string_view(reinterpret_cast<const char*>(data), size), &read, &error)) return 0;
  std::vector<Preset> again, third;
  if (!ParsePresetFile(PresetFileText(read), &again, &error)) std::abort();
  if (!ParsePresetFile(PresetFileText(again), &third, &error) || third != again) std::abort();
  return 0;
}
