// Runs the command-line tool as a user would and checks what it writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <set>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/meter.h"
#include "engine/renderer.h"
#include "platform/handover_trace.h"
#include "platform/sdl_audio.h"
#include "engine/sound_bank.h"
#include "base/atomic_file.h"
#include "corvane_version.h"
#include "test_support.h"

namespace corvane {
namespace {

using testing::EngineTest;

// Holds what one run of the tool gave back.
struct Result {
  int exitCode;
  std::string output;  // standard output and error together
};

// shell: commands the shell runs first, such as a limit.
Result RunCli(const std::string& args, const std::string& shell = "") {
  // Quotes the tool's path, appends args as the shell parses them, and merges standard error into
  // the pipe. `shell` runs first in the same shell, so a ulimit or a background reader set up
  // there applies to the tool.
  std::string command = shell + std::string("\"") + CORVANE_CLI + "\" " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  int status = pclose(pipe);
  // pclose returns a wait status: a normal exit gives its code, and death by a signal gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Expects the 44-byte header the tool writes, with the 16-bit samples right after it, copied in
// the host's byte order. The optional header copy lets a test check its fields.
std::vector<int16_t> ReadWav(const std::filesystem::path& path, std::string* header = nullptr) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes));
  if (header) *header = bytes.substr(0, 44);
  std::vector<int16_t> s((bytes.size() - 44) / 2);
  std::memcpy(s.data(), bytes.data() + 44, s.size() * 2);
  return s;
}

// Lines "SAMPLE CODE" as render --notifications writes them.
std::vector<std::pair<uint64_t, uint32_t>> ReadNotifications(const std::filesystem::path& path) {
  // Reads pairs until the first one that does not parse; a missing file gives no events.
  std::ifstream lines(path);
  std::vector<std::pair<uint64_t, uint32_t>> events;
  uint64_t at;
  uint32_t code;
  while (lines >> at >> code) events.emplace_back(at, code);
  return events;
}

// Uses EngineTest's temporary `dir`. Out quotes a path in it so the shell keeps it as one
// argument.
class Cli : public EngineTest {
 protected:
  std::string Out(const char* name) const { return "\"" + (dir / name).string() + "\""; }
};

