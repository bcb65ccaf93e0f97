// Two real programs on one set of user files, as two metronome windows
// sharing a home (or a window beside a hand edit): neither erases what the
// other saved.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "presets/preset_file.h"
#include "base/atomic_file.h"
#include "settings/settings_store.h"
#include "test_support.h"
#include "auxiliary/rtf.h"

namespace corvane {
namespace {

// A sharing_helper process, talked to one command at a time.
class Peer {
 public:
  Peer() {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      ::close(in[1]);
      ::close(out[0]);
      ::execl(SHARING_HELPER, SHARING_HELPER, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    to_ = ::fdopen(in[1], "w");
    from_ = ::fdopen(out[0], "r");
  }
  ~Peer() {
    if (to_) {
      std::fputs("quit\n", to_);
      std::fclose(to_);
    }
    if (from_) std::fclose(from_);
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
  }
  // The helper's answer to one command.
  std::string Do(const std::string& command) {
    std::fputs((command + "\n").c_str(), to_);
    std::fflush(to_);
    char line[4096];
    if (!std::fgets(line, sizeof line, from_)) return "<no answer>";
    std::string answer(line);
    if (!answer.empty() && answer.back() == '\n') answer.pop_back();
    return answer;
  }

 private:
  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
};

class Sharing : public testing::EngineTest {};

TEST_F(Sharing, TheLastWindowToCloseKeepsTheOthersSettings) {
  const std::string file = (dir / "Metronome.reg").string();
  Peer first, second;
  ASSERT_EQ(first.Do("settings " + file), "ok");
  ASSERT_EQ(second.Do("settings " + file), "ok");
  ASSERT_EQ(first.Do("tempo 96"), "ok");
  ASSERT_EQ(first.Do("meter XxX_x"), "ok");
  ASSERT_EQ(first.Do("shutdown"), "ok");
  ASSERT_EQ(second.Do("shutdown"), "ok");  // changed nothing: writes nothing over the first's
  SettingsStore after(file);
  EXPECT_EQ(after.ReadFloatDef("BPM", 0), 96);
  EXPECT_EQ(after.ReadStrDef("Meter", ""), "XxX_x");
  // A change of the second's own goes in beside the first's.
  ASSERT_EQ(second.Do("tempo 132"), "ok");
  ASSERT_EQ(second.Do("shutdown"), "ok");
  SettingsStore later(file);
  EXPECT_EQ(later.ReadFloatDef("BPM", 0), 132);
  EXPECT_EQ(later.ReadStrDef("Meter", ""), "XxX_x");
}

TEST_F(Sharing, PresetsFromTwoWindowsAndAHandEditAllStay) {
  const std::string file = (dir / "zkpresets.xml").string();
  Peer a, b;
  ASSERT_EQ(a.Do("presets " + file), "ok");
  ASSERT_EQ(b.Do("presets " + file), "ok");
  ASSERT_EQ(b.Do("preset-add Ballad 60"), "ok");
  ASSERT_EQ(a.Do("preset-add Rock 140"), "ok");
  std::vector<Preset> presets = LoadPresetFile(file).presets;
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_EQ(presets[0].name, "Ballad");
  EXPECT_EQ(presets[1].name, "Rock");
  // By hand, in an editor: kept when a window deletes one of its own.
  presets.push_back({"Waltz", "90", "Xxx", "", "1"});
  ASSERT_TRUE(SavePresetFile(file, presets, nullptr));
  ASSERT_EQ(a.Do("preset-delete Rock"), "ok");
  presets = LoadPresetFile(file).presets;
  ASSERT_EQ(presets.size(), 2u);
  EXPECT_EQ(presets[0].name, "Ballad");
  EXPECT_EQ(presets[1].name, "Waltz");
}

TEST_F(Sharing, TwoDiariesThatBothChangedKeepBoth) {
  const std::string file = (dir / "ZKUserLog.rtf").string();
  Peer a, b;
  ASSERT_EQ(a.Do("diary " + file), "ok");
  ASSERT_EQ(b.Do("diary " + file), "ok");
  ASSERT_EQ(b.Do("diary-save scales in B"), "ok");
  const std::string answer = a.Do("diary-save arpeggios in A");
  ASSERT_EQ(answer.rfind("beside ", 0), 0u) << answer;
  std::string theirs, ours;
  ASSERT_TRUE(ReadWholeFile(file, theirs));
  ASSERT_TRUE(ReadWholeFile(answer.substr(7), ours));
  EXPECT_EQ(ReadRtf(theirs)->paragraphs.at(0).runs.at(0).text, "scales in B");
  EXPECT_EQ(ReadRtf(ours)->paragraphs.at(0).runs.at(0).text, "arpeggios in A");
}

}  // namespace
}  // namespace corvane
