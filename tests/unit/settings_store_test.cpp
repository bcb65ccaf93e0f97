#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <sys/stat.h>

#include <fstream>

#include "base/atomic_file.h"
#include "settings/settings_store.h"
#include "test_support.h"

namespace corvane {
namespace {

using testing::EngineTest;

class Settings : public EngineTest {
 protected:
  std::filesystem::path File() const { return SettingsStore::DefaultPath(); }
  void WriteText(const std::string& text) {
    std::filesystem::create_directories(File().parent_path());
    std::ofstream(File()) << text;
  }
  std::string ReadText() {
    std::string text;
    ReadWholeFile(File(), text);
    return text;
  }
};

TEST_F(Settings, PathFollowsXdgConfigHome) {
  EXPECT_EQ(File(), dir / "config" / "Corvane Software" / "Metronome.reg");
}

TEST_F(Settings, ValuesKeepTheirTypes) {
  {
    SettingsStore store(File());
    store.WriteInt("MasterVol", -1000);
    store.WriteBool("Flag", true);
    store.WriteFloat("BPM", 99.5);
    store.WriteStr("Path", "C:\\sounds\\\"quoted\".wav");
    store.WriteStr("Lines", "one\ntwo \xC3\xA9");
  }
  SettingsStore store(File());
  EXPECT_EQ(store.ReadIntDef("MasterVol", 0), -1000);
  EXPECT_EQ(store.ReadIntDef("mastervol", 0), -1000);  // names ignore case
  EXPECT_TRUE(store.ReadBoolDef("Flag", false));
  EXPECT_EQ(store.ReadFloatDef("BPM", 0), 99.5);
  EXPECT_EQ(store.ReadStrDef("Path", ""), "C:\\sounds\\\"quoted\".wav");
  EXPECT_EQ(store.ReadStrDef("Lines", ""), "one\ntwo \xC3\xA9");
  // Another type than asked for gives the default, silently.
  EXPECT_EQ(store.ReadIntDef("Path", 7), 7);
  EXPECT_EQ(store.ReadStrDef("MasterVol", "d"), "d");
  EXPECT_EQ(store.ReadFloatDef("MasterVol", 120), 120);
  EXPECT_EQ(store.ReadIntDef("Missing", 3), 3);
  EXPECT_TRUE(diagnostics.empty());

  const std::string text = ReadText();
  EXPECT_NE(text.find("\"MasterVol\"=dword:fffffc18\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"BPM\"=hex:00,00,00,00,00,e0,58,40\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"Path\"=\"C:\\\\sounds\\\\\\\"quoted\\\".wav\"\n"), std::string::npos) << text;
}

TEST_F(Settings, ReadsRegistryExportText) {
  WriteText(
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Corvane Software\\Metronome]\r\n"
      "\"BeatDivisor\"=dword:00000002\r\n"
      "\"On\"=dword:00000002\r\n"
      "\"BPM\"=hex:00,00,00,00,00,00,\\\r\n  5e,40\r\n"
      "\"Expand\"=hex(2):25,00,00,00\r\n"
      "; a comment\r\n"
      "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
      "\"BeatDivisor\"=dword:00000009\r\n");
  SettingsStore store(File());
  EXPECT_EQ(store.ReadIntDef("BeatDivisor", 1), 2);
  EXPECT_TRUE(store.ReadBoolDef("On", false));
  EXPECT_EQ(store.ReadFloatDef("BPM", 0), 120);
  EXPECT_EQ(store.ReadStrDef("Expand", "def"), "def");
  EXPECT_TRUE(diagnostics.empty());
}

TEST_F(Settings, BinaryOfAnotherLengthGivesTheDefaultWithOneLine) {
  WriteText(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Corvane Software\\Metronome]\n"
      "\"BPM\"=hex:00,00,5e,40\n");
  SettingsStore store(File());
  EXPECT_EQ(store.ReadFloatDef("BPM", 120), 120);
  EXPECT_EQ(diagnostics.size(), 1u);
}