TEST_F(Cli, RendersTheShippedSoundsOnTheBeat) {
  // Everything is default except the seed, so the defaults are 44,100 Hz, 120 BPM and a bar of
  // four beats with the first accented.
  auto r = RunCli("render -o " + Out("a.wav") + " --seconds 3 --seed 7 --notifications " + Out("a.txt"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::string header;
  auto samples = ReadWav(dir / "a.wav", &header);
  // 3 s at 44,100 samples a second.
  ASSERT_EQ(samples.size(), 3u * 44100);
  EXPECT_EQ(header.substr(0, 4), "RIFF");
  EXPECT_EQ(header.substr(36, 4), "data");
  const auto events = ReadNotifications(dir / "a.txt");
  ASSERT_EQ(events.size(), 6u);
  for (size_t i = 0; i < events.size(); ++i) {
    // At 120 BPM a beat is 44,100 x 60 / 120 = 22,050 samples, so 3 s hold 6 beats.
    EXPECT_EQ(events[i].first, i * 22050);
    // A notification code holds the 1-based cell in its low 16 bits and the cell's letter from bit
    // 16 up; beat 4 is cell 1 again and accented.
    EXPECT_EQ(events[i].second, (i % 4 + 1) + 65536u * (i % 4 == 0 ? 'X' : 'x'));
    EXPECT_GT(std::abs(samples[events[i].first]), 8000) << "a click starts at " << events[i].first;
  }
  // The first click has died away before the second one starts.
  EXPECT_EQ(samples[22049], 0);
}

TEST_F(Cli, SameSeedSameSamplesWhateverTheBlockSize) {
  // 131.3 BPM is no whole number of samples a cell (2,646,000 / 131.3 ≈ 20,152.3), so the seed's
  // dither decides cell lengths in both renders.
  const std::string common = " --seconds 4 --tempo 131.3 --meter XxXxx --subbeats s_s --seed 42";
  ASSERT_EQ(RunCli("render -o " + Out("a.wav") + common).exitCode, 0);
  // The same seed rendered in 333-sample blocks must give the same samples as the default block
  // size.
  ASSERT_EQ(RunCli("render -o " + Out("b.wav") + common + " --block 333").exitCode, 0);
  EXPECT_EQ(ReadWav(dir / "a.wav"), ReadWav(dir / "b.wav"));
}

TEST_F(Cli, FadeoutEndsTheRenderingWithItsBlock) {
  // At 600 BPM a cell is 2,646,000 / 600 = 4,410 samples, so 4,410-sample blocks start on cell
  // boundaries.
  auto r = RunCli("render -o " + Out("f.wav") + " --seconds 60 --tempo 600 --fadeout --block 4410 --seed 1");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // Cell 18 begins at 17 x 4410 samples; its block is the last one.
  EXPECT_EQ(ReadWav(dir / "f.wav").size(), 18u * 4410);
}

TEST_F(Cli, ErrorsSayWhatIsWrongAndExitWith2) {
  // A file with a .wav name whose bytes are plain text, for the --sound2 case.
  WriteFile("text.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
  const std::string cases[] = {
      "",
      "dance",
      "render --seconds 1",
      "render -o " + Out("x.wav") + " --tempo fast",
      "render -o " + Out("x.wav") + " --tempo 0",
      "render -o " + Out("x.wav") + " --gains 1,2,3",
      "render -o " + Out("x.wav") + " --divisor 0",
      "render -o " + Out("x.wav") + " --sound1 " + Out("missing.wav"),
      "render -o " + Out("x.wav") + " --sound2 " + Out("text.wav"),
      "render -o " + Out("x.wav") + " --frobnicate",
      "render -o " + Out("x.wav") + " --seconds",
      "render -o /proc/forbidden/x.wav --seconds 1",
      "layout 3+",
      "layout 3a",
      "formula",
  };
  for (const std::string& args : cases) {
    auto r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
    // Every error, including the overview printed for the empty command, names the tool.
    EXPECT_NE(r.output.find("corvane-cli"), std::string::npos) << args;
    // One line says what is wrong (without a command, the overview instead).
    if (!args.empty()) {
      EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << args << "\n" << r.output;
    }
  }
  // No case, not even one refused after its options were read, leaves an output file behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "x.wav"));
}

// Every command has its help and the version; every option its help names
// is one the command knows.
TEST_F(Cli, HelpAndVersionForTheToolAndEachCommand) {
  for (const char* first : {"--help", "-h"}) {
    const auto r = RunCli(first);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find("usage: corvane-cli COMMAND"), std::string::npos) << r.output;
  }
  // --version works before any command and after each one, and nothing else is printed.
  for (const std::string command : {"", "render ", "play ", "devices ", "formula ", "layout ", "export "}) {
    const auto r = RunCli(command + "--version");
    EXPECT_EQ(r.exitCode, 0) << command;
    EXPECT_EQ(r.output, std::string("corvane-cli ") + kVersion + "\n") << command;
  }
  for (const std::string command : {"render", "export", "formula", "layout", "devices", "play"}) {
    const auto r = RunCli(command + " --help");
    EXPECT_EQ(r.exitCode, 0) << command;
    // rfind(..., 0) == 0 checks that the help starts with the command's usage line.
    EXPECT_EQ(r.output.rfind("usage: corvane-cli " + command, 0), 0u) << r.output;
    if (command == "play" || command == "devices") continue;  // they would open a device
    std::set<std::string> options;
    // Collects each run of letters, digits and dashes that follows "--" in the help as an option
    // the help names.
    for (size_t at = r.output.find("--"); at != std::string::npos; at = r.output.find("--", at + 2)) {
      size_t end = at + 2;
      while (end < r.output.size() && (std::isalnum(static_cast<unsigned char>(r.output[end])) || r.output[end] == '-')) ++end;
      options.insert(r.output.substr(at, end - at));
    }
    options.erase("--help");
    options.erase("--version");
    for (const std::string& option : options) {
      // formula needs a pattern before its options. Each option is then tried alone and must not
      // be called unknown; other errors, such as a missing value, are allowed.
      const auto tried = RunCli(command + (command == "formula" ? " Xx " : " ") + option);
      EXPECT_EQ(tried.output.find("unknown option"), std::string::npos) << command << " " << option;
    }
  }
}

TEST_F(Cli, GainsAndFlagsReachTheirSounds) {
  // Constant sounds tell the parts apart: accent 1000, beat 500, bell 400.
  using testing::RiffBuilder;
  const std::string sounds = " --sound1 " + WriteFile("s1.wav", RiffBuilder::PcmFile(std::vector<int16_t>(100, 1000))).string() +
                             " --sound2 " + WriteFile("s2.wav", RiffBuilder::PcmFile(std::vector<int16_t>(100, 500))).string() +
                             " --bell " + WriteFile("bell.wav", RiffBuilder::PcmFile(std::vector<int16_t>(100, 400))).string();
  // The downbeat's 1800 is the accent's 1000 at gain 1 plus the bell's 400 at gain 2. --no-bell
  // leaves 1000, and --mix-with-beat adds the beat's 500 x 0.2 for 1900. The beat's 100 is 500 x
  // 0.2, and --boost doubles every value.
  struct Case {
    const char* flags;
    int16_t downbeat, subbeat, beat;  // samples 0, 11025 and 22050
  };
  // --gains DOWNBEAT,BEAT,SUBBEAT,BELL in that order.
  for (const Case& c : {Case{"", 1800, 300, 100}, Case{"--no-bell", 1000, 300, 100},
                        Case{"--mix-with-beat", 1900, 300, 100}, Case{"--boost", 3600, 600, 200}}) {
    // 30,000 samples at the default 120 BPM reach past the second beat at 22,050; the subbeat "s"
    // of "_s" falls halfway, at 11,025.
    const auto r = RunCli("render -o " + Out("g.wav") + " --samples 30000 --meter XxXx --subbeats _s --gains 1,0.2,0.3,2 " +
                          c.flags + sounds);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto out = ReadWav(dir / "g.wav");
    EXPECT_EQ(out[0], c.downbeat) << c.flags;
    EXPECT_EQ(out[11025], c.subbeat) << c.flags;
    EXPECT_EQ(out[22050], c.beat) << c.flags;
  }
}

TEST_F(Cli, PracticeOptionsRenderAndExportAlike) {
  // A count-in bar at 80, then bars at 80 and 84; the second is muted by the gap.
  const std::string rhythm = " --meter Xx --ramp 80:84:4/1 --count-in 1 --gap 1:1 --seed 5";
  auto r = RunCli("render -o " + Out("p.wav") + " --samples 200000 --notifications " + Out("p.txt") + rhythm);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto events = ReadNotifications(dir / "p.txt");
  ASSERT_GE(events.size(), 6u);
  // A beat at 80 BPM is 2,646,000 / 80 = 33,075 samples, and at 84 exactly 31,500, so no dither
  // applies.
  const uint64_t at80 = 33075, at84 = 31500;  // whole beats: no dither
  // Bit 25 marks the count-in's cells and bit 24 the cells the gap mutes; the count-in and first
  // bar play at 80, the second bar at 84.
  const std::vector<std::pair<uint64_t, uint32_t>> expected = {
      {0, (1u << 25) | NotificationCode(1, 'X')},         {at80, (1u << 25) | NotificationCode(2, 'X')},
      {2 * at80, NotificationCode(1, 'X')},               {3 * at80, NotificationCode(2, 'x')},
      {4 * at80, (1u << 24) | NotificationCode(1, 'X')},  {4 * at80 + at84, (1u << 24) | NotificationCode(2, 'x')},
  };
  EXPECT_EQ(std::vector(events.begin(), events.begin() + 6), expected);

  // An export of 2 bars holds the count-in and both bars, at their tempos.
  ASSERT_EQ(RunCli("export -o " + Out("p2.wav") + " --bars 2" + rhythm).exitCode, 0);
  const auto exported = ReadWav(dir / "p2.wav"), rendered = ReadWav(dir / "p.wav");
  // The count-in plus two bars of two beats make four beats at 80 and two at 84: 132,300 + 63,000
  // = 195,300 samples.
  ASSERT_EQ(exported.size(), 4 * at80 + 2 * at84);
  // The export must match the start of the 200,000-sample render sample for sample.
  EXPECT_TRUE(std::equal(exported.begin(), exported.end(), rendered.begin()));

  // Each malformed practice option must give a single error line and exit code 2.
  for (const char* wrong : {" --ramp 80:92", " --ramp 80:92:4/0", " --gap 2", " --gap 0:1", " --mute-chance 1.5",
                            " --count-in 3"}) {
    auto bad = RunCli("render -o " + Out("x.wav") + " --seconds 1" + wrong);
    EXPECT_EQ(bad.exitCode, 2) << wrong;
    EXPECT_EQ(std::count(bad.output.begin(), bad.output.end(), '\n'), 1) << wrong << "\n" << bad.output;
  }
}

// A song from a tempo map or a songs file renders to the end of its last
// bar, exports the same samples, and what cannot be read is said with its line.
TEST_F(Cli, SongsRenderToTheirEndAndExportTheSameSamples) {
  const auto text = [](const std::string& t) { return std::vector<uint8_t>(t.begin(), t.end()); };
  // intro is 1 bar of 3/4 at 150, verse 2 bars of 4/4 ramping from 120 to 132, and out 1 bar of
  // 2/4 at 90 at half volume.
  WriteFile("song.txt", text("# three sections\nintro: 1 3/4 150 X.x\nverse: 2 120-132\nout: 1 2/4 90 Xx 0.5\n"));
  const std::string song = " --song " + Out("song.txt") + " --seed 3";
  auto r = RunCli("render -o " + Out("s.wav") + " --notifications " + Out("s.txt") + song);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto rendered = ReadWav(dir / "s.wav");
  const auto events = ReadNotifications(dir / "s.txt");
  // Three cells at 150, eight beats from 120 to 132, two at 90: the file ends
  // with the last bar, whose second cell begins a beat of 29,400 samples before.
  size_t cells = 0;
  // Bits 16 to 23 hold a cell's letter; subbeats ('s') are skipped so only the meter's cells are
  // counted.
  for (const auto& e : events) cells += (e.second >> 16 & 0xFF) != 's';
  EXPECT_EQ(cells, 3u + 8 + 2);
  ASSERT_FALSE(events.empty());
  // 29,400 = 2,646,000 / 90, one beat at the last section's tempo.
  EXPECT_EQ(rendered.size(), events.back().first + 29400);
  ASSERT_EQ(RunCli("export -o " + Out("s2.wav") + song).exitCode, 0);
  std::string exported, renderedBytes;
  ASSERT_TRUE(ReadWholeFile(dir / "s2.wav", exported));
  ASSERT_TRUE(ReadWholeFile(dir / "s.wav", renderedBytes));
  // Without a length, export writes exactly the bytes that render wrote for the song, header
  // included.
  EXPECT_EQ(exported, renderedBytes);

  // A songs file: --name picks the song.
  WriteFile("songs.xml", text("<songs><song><name>A</name><section><bars>1</bars><tempo>60</tempo></section></song>"
                              "<song><name>B</name><countin>1</countin><section><bars>2</bars><tempo>120</tempo>"
                              "<meter>Xx</meter></section></song></songs>"));
  // Song B has a count-in bar and two bars of Xx at 120 BPM, a beat of 22,050 samples, so it lasts
  // 3 x 2 x 22,050 samples.
  r = RunCli("render -o " + Out("b.wav") + " --song " + Out("songs.xml") + " --name B --seed 1");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(ReadWav(dir / "b.wav").size(), 3u * 2 * 22050);  // the count-in bar and two

  WriteFile("bad.txt", text("intro: 1 150\nverse: 2 3/5 120\n"));
  // Each pair is an argument set and text the error must contain: the missing file, the map's
  // line, the two songs, the absent name, --name without --song, and --ramp given with a song.
  const std::pair<std::string, std::string> wrong[] = {
      {" --song " + Out("missing.txt"), "missing.txt"},
      {" --song " + Out("bad.txt"), "line 2"},
      {" --song " + Out("songs.xml"), "2 songs"},
      {" --song " + Out("songs.xml") + " --name C", "no song \"C\""},
      {" --name B", "--name"},
      {song + " --ramp 80:92:4/4", "--ramp"},
  };
  for (const auto& [args, said] : wrong) {
    r = RunCli("render -o " + Out("x.wav") + args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_NE(r.output.find(said), std::string::npos) << args << "\n" << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << args << "\n" << r.output;
  }
  EXPECT_EQ(RunCli("export -o " + Out("x.wav") + " --bars 2" + song).exitCode, 2);  // two lengths
}

TEST_F(Cli, ExportWritesWhatRenderRendersAndMp3LastsAsLong) {
  const std::string rhythm = " --tempo 96 --meter XxX_x --subbeats s_s --seed 7";
  ASSERT_EQ(RunCli("export -o " + Out("e.wav") + " --bars 4" + rhythm).exitCode, 0);
  // Four bars of five cells at 96 BPM: round(20 x 2,646,000 / 96) samples.
  ASSERT_EQ(RunCli("render -o " + Out("r.wav") + " --samples 551250" + rhythm).exitCode, 0);
  std::string exported, rendered;
  ASSERT_TRUE(ReadWholeFile(dir / "e.wav", exported));
  ASSERT_TRUE(ReadWholeFile(dir / "r.wav", rendered));
  // 44 header bytes plus 2 bytes a sample.
  EXPECT_EQ(exported.size(), 44u + 2 * 551250);
  EXPECT_EQ(exported, rendered);  // byte for byte, header included

  // --loop exports one bar of five cells at 96 BPM: 5 x 27,562.5 samples, followed by an "acid"
  // chunk.
  ASSERT_EQ(RunCli("export -o " + Out("loop.wav") + " --loop" + rhythm).exitCode, 0);
  std::string loop;
  ASSERT_TRUE(ReadWholeFile(dir / "loop.wav", loop));
  EXPECT_EQ(loop.size(), 44u + 2 * 137812 + 32);  // 137,812.5 samples, halves to even
  EXPECT_EQ(loop.substr(44 + 2 * 137812, 4), "acid");

  // A gapless decoder (mpg123 reads the info frame) gives the WAV export's
  // length exactly, and every click where the WAV has it: the first at 0.
  const std::string beats = " --tempo 120 --meter Xxxx --seed 7 --bars 8";
  ASSERT_EQ(RunCli("export -o " + Out("b.wav") + beats).exitCode, 0);
  ASSERT_EQ(RunCli("export -o " + Out("b.mp3") + beats).exitCode, 0);
  const std::string command = "mpg123 -q -w \"" + (dir / "d.wav").string() + "\" \"" + (dir / "b.mp3").string() + "\" 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::string wav, decoded;
  ASSERT_TRUE(ReadWholeFile(dir / "b.wav", wav));
  ASSERT_TRUE(ReadWholeFile(dir / "d.wav", decoded));
  EXPECT_EQ(decoded.size(), wav.size());  // 16.000 s: 705,600 samples
  // Scans from 300 samples before the expected beat for the first sample louder than 3000, so an
  // early or late click gives a different index; -1 means none was found.
  auto onset = [](const std::string& w, size_t beat) {  // the first loud sample near the beat's place
    for (size_t i = beat * 22050 < 300 ? 0 : beat * 22050 - 300; 44 + 2 * i + 2 <= w.size(); ++i) {
      int16_t v;
      std::memcpy(&v, w.data() + 44 + 2 * i, 2);
      if (std::abs(v) > 3000) return static_cast<long long>(i);
    }
    return -1ll;
  };
  // Both the WAV and the decoded MP3 must start each of the 32 clicks on its exact sample.
  for (size_t beat = 0; beat < 32; ++beat) {
    EXPECT_EQ(onset(wav, beat), static_cast<long long>(beat * 22050)) << beat;
    EXPECT_EQ(onset(decoded, beat), static_cast<long long>(beat * 22050)) << beat;
  }

  // The refused exports are: --loop with MP3, --loop with --bars, zero bars, --fadeout, an unknown
  // format, and no -o. Each error must start with the export command's prefix.
  for (const std::string& wrong : {"export -o " + Out("x.mp3") + " --loop", "export -o " + Out("x.wav") + " --loop --bars 2",
                                   "export -o " + Out("x.wav") + " --bars 0", "export -o " + Out("x.wav") + " --fadeout",
                                   "export -o " + Out("x.wav") + " --format flac", std::string("export --bars 2")}) {
    const auto r = RunCli(wrong);
    EXPECT_EQ(r.exitCode, 2) << wrong;
    EXPECT_EQ(r.output.rfind("corvane-cli export: ", 0), 0u) << wrong << "\n" << r.output;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "x.wav"));

  // A disk that fills up part-way (a file-size limit of 16 blocks of 512 or
  // 1024 bytes): a clear error, and the file that was there stays.
  for (const char* file : {"full.wav", "full.mp3"}) {
    const std::string old = "the old file";
    WriteFile(file, std::vector<uint8_t>(old.begin(), old.end()));
    // ulimit -f 16 makes the write fail part-way. The message must carry the system's text for
    // that error, the old file must be left as it was, and no ".tmp" name may be left in the
    // folder.
    const auto r = RunCli("export -o " + Out(file) + " --seconds 30" + rhythm, "ulimit -f 16; ");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("could not be written: File too large"), std::string::npos) << r.output;
    std::string kept;
    EXPECT_TRUE(ReadWholeFile(dir / file, kept));
    EXPECT_EQ(kept, old);
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// At 48,000 and 96,000 Hz a beat lasts rate x 60 / BPM samples; render and
// export agree, and the header says the rate. MP3 stops at 48,000 Hz.
TEST_F(Cli, OtherRatesRenderAndExportAlike) {
  const std::string rhythm = " --tempo 120 --meter Xxxx --seed 3";
  for (const uint32_t rate : {48000u, 96000u}) {
    SCOPED_TRACE(rate);
    const std::string at = " --rate " + std::to_string(rate);
    auto r = RunCli("render -o " + Out("r.wav") + " --seconds 2 --notifications " + Out("r.txt") + at + rhythm);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string header;
    const auto samples = ReadWav(dir / "r.wav", &header);
    // Two seconds at `rate` samples a second.
    ASSERT_EQ(samples.size(), 2u * rate);
    uint32_t headerRate = 0, bytesPerSecond = 0;
    // Offsets 24 and 28 of the header hold the sample rate and the bytes a second; 16-bit mono
    // gives twice the rate.
    std::memcpy(&headerRate, header.data() + 24, 4);
    std::memcpy(&bytesPerSecond, header.data() + 28, 4);
    EXPECT_EQ(headerRate, rate);
    EXPECT_EQ(bytesPerSecond, 2 * rate);
    const auto events = ReadNotifications(dir / "r.txt");
    ASSERT_EQ(events.size(), 4u);
    for (size_t i = 0; i < events.size(); ++i) {
      // At 120 BPM a beat is half a second, so rate / 2 samples apart.
      EXPECT_EQ(events[i].first, i * rate / 2);
      EXPECT_GT(std::abs(samples[events[i].first]), 8000) << "a click starts at " << events[i].first;
    }
    // One bar of four beats at 120 BPM lasts 2 s, so the export must equal a render of 2 x rate
    // samples.
    ASSERT_EQ(RunCli("export -o " + Out("e.wav") + " --bars 1" + at + rhythm).exitCode, 0);
    std::string exported, rendered;
    ASSERT_TRUE(ReadWholeFile(dir / "e.wav", exported));
    ASSERT_EQ(RunCli("render -o " + Out("r.wav") + " --samples " + std::to_string(2 * rate) + at + rhythm).exitCode, 0);
    ASSERT_TRUE(ReadWholeFile(dir / "r.wav", rendered));
    EXPECT_EQ(exported, rendered);
  }
  // MP3 accepts 48,000 Hz, and the decoder's header must report that rate.
  ASSERT_EQ(RunCli("export -o " + Out("b.mp3") + " --bars 2 --rate 48000" + rhythm).exitCode, 0);
  const std::string command = "mpg123 -q -w \"" + (dir / "d.wav").string() + "\" \"" + (dir / "b.mp3").string() + "\" 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::string decoded;
  ASSERT_TRUE(ReadWholeFile(dir / "d.wav", decoded));
  uint32_t decodedRate = 0;
  std::memcpy(&decodedRate, decoded.data() + 24, 4);
  EXPECT_EQ(decodedRate, 48000u);
  // The refused cases are 22,050 Hz for render, 96,000 Hz for MP3, and 40,000 s at 96,000 Hz.
  for (const std::string& wrong : {"render -o " + Out("x.wav") + " --rate 22050", "export -o " + Out("x.mp3") + " --bars 1 --rate 96000",
                                   "render -o " + Out("x.wav") + " --rate 96000 --seconds 40000"}) {
    const auto r = RunCli(wrong);
    EXPECT_EQ(r.exitCode, 2) << wrong << "\n" << r.output;
    EXPECT_NE(r.output.find("corvane-cli"), std::string::npos) << wrong;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "x.wav"));
  EXPECT_FALSE(std::filesystem::exists(dir / "x.mp3"));
}

TEST_F(Cli, OutputsThatAreNoFilesAreWrittenWhereTheyAre) {
  // A device takes the bytes and stays a device (the command line may run as root).
  for (const std::string& args : {std::string("render -o /dev/null --seconds 1"), std::string("export -o /dev/null --bars 2"),
                                  std::string("export -o /dev/null --format mp3 --bars 2"),
                                  "render -o " + Out("n.wav") + " --seconds 1 --notifications /dev/null"}) {
    const auto r = RunCli(args);
    EXPECT_EQ(r.exitCode, 0) << args << "\n" << r.output;
    // A rename into place would turn /dev/null into a regular file, so the bytes must go to the
    // device itself.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null")) << args;
  }
  // Standard output, for pipes into other tools: the WAV file whole.
  ASSERT_EQ(RunCli("render -o " + Out("f.wav") + " --seconds 2 --seed 3").exitCode, 0);
  std::string file;
  ASSERT_TRUE(ReadWholeFile(dir / "f.wav", file));
  // exec 2>/dev/null drops standard error inside the shell, so the captured output is only the WAV
  // bytes written to "-".
  EXPECT_EQ(RunCli("render -o - --seconds 2 --seed 3", "exec 2>/dev/null; ").output, file);
  // A pipe, with a fade-out: the header says how long the faded track is.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  // A background cat reads the FIFO into piped.wav, because opening a FIFO for writing waits until
  // a reader has it open.
  const std::string reader = "cat \"" + (dir / "pipe").string() + "\" > \"" + (dir / "piped.wav").string() + "\" & ";
  ASSERT_EQ(RunCli("render -o " + Out("pipe") + " --fadeout --seconds 30 --seed 3", reader).exitCode, 0);
  ASSERT_EQ(RunCli("render -o " + Out("faded.wav") + " --fadeout --seconds 30 --seed 3").exitCode, 0);
  // Waits up to 100 x 20 ms, first for the header and then for the whole track, since cat runs on
  // after the tool returns.
  for (int i = 0; i < 100 && std::filesystem::file_size(dir / "piped.wav") < 44; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::string piped, faded;
  ASSERT_TRUE(ReadWholeFile(dir / "faded.wav", faded));
  for (int i = 0; i < 100 && (!ReadWholeFile(dir / "piped.wav", piped) || piped.size() < faded.size()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // A FIFO cannot be seeked back to rewrite the header, so the piped bytes match the file only if
  // the header already gave the faded length.
  EXPECT_EQ(piped, faded);
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));

  // The beat list onto the sound file: refused, and the file stays.
  ASSERT_EQ(RunCli("render -o " + Out("keep.wav") + " --seconds 1").exitCode, 0);
  std::string kept, after;
  ASSERT_TRUE(ReadWholeFile(dir / "keep.wav", kept));
  // --notifications naming the sound file itself is refused with exit code 2 before either file is
  // written.
  EXPECT_EQ(RunCli("render -o " + Out("keep.wav") + " --seconds 2 --notifications " + Out("keep.wav")).exitCode, 2);
  ASSERT_TRUE(ReadWholeFile(dir / "keep.wav", after));
  EXPECT_EQ(after, kept);
  // The longest names a folder takes are written (the temporary name stays within them).
  const std::string longest = std::string(251, 'n') + ".wav";
  EXPECT_EQ(RunCli("render -o " + Out(longest.c_str()) + " --seconds 1").exitCode, 0);
  EXPECT_TRUE(std::filesystem::exists(dir / longest));
}

TEST_F(Cli, SoundsInOtherFormsPlayAndTheRestAreNamed) {
  // The shipped click as 32-bit float stereo at 48,000 Hz: played, not noise.
  const std::vector<uint8_t> floatStereo = [] {
    std::vector<uint8_t> f = {3, 0, 2, 0, 0x80, 0xBB, 0, 0, 0, 0x77, 0x05, 0, 8, 0, 32, 0};
    std::vector<uint8_t> data;
    for (int i = 0; i < 4800; ++i) {
      // The first 480 frames hold 0.6 in both channels and the rest are silent.
      const float v = i < 480 ? 0.6f : 0.0f;
      for (int c = 0; c < 2; ++c) {
        uint8_t b[4];
        std::memcpy(b, &v, 4);
        data.insert(data.end(), b, b + 4);
      }
    }
    return testing::RiffBuilder().Chunk("fmt ", f).Chunk("data", data).Wave();
  }();
  WriteFile("float.wav", floatStereo);
  auto r = RunCli("render -o " + Out("c.wav") + " --samples 22050 --meter X --sound1 " + Out("float.wav"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto samples = ReadWav(dir / "c.wav");
  // 0.6 x 32,768 ≈ 19,661, with 600 of slack for conversion and resampling.
  EXPECT_NEAR(samples[100], 0.6 * 32768, 600);  // the downbeat at full gain, converted
  EXPECT_EQ(samples[1000], 0);                   // 480 frames at 48 kHz: 441 at 44.1 kHz
  WriteFile("adpcm.wav", testing::RiffBuilder()
                             .Chunk("fmt ", {0x11, 0, 1, 0, 0x44, 0xAC, 0, 0, 0x22, 0x56, 0, 0, 0, 1, 4, 0})
                             .Chunk("data", std::vector<uint8_t>(512))
                             .Wave());
  r = RunCli("render -o " + Out("d.wav") + " --seconds 1 --sound1 " + Out("adpcm.wav"));
  EXPECT_EQ(r.exitCode, 2);
  // A sound format the tool cannot play is refused with exit code 2 and named in the message.
  EXPECT_NE(r.output.find("IMA ADPCM"), std::string::npos) << r.output;
}

TEST_F(Cli, PrintsFormulasAndLayouts) {
  // Each accent starts a group, so XxxXx is 3+2; with divisor 2 the five cells become 5/2, and
  // layout turns 5/2 back into cells and a divisor.
  EXPECT_EQ(RunCli("formula XxxXx").output, "3+2\n");
  EXPECT_EQ(RunCli("formula X_x_x --divisor 2").output, "5/2\n");
  EXPECT_EQ(RunCli("layout 5/2").output, "X_x_x 2\n");
  EXPECT_EQ(RunCli("layout 7/9").output, "X___x__ 4\n");
  EXPECT_EQ(RunCli("formula 3+2").exitCode, 2);  // a formula is no pattern
}

TEST_F(Cli, AMeterIsCellsOrAFormulaNeverSilence) {
  // A formula plays as the cells it lays out, with its divisor.
  for (const auto& [formula, cells] : {std::pair{"3+2", " --meter XxxXx"}, {"5/2", " --meter X_x_x --divisor 2"},
                                       {"2+2+3", " --meter XxXxXxx"}}) {
    ASSERT_EQ(RunCli("render -o " + Out("f.wav") + " --seconds 3 --seed 1 --meter " + formula).exitCode, 0) << formula;
    ASSERT_EQ(RunCli("render -o " + Out("c.wav") + " --seconds 3 --seed 1" + cells).exitCode, 0) << cells;
    EXPECT_EQ(ReadWav(dir / "f.wav"), ReadWav(dir / "c.wav")) << formula;
  }
  // The refused meters are 7x8, which is neither cells nor a formula, the unfinished 3+, 5/2 with
  // --divisor 3, and a letter outside X, x and _.
  for (const char* wrong : {" --meter 7x8", " --meter 3+", " --meter 5/2 --divisor 3", " --meter Xyx"}) {
    const auto r = RunCli("render -o " + Out("x.wav") + " --seconds 1" + wrong);
    EXPECT_EQ(r.exitCode, 2) << wrong;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "x.wav"));
}

TEST_F(Cli, OutputsAreWhatTheySay) {
  // An ending that is not written, a missing length, a missing folder: refused,
  // and nothing is written or created.
  for (const std::string& wrong :
       {"render -o " + Out("x.flac") + " --seconds 1", "export -o " + Out("x.ogg") + " --bars 1",
        "export -o " + Out("x.wav"), "render -o " + Out("no/such/x.wav") + " --seconds 1",
        "export -o " + Out("no/x.wav") + " --bars 1",
        "render -o " + Out("x.wav") + " --seconds 1 --notifications " + Out("no/beats.txt")}) {
    const auto r = RunCli(wrong);
    EXPECT_EQ(r.exitCode, 2) << wrong;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << wrong << "\n" << r.output;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "no"));
  for (const char* name : {"x.flac", "x.ogg", "x.wav"}) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
  // Said in so many words: written as asked.
  EXPECT_EQ(RunCli("render -o " + Out("x.raw") + " --format wav --seconds 1").exitCode, 0);
  EXPECT_EQ(RunCli("export -o " + Out("x.bin") + " --format mp3 --bars 1").exitCode, 0);
  EXPECT_EQ(RunCli("export -o " + Out("noending") + " --bars 1").exitCode, 0);  // WAV
}

TEST_F(Cli, ShippedSoundsAreCleanClicks) {
  // Each shipped sound must be 16-bit mono PCM at 44,100 Hz, with its onset on the first sample, a
  // peak at -3 dBFS, almost no offset, and a quiet end.
  for (const char* name : {"Click 02b.mwav", "Clave 01 Hi.mwav", "bell.mwav"}) {
    TWave w;
    LoadSound(w, std::filesystem::path(CORVANE_DATA_DIR) / name, false);
    ASSERT_TRUE(w.Valid()) << name;
    const WaveFormatView format{*w.WaveFormat()};
    EXPECT_EQ(format.FormatTag(), 1);
    EXPECT_EQ(format.Channels(), 1);
    EXPECT_EQ(format.SamplesPerSec(), 44100u);
    EXPECT_EQ(format.BitsPerSample(), 16);
    auto s = SamplesOf(w);
    EXPECT_EQ(s.size(), w.DataSize() / 2);
    EXPECT_GT(std::abs(s[0]), 150) << name << ": the onset is the first sample (nothing trimmed)";
    int peak = 0;
    double sum = 0;
    for (int16_t v : s) {
      peak = std::max(peak, std::abs(int{v}));
      sum += v;
    }
    // -3 dBFS is a peak of about 23,200 out of 32,768, held within 0.1 dB.
    EXPECT_NEAR(20 * std::log10(peak / 32768.0), -3.0, 0.1) << name;
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 20.0) << name << ": DC offset";
    EXPECT_LT(std::abs(s.back()), 200) << name << ": ends quietly";
  }
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

// Plays through SDL's disk driver, which writes exactly the bytes the audio
// callback hands over; the callback notes when it handed which frames.
class SdlPlay : public EngineTest {
 protected:
  // One line printed by play: milliseconds since the start clock, the cell and its kind.
  struct Beat {
    long long ms;
    int cell, kind;
  };

  // Runs play with SDL's disk driver writing the device's bytes to device.raw, with the trace
  // variables set. Standard output carries the beats, and standard error carries "# start NS" and
  // one "# handed FRAMES NS" line per callback.
  void Play(const std::string& options) {
    raw = dir / "device.raw";
    const std::string command = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=\"" + raw.string() +
                                "\" CORVANE_TRACE_CLOCK=1 CORVANE_TRACE_HANDOVER=1 \"" CORVANE_CLI "\" play " +
                                options + " 2>\"" + (dir / "err.txt").string() + "\"";
    FILE* pipe = popen(command.c_str(), "r");
    Beat b;
    while (fscanf(pipe, "%lld %d %d", &b.ms, &b.cell, &b.kind) == 3) beats.push_back(b);
    exitCode = pclose(pipe);
    std::string err;
    ReadWholeFile(dir / "err.txt", err);
    auto at = err.find("# start ");
    ASSERT_NE(at, std::string::npos) << err;
    startNs = std::stoll(err.substr(at + 8));
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
      unsigned long long frames;
      long long ns;
      if (std::sscanf(line.c_str(), "# handed %llu %lld", &frames, &ns) == 2) handovers.push_back({frames, ns});
    }
  }

  // When the device was handed the playback's frame number `frame`: the
  // playback began with the callback whose first frame is heard at its start
  // (the disk driver plays at once).
  double HandedNs(uint64_t frame) const {
    // The callback stamped with the start time is the one playback began in, and playback frame 0
    // is its first device frame.
    const Handover* first = nullptr;
    for (const Handover& h : handovers)
      if (h.ns == startNs) first = &h;
    EXPECT_NE(first, nullptr) << "no callback began the playback";
    if (!first) return 0;
    const uint64_t deviceFrame = first->frames + frame;
    const Handover* last = first;
    // Takes the last callback at or before the frame and adds the frames since then at 44,100 Hz;
    // a frame 441 past a handover is 10 ms after it.
    for (const Handover& h : handovers)
      if (h.frames <= deviceFrame && h.frames >= first->frames) last = &h;
    return static_cast<double>(last->ns) + static_cast<double>(deviceFrame - last->frames) * 1e9 / 44100;
  }

  // The device bytes are interleaved stereo frames of two 16-bit samples, 4 bytes each; `which` 0
  // picks left and 1 picks right.
  std::vector<int16_t> Channel(int which) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(raw, bytes));
    std::vector<int16_t> s(bytes.size() / 4);
    for (size_t i = 0; i < s.size(); ++i) std::memcpy(&s[i], bytes.data() + 4 * i + 2 * which, 2);
    return s;
  }

  std::filesystem::path raw;
  std::vector<Beat> beats;
  std::vector<Handover> handovers;
  int exitCode = -1;
  long long startNs = 0;
};

