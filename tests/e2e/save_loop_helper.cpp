// Saves the settings, the presets and the diary in a tight loop, each save
// with new content, until it is killed. It goes on from the version the
// settings file holds, and writes one byte to standard output once its first
// save has begun.
//   save_loop_helper FOLDER          loop until killed
//   save_loop_helper FOLDER once     one round
//   save_loop_helper FOLDER limit N  one round of large versions under a
//                                    file-size limit of N bytes; exits 0 when
//                                    every save failed and said why
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "save_versions.h"
#include "base/atomic_file.h"

using namespace corvane;

int SaveUnderLimit(const std::filesystem::path& folder, long bytes) {
  TreatFileSizeLimitAsError();
  const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
  const long k = 975;  // larger than the limit in every file
  SettingsStore settings(folder / "Metronome.reg");
  std::string settingsError;
  settings.SetSaveFailureHandler([&](const std::string& why) { settingsError = why; });
  testing::WriteSettingsVersion(settings, k);
  std::string presetsError, diaryError;
  const bool presetsSaved = SavePresetFile(folder / kPresetFileName, testing::PresetsVersion(k), &presetsError);
  const bool diarySaved = WriteFileAtomically(folder / "ZKUserLog.rtf", WriteRtf(testing::DiaryVersion(k)), &diaryError);
  std::printf("settings: %s\npresets: %s\ndiary: %s\n", settingsError.c_str(), presetsError.c_str(), diaryError.c_str());
  return !settingsError.empty() && !presetsSaved && !presetsError.empty() && !diarySaved && !diaryError.empty() ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::filesystem::path folder = argv[1];
  if (argc > 3 && std::string(argv[2]) == "limit") return SaveUnderLimit(folder, std::stol(argv[3]));
  SettingsStore settings(folder / "Metronome.reg");
  long k = settings.ReadIntDef("Counter", -1) + 1;
  bool announced = false;
  for (;; ++k) {
    if (!announced) {
      [[maybe_unused]] ssize_t n = ::write(1, "s", 1);
      announced = true;
    }
    testing::WriteSettingsVersion(settings, k);
    std::string error;
    if (!SavePresetFile(folder / kPresetFileName, testing::PresetsVersion(k), &error) ||
        !WriteFileAtomically(folder / "ZKUserLog.rtf", WriteRtf(testing::DiaryVersion(k)), &error)) {
      std::fprintf(stderr, "save failed: %s\n", error.c_str());
      return 1;
    }
    if (argc > 2) return 0;  // once
  }
}
