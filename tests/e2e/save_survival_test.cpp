// SIGKILL at random moments while the settings, the presets and the diary
// are saved over and over: every file is whole (the old or the new version,
// never partial or empty), no temporary file piles up, and the next start
// reads every file.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <utility>
#include <vector>
#include <random>
#include <thread>

#include "save_versions.h"
#include "base/atomic_file.h"

extern char** environ;

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

pid_t StartHelper(const fs::path& folder, std::vector<std::string> args, int* readEnd) {
  int out[2];
  if (::pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  args.insert(args.begin(), {SAVE_LOOP_HELPER, folder.string()});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string helper = SAVE_LOOP_HELPER;
  pid_t pid = -1;
  if (posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  *readEnd = out[0];
  return pid;
}

// The version a whole file holds, or -1 when it is not exactly one.
long SettingsFileVersion(const fs::path& file) {
  std::string text;
  if (!ReadWholeFile(file, text)) return -1;
  SettingsStore read{fs::path()};
  if (!SettingsStore::Parse(text, read)) return -1;
  const long k = read.ReadIntDef("Counter", -1);
  return k >= 0 && text == SettingsVersion(k) ? k : -1;
}

long PresetFileVersion(const fs::path& file) {
  const PresetFileLoad load = LoadPresetFile(file);
  if (load.status != PresetFileLoad::Status::Read || load.presets.empty()) return -1;
  const long k = std::stol(load.presets[0].name.substr(5));
  std::string text;
  return ReadWholeFile(file, text) && text == PresetFileText(PresetsVersion(k)) ? k : -1;
}

long DiaryFileVersion(const fs::path& file) {
  std::string text;
  if (!ReadWholeFile(file, text)) return -1;
  const auto diary = ReadRtf(text);
  if (!diary || diary->paragraphs.empty() || diary->paragraphs.front().runs.empty()) return -1;
  const long k = std::stol(diary->paragraphs.front().runs[0].text.substr(4));
  return text == WriteRtf(DiaryVersion(k)) ? k : -1;
}

// Runs the helper to its end; its exit status and what it printed.
std::pair<int, std::string> RunHelper(const fs::path& folder, std::vector<std::string> args) {
  int readEnd = -1;
  const pid_t pid = StartHelper(folder, std::move(args), &readEnd);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = ::read(readEnd, buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  ::close(readEnd);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output};
}

class SaveSurvival : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_EQ(RunHelper(folder, {"once"}).first, 0);  // version 0 of every file
  }
  void TearDown() override { fs::remove_all(folder); }

  const fs::path folder = fs::temp_directory_path() / ("corvane-save-survival-" + std::to_string(::getpid()));
  const fs::path settings = folder / "Metronome.reg", presets = folder / kPresetFileName, diary = folder / "ZKUserLog.rtf";
};

// A full disk, as a file-size limit shows it: each save fails part-way,
// says why, and leaves the old file whole; the program lives on.
TEST_F(SaveSurvival, AFullDiskFailsEachSaveAndKeepsTheOldFile) {
  const auto [status, output] = RunHelper(folder, {"limit", "1000"});
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output, "settings: File too large\npresets: File too large\ndiary: File too large\n");
  EXPECT_EQ(SettingsFileVersion(settings), 0);
  EXPECT_EQ(PresetFileVersion(presets), 0);
  EXPECT_EQ(DiaryFileVersion(diary), 0);
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(SaveSurvival, EveryFileIsWholeAfter200Kills) {
  int readEnd = -1;
  int status = 0;
  long lastSettings = 0, lastPresets = 0, lastDiary = 0;
  std::mt19937 random(20261212);
  std::uniform_int_distribution<int> delayUs(0, 15000);
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t pid = StartHelper(folder, {}, &readEnd);
    ASSERT_GT(pid, 0);
    char started = 0;
    ASSERT_EQ(::read(readEnd, &started, 1), 1);  // it is saving now
    ::close(readEnd);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the helper ended by itself at kill " << kill;

    const long s = SettingsFileVersion(settings), p = PresetFileVersion(presets), d = DiaryFileVersion(diary);
    ASSERT_GE(s, lastSettings) << "kill " << kill << ": the settings file is not whole";
    ASSERT_GE(p, lastPresets) << "kill " << kill << ": the presets file is not whole";
    ASSERT_GE(d, lastDiary) << "kill " << kill << ": the diary is not whole";
    lastSettings = s, lastPresets = p, lastDiary = d;
    // At most one temporary file per file, the last killed save's: each save
    // removes those that came before it.
    std::map<std::string, int> temporaries;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (entry.path() == settings || entry.path() == presets || entry.path() == diary) continue;
      const size_t at = name.find(".tmp");
      ASSERT_NE(at, std::string::npos) << "unexpected file " << name;
      EXPECT_LE(++temporaries[name.substr(0, at)], 1) << "kill " << kill << ": temporaries pile up: " << name;
    }
  }
  // The saves went on between kills: the files moved on by many versions.
  EXPECT_GT(lastSettings, 200);
  std::printf("versions reached: settings %ld, presets %ld, diary %ld\n", lastSettings, lastPresets, lastDiary);
}

}  // namespace
}  // namespace corvane::testing
