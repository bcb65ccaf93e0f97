// Feeds arbitrary bytes to the settings-file parser. Every typed read must
// answer, and what it reads must write and read back to the same text. The
// first writing may change what only a hand-edited file holds (a string cut
// at a NUL, bytes that are not UTF-8 in a string with a line break); after
// it nothing changes. The practice settings read from it, and the command
// line's practice forms read from the same bytes, stay within their limits.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/engine_limits.h"
#include "engine/engine_settings.h"
#include "engine/practice.h"
#include "base/diagnostics.h"
#include "settings/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  static const bool quiet = (SetDiagnosticSink([](std::string_view) {}), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto ramp = ParseRamp(text)) {
    if (!(ramp->start >= kMinTempo && ramp->start <= kMaxTempo && ramp->target >= kMinTempo &&
          ramp->target <= kMaxTempo && ramp->step > 0 && ramp->every >= 1))
      std::abort();
    (void)TrainerTempo(*ramp, static_cast<uint32_t>(size) * 977u);
  }
  if (const auto gap = ParseGap(text); gap && (gap->first < 1 || gap->second < 1)) std::abort();
  SettingsStore read{std::filesystem::path()};
  if (!SettingsStore::Parse(std::string_view(reinterpret_cast<const char*>(data), size), read)) return 0;
  for (const char* name : {"BPM", "Meter", "MasterVol", "Sound1", ""}) {
    (void)read.ReadIntDef(name, 1);
    (void)read.ReadBoolDef(name, true);
    (void)read.ReadFloatDef(name, 1.5);
    (void)read.ReadStrDef(name, "x");
  }
  const PracticeSettings practice = LoadPracticeSettings(read);
  PracticeSettings held = practice;
  held.Clamp();
  if (!(held == practice)) std::abort();
  SettingsStore again{std::filesystem::path()}, third{std::filesystem::path()};
  if (!SettingsStore::Parse(read.Serialize(), again)) std::abort();
  const std::string twice = again.Serialize();
  if (!SettingsStore::Parse(twice, third) || third.Serialize() != twice) std::abort();
  return 0;
}
