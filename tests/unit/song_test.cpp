// Songs: the tempo maps other click programs read, a section's tempo along
// a ramp, and the songs file (round trip, a broken file, two programs
// changing it at once).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "songs/song_file.h"
#include "songs/song_store.h"
#include "songs/tempo_map.h"
#include "test_support.h"

namespace corvane {
namespace {

SongSection Section(std::string label, int bars, double bpm, double endBpm, std::string meter, int divisor,
                    double volume = 1) {
  SongSection s;
  s.label = std::move(label);
  s.bars = bars;
  s.bpm = bpm;
  s.endBpm = endBpm;
  s.meter = std::move(meter);
  s.divisor = divisor;
  s.volume = volume;
  return s;
}

// The example of the format's own manual, and the meters it allows: the
// tempo counts quarter notes, so an eighth-note meter has two cells to our
// beat and a half-note meter half the tempo.
TEST(TempoMap, ReadsEveryKindOfLine) {
  const TempoMapRead r = ReadTempoMap(
      "intro:    8 120           # 8 bars at 120 (4/4)\n"
      "verse1:   12 120 X.x.\n"
      "          4 120-140 X.x.  # a gradual change\n"
      "\n"
      "# a comment alone\n"
      "bridge:   8 3/4 140 0.5\r\n"
      "outro :   2 140-80\n"
      "          4 6/8 90 X..x..\n"
      "          2 2/2 120\n"
      "          1 5/16 100.5 Xx.xx 0\n",
      "Manual");
  ASSERT_TRUE(r.ok) << r.line << ": " << r.error;
  EXPECT_EQ(r.song.name, "Manual");
  const std::vector<SongSection> expected = {
      Section("intro", 8, 120, 120, "Xxxx", 1),      Section("verse1", 12, 120, 120, "X_x_", 1),
      Section("", 4, 120, 140, "X_x_", 1),           Section("bridge", 8, 140, 140, "Xxx", 1, 0.5),
      Section("outro", 2, 140, 80, "Xxxx", 1),       Section("", 4, 90, 90, "X__x__", 2),
      Section("", 2, 60, 60, "Xx", 1),               Section("", 1, 100.5, 100.5, "Xx_xx", 4, 0),
  };
  EXPECT_EQ(r.song.sections, expected);
}

TEST(TempoMap, SaysWhichLineItCannotRead) {
  const struct {
    const char* text;
    int line;
    const char* says;
  } cases[] = {
      {"intro:\n", 1, "number of bars"},
      {"8 120\n0 120\n", 2, "number of bars"},
      {"8 3/5 120", 1, "meter \"3/5\""},
      {"8 4/4", 1, "tempo is missing"},
      {"8 120,130,140,150", 1, "tempo for each beat"},
      {"8 fast", 1, "tempo \"fast\""},
      {"8 120-", 1, "tempo \"120-\""},
      {"8 1200", 1, "between 1 and 999"},
      {"8 3/4 120 Xxxx", 1, "pattern \"Xxxx\" does not have 3 beats"},
      {"8 120 X... 2", 1, "volume \"2\""},
      {"8 120 X... 0.5 loud", 1, "\"loud\" is more than a line holds"},
      {"# nothing\n\n", 2, "no sections"},
      {"", 1, "no sections"},
  };
  for (const auto& c : cases) {
    const TempoMapRead r = ReadTempoMap(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << c.text << " -> " << r.error;
  }
}

// A ramp plays its start tempo on its first bar or beat and its end tempo
// on its last, in equal steps between.
TEST(Song, RampsStepEachBarOrEachBeat) {
  SongSection s = Section("", 4, 100, 130, "Xxx", 1);
  s.ramp = SongSection::Ramp::PerBar;
  EXPECT_DOUBLE_EQ(s.TempoAt(0, 2), 100);
  EXPECT_DOUBLE_EQ(s.TempoAt(1, 0), 110);
  EXPECT_DOUBLE_EQ(s.TempoAt(3, 1), 130);
  s.ramp = SongSection::Ramp::PerBeat;  // 12 beats, 11 steps
  EXPECT_DOUBLE_EQ(s.TempoAt(0, 0), 100);
  EXPECT_DOUBLE_EQ(s.TempoAt(0, 1), 102.73);  // 100 + 30 / 11, to a hundredth
  EXPECT_DOUBLE_EQ(s.TempoAt(3, 2), 130);
  s.bars = 1;
  s.ramp = SongSection::Ramp::PerBar;  // one bar: at the end tempo
  EXPECT_DOUBLE_EQ(s.TempoAt(0, 0), 130);
  EXPECT_DOUBLE_EQ(Section("", 2, 90, 90, "XxXxx", 2).TempoAt(1, 2), 90);
  EXPECT_EQ(Section("", 2, 90, 90, "XxXxx", 2).BeatsPerBar(), 3);
}

class SongFile : public testing::EngineTest {
 protected:
  std::filesystem::path File() const { return dir / "data" / kSongFileName; }
};

TEST_F(SongFile, RoundTripsAndSetsABrokenFileAside) {
  SongBook book;
  Song a;
  a.name = "Ballad <slow> & \"sad\"";
  a.countInBars = 1;
  a.sections = {Section("Intro", 4, 72.5, 72.5, "Xxx", 1), Section("Rit.", 2, 72.5, 60, "X_x_xx", 2, 0.25)};
  a.sections[1].ramp = SongSection::Ramp::PerBar;
  a.sections[1].subbeats = "s-s";
  Song b;
  b.name = "Fast";
  b.sections = {Section("", 99, 208, 208, "X", 1)};
  book.songs = {a, b};
  book.setLists = {{"Friday", {"Fast", "Ballad <slow> & \"sad\"", "Fast"}}};
  std::string error;
  ASSERT_TRUE(SaveSongFile(File(), book, &error)) << error;
  SongFileLoad load = LoadSongFile(File());
  ASSERT_EQ(load.status, SongFileLoad::Status::Read) << load.error;
  EXPECT_EQ(load.book, book);

  // Not XML, or a section that cannot be played: unreadable, kept aside.
  for (const char* text : {"<songs><song>", "<songs><song><name>x</name><section><bars>many</bars></section></song></songs>",
                           "<songs><song><section><tempo>0</tempo></section></song></songs>"}) {
    std::filesystem::create_directories(File().parent_path());
    { std::ofstream(File()) << text; }
    load = LoadSongFile(File());
    EXPECT_EQ(load.status, SongFileLoad::Status::Unreadable) << text;
    EXPECT_FALSE(load.error.empty()) << text;
    EXPECT_TRUE(load.book.songs.empty());
    ASSERT_FALSE(load.keptAs.empty()) << text;
    EXPECT_TRUE(std::filesystem::exists(load.keptAs));
    EXPECT_FALSE(std::filesystem::exists(File()));
  }
}

// Two programs putting songs into the file at the same moment: every song
// of both is there at the end, and a song put again replaces its namesake.
TEST_F(SongFile, TwoProgramsChangingItAtOnceLoseNothing) {
  const auto put = [this](const std::string& prefix) {
    SongStore store(File());
    for (int i = 0; i < 40; ++i) {
      Song s;
      s.name = prefix + std::to_string(i);
      s.sections = {Section("", 1 + i, 120, 120, "Xxxx", 1)};
      SongBook now;
      std::string error;
      if (!store.PutSong(s, &now, &error)) return false;
    }
    return true;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(put("child ") ? 0 : 1);
  EXPECT_TRUE(put("parent "));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  SongStore store(File());
  const SongFileLoad load = store.Load();
  ASSERT_EQ(load.status, SongFileLoad::Status::Read);
  EXPECT_EQ(load.book.songs.size(), 80u);

  Song again;
  again.name = "child 7";
  again.sections = {Section("Again", 3, 90, 90, "Xx", 1)};
  SongBook now;
  std::string error;
  ASSERT_TRUE(store.PutSong(again, &now, &error));
  EXPECT_EQ(now.songs.size(), 80u);
  ASSERT_TRUE(store.RemoveSong("parent 3", &now, &error));
  EXPECT_EQ(store.Load().book, now);
  EXPECT_EQ(now.songs.size(), 79u);
}

}  // namespace
}  // namespace corvane