// The texts of the copies unreadable settings files left beside it, sorted.
std::vector<std::string> BadCopies(const std::filesystem::path& file) {
  std::vector<std::string> texts;
  std::vector<std::filesystem::path> names;
  for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
    if (e.path().filename().string().rfind(file.filename().string() + ".", 0) == 0 && e.path().extension() == ".bad")
      names.push_back(e.path());
  for (const auto& name : names) {
    std::string text;
    ReadWholeFile(name, text);
    texts.push_back(text);
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST_F(Settings, UnreadableFileIsKeptAsideAndDefaultsAreUsed) {
  // Each broken file is kept, dated: a later one never overwrites an earlier.
  std::vector<std::string> kept;
  for (const char* text : {"garbage\n", "Windows Registry Editor Version 5.00\n[x]\n\"A\"=dword:zz\n",
                           "Windows Registry Editor Version 5.00\n\"A\"=nonsense\n"}) {
    diagnostics.clear();
    WriteText(text);
    SettingsStore store(File());
    EXPECT_EQ(store.ReadIntDef("A", 5), 5);
    EXPECT_FALSE(std::filesystem::exists(File()));
    kept.push_back(text);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(BadCopies(File()), kept);
    EXPECT_NE(store.LoadProblem().find("is not a settings file; it was kept as"), std::string::npos);
    EXPECT_EQ(diagnostics.size(), 1u);
  }
}

TEST_F(Settings, WhatIsNoFileIsLeftAloneAndSaid) {
  // A folder or a pipe under the settings file's name: the defaults, a
  // clear reason, and nothing moved, read for ever or replaced.
  std::filesystem::create_directories(File().parent_path());
  for (const auto& [make, reason] : {std::pair<std::function<void()>, const char*>{
                                         [&] { std::filesystem::create_directory(File()); }, "is a folder, not a file"},
                                     {[&] { ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0); }, "is a pipe, not a file"}}) {
    make();
    SettingsStore store(File());
    EXPECT_EQ(store.ReadIntDef("A", 5), 5);
    EXPECT_NE(store.LoadProblem().find(reason), std::string::npos) << store.LoadProblem();
    store.WriteInt("A", 1);  // cannot be saved, and says so
    EXPECT_FALSE(std::filesystem::is_regular_file(File()));
    EXPECT_TRUE(BadCopies(File()).empty());
    std::filesystem::remove(File());
  }
}

TEST_F(Settings, AWindowsRegistryExportInUtf16Reads) {
  const std::u16string text =
      u"\uFEFFWindows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Corvane Software\\Metronome]\r\n"
      u"\"Meter\"=\"X_x\u00e9\"\r\n\"BeatDivisor\"=dword:00000002\r\n";
  for (bool big : {false, true}) {
    std::string bytes;
    for (char16_t c : text) {
      const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
      bytes += big ? std::string{hi, lo} : std::string{lo, hi};
    }
    WriteText(bytes);
    SettingsStore store(File());
    EXPECT_EQ(store.ReadStrDef("Meter", ""), "X_x\xc3\xa9") << big;
    EXPECT_EQ(store.ReadIntDef("BeatDivisor", 1), 2) << big;
    EXPECT_TRUE(store.LoadProblem().empty());
  }
}

TEST_F(Settings, WritesReplaceTheFileWhole) {
  SettingsStore store(File());
  {
    SettingsStore::Batch batch(store);
    store.WriteInt("A", 1);
    EXPECT_FALSE(std::filesystem::exists(File()));  // saved once, at the batch's end
    store.WriteInt("B", 2);
  }
  EXPECT_EQ(SettingsStore(File()).ReadIntDef("B", 0), 2);
  // Nothing but the file itself is left in the folder.
  size_t entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(File().parent_path())) ++entries;
  EXPECT_EQ(entries, 1u);
}

// A line break makes a string UTF-16 bytes (hex(1)). What the program writes
// comes back as it was; bytes that are not UTF-8, which only a hand-edited
// file holds, become U+FFFD once and then stay.
TEST_F(Settings, StringsWithLineBreaksComeBackThroughUtf16) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"two\r\nlines", "two\r\nlines"},
      {"caf\xC3\xA9 \xF0\x9F\xA5\x81\n", "caf\xC3\xA9 \xF0\x9F\xA5\x81\n"},  // two- and four-byte forms
      {"x\xED\xA0\x80\n", "x" + r + r + r + "\n"},                           // an encoded surrogate
      {"\xC0\xAF\xF8\n\xE2\x82", r + r + r + "\n" + r + r},                   // overlong, no such lead, cut short
      {std::string("cut\0here\n", 10), "cut"},                                  // read up to the NUL, as a registry does
  };
  for (const auto& [written, read] : cases) {
    SettingsStore(File()).WriteStr("S", written);
    EXPECT_EQ(SettingsStore(File()).ReadStrDef("S", ""), read) << written;
    SettingsStore(File()).WriteStr("S", read);
    EXPECT_EQ(SettingsStore(File()).ReadStrDef("S", ""), read) << written;
  }
}

// A save removes what killed saves left beside the file, and nothing else.
TEST_F(Settings, ASaveRemovesTemporariesOfWritersThatAreGone) {
  SettingsStore store(File());
  store.WriteInt("A", 1);
  const std::string base = File().string() + ".tmp";
  const std::vector<std::pair<std::string, bool>> cases = {
      {base + "999999999", false},                       // no such process
      {base + std::to_string(::getppid()), true},        // a live writer
      {base + "12ab", true},                             // not ours
      {File().string() + ".2026-01-01_00-00-00.bad", true},
  };
  for (const auto& [name, kept] : cases) std::ofstream(name) << "partial";
  store.WriteInt("A", 2);
  for (const auto& [name, kept] : cases) EXPECT_EQ(std::filesystem::exists(name), kept) << name;
}

TEST_F(Settings, AFailedSaveKeepsTheOldFileAndSaysSo) {
  SettingsStore store(File());
  store.WriteInt("A", 1);
  const std::string before = ReadText();
  // A folder where the temporary file would go makes the write fail.
  std::filesystem::create_directories(File().string() + ".tmp" + std::to_string(::getpid()));
  store.WriteInt("A", 2);
  EXPECT_EQ(ReadText(), before);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics[0].find("[HR=80CF0010]"), std::string::npos) << diagnostics[0];
}

TEST_F(Settings, AppDataPathIsCreatedUnderXdgDataHome) {
  const std::string path = AppDataPath();
  EXPECT_EQ(path, (dir / "data" / "Corvane Metronome").string() + "/");
  EXPECT_TRUE(std::filesystem::is_directory(path));
  setenv("XDG_DATA_HOME", "/proc/forbidden", 1);
  EXPECT_EQ(AppDataPath(), path);  // kept for the rest of the run
  ForgetAppDataPath();
  EXPECT_THROW(
      {
        try {
          AppDataPath();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "Error: cannot get Application Data folder path.");
          throw;
        }
      },
      std::runtime_error);
}

}  // namespace
}  // namespace corvane
