// Feeds arbitrary bytes to the settings-file parser. What it reads must
// write and read back to the same text, and every typed read must answer.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  SettingsStore read{std::filesystem::path()};
  if (!SettingsStore::Parse(std::string_view(reinterpret_cast<const char*>(data), size), read)) return 0;
  for (const char* name : {"BPM", "Meter", "MasterVol", "Sound1", ""}) {
    (void)read.ReadIntDef(name, 1);
    (void)read.ReadBoolDef(name, true);
    (void)read.ReadFloatDef(name, 1.5);
    (void)read.ReadStrDef(name, "x");
  }
  const std::string once = read.Serialize();
  SettingsStore again{std::filesystem::path()};
  if (!SettingsStore::Parse(once, again) || again.Serialize() != once) std::abort();
  return 0;
}
