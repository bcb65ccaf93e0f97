// Feeds arbitrary bytes to the settings-file parser. Every typed read must
// answer, and what it reads must write and read back to the same text. The
// first writing may change what only a hand-edited file holds (a string cut
// at a NUL, bytes that are not UTF-8 in a string with a line break); after
// it nothing changes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/diagnostics.h"
#include "settings/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  static const bool quiet = (SetDiagnosticSink([](std::string_view) {}), true);
  (void)quiet;
  SettingsStore read{std::filesystem::path()};
  if (!SettingsStore::Parse(std::string_view(reinterpret_cast<const char*>(data), size), read)) return 0;
  for (const char* name : {"BPM", "Meter", "MasterVol", "Sound1", ""}) {
    (void)read.ReadIntDef(name, 1);
    (void)read.ReadBoolDef(name, true);
    (void)read.ReadFloatDef(name, 1.5);
    (void)read.ReadStrDef(name, "x");
  }
  SettingsStore again{std::filesystem::path()}, third{std::filesystem::path()};
  if (!SettingsStore::Parse(read.Serialize(), again)) std::abort();
  const std::string twice = again.Serialize();
  if (!SettingsStore::Parse(twice, third) || third.Serialize() != twice) std::abort();
  return 0;
}