TEST_F(SdlPlay, DeviceGetsExactlyTheRenderedSamplesAndBeatsFollowThem) {
  // 130 BPM: a beat is not a whole number of samples, so the seeded dither
  // decides each cell's length, and the device must still match the render.
  Play("--seconds 2.6 --seed 9 --volume 0 --tempo 130 --meter XxX_x --subbeats s_s");
  ASSERT_EQ(exitCode, 0);
  // The render runs 3 s, longer than the 2.6 s played, so its notifications cover every beat that
  // was heard.
  ASSERT_EQ(RunCli("render -o " + (dir / "ref.wav").string() +
                   " --seconds 3 --seed 9 --tempo 130 --meter XxX_x --subbeats s_s --notifications " + (dir / "ref.txt").string())
                .exitCode,
            0);
  const auto reference = ReadWav(dir / "ref.wav");
  const auto left = Channel(0), right = Channel(1);
  // The mono render goes to both channels alike.
  EXPECT_EQ(left, right);
  // The device was open before playback began: skip its leading silence.
  const size_t lead = static_cast<size_t>(std::find_if(left.begin(), left.end(), [](int16_t s) { return s != 0; }) - left.begin());
  ASSERT_GT(left.size(), lead + 2 * 44100);
  // The first 2 s after the leading silence must match the render exactly.
  EXPECT_TRUE(std::equal(reference.begin(), reference.begin() + 2 * 44100, left.begin() + static_cast<long>(lead)));

  const auto expected = ReadNotifications(dir / "ref.txt");
  ASSERT_GE(beats.size(), 8u);
  ASSERT_LE(beats.size(), expected.size());
  ASSERT_FALSE(handovers.empty());
  for (size_t k = 0; k < beats.size(); ++k) {
    // The cell comes from the low 16 bits and the kind from the letter above them.
    ASSERT_EQ(beats[k].cell, static_cast<int>(expected[k].second & 0xFFFF)) << k;
    ASSERT_EQ(beats[k].kind, BeatKindOf(static_cast<char>(expected[k].second >> 16))) << k;
    // Placed on the clock at the moment its first sample was handed over
    // (printed in whole milliseconds, rounded down).
    const double lagMs = (static_cast<double>(startNs + beats[k].ms * 1000000) - HandedNs(expected[k].first)) / 1e6;
    // Printed times are whole milliseconds rounded down, so each beat must lie from 1 ms before
    // its handover time to just after it, with 0.01 ms of slack.
    EXPECT_GT(lagMs, -1.01) << "beat " << k;
    EXPECT_LT(lagMs, 0.01) << "beat " << k;
  }
}

TEST_F(SdlPlay, PracticeToolsPlayAsTheyRender) {
  const std::string rhythm =
      " --seed 4 --meter Xxx --subbeats ss --ramp 160:200:20/1 --count-in 1 --gap 2:1 --mute-chance 0.2";
  // The same seed is used for play and render, so the random mutes and the ramp must give the same
  // first 2.5 s.
  Play("--seconds 3 --volume 0" + rhythm);
  ASSERT_EQ(exitCode, 0);
  ASSERT_EQ(RunCli("render -o " + (dir / "ref.wav").string() + " --seconds 3" + rhythm).exitCode, 0);
  const auto reference = ReadWav(dir / "ref.wav");
  const auto left = Channel(0);
  const size_t lead = static_cast<size_t>(std::find_if(left.begin(), left.end(), [](int16_t s) { return s != 0; }) - left.begin());
  ASSERT_GT(left.size(), lead + static_cast<size_t>(2.5 * 44100));
  EXPECT_TRUE(std::equal(reference.begin(), reference.begin() + static_cast<long>(2.5 * 44100),
                         left.begin() + static_cast<long>(lead)));
}

TEST_F(SdlPlay, ASongPlaysAsItRendersAndEndsTheCommand) {
  const std::string text = "intro: 1 3/4 150\nramp: 2 4/4 100-124\n";
  WriteFile("song.txt", std::vector<uint8_t>(text.begin(), text.end()));
  const std::string song = " --seed 8 --song \"" + (dir / "song.txt").string() + "\"";
  // With no --seconds, the command returns once the song has ended.
  Play("--volume 0" + song);  // ends with the song
  ASSERT_EQ(exitCode, 0);
  ASSERT_EQ(RunCli("render -o \"" + (dir / "ref.wav").string() + "\"" + song).exitCode, 0);
  const auto reference = ReadWav(dir / "ref.wav");
  const auto left = Channel(0);
  const size_t lead = static_cast<size_t>(std::find_if(left.begin(), left.end(), [](int16_t s) { return s != 0; }) - left.begin());
  ASSERT_GE(left.size(), lead + reference.size());
  EXPECT_TRUE(std::equal(reference.begin(), reference.end(), left.begin() + static_cast<long>(lead)));
  // After the song ends, the device receives only silence.
  EXPECT_TRUE(std::all_of(left.begin() + static_cast<long>(lead + reference.size()), left.end(),
                          [](int16_t s) { return s == 0; }));
}

TEST_F(SdlPlay, PanAttenuatesOneSide) {
  // --pan -10000 puts everything on the left: some click there goes above 10,000, and the right
  // channel stays all zero.
  Play("--seconds 0.5 --seed 1 --volume 0 --pan -10000");
  ASSERT_EQ(exitCode, 0);
  const auto left = Channel(0), right = Channel(1);
  EXPECT_TRUE(std::any_of(left.begin(), left.end(), [](int16_t s) { return std::abs(s) > 10000; }));
  EXPECT_TRUE(std::all_of(right.begin(), right.end(), [](int16_t s) { return s == 0; }));
}

TEST_F(SdlPlay, NoDeviceIsAClearMessage) {
  setenv("SDL_AUDIODRIVER", "nonexistent", 1);
  auto r = RunCli("play --seconds 1");
  unsetenv("SDL_AUDIODRIVER");
  // With no usable audio driver the tool exits with 1, not the usage error's 2, and its message
  // says "no sound".
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("no sound"), std::string::npos) << r.output;

  // A device that is not there: said, and the default one plays.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // With the dummy driver, an unknown device name is reported and playback still runs to exit code
  // 0.
  r = RunCli("play --seconds 0.2 --device garbage");
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("there is no device garbage"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace corvane
