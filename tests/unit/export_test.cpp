// Export: the dialog's arithmetic, the WAV and MP3 files written through the
// one offline render loop, cancelling, failures, and the MP3 encoder's frames.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <bit>
#include <csignal>
#include <cstring>

#include "engine/offline_render.h"
#include "engine/random.h"
#include "export/export_job.h"
#include "export/export_length.h"
#include "export/lame_encoder.h"
#include "export/wav_writer.h"
#include "base/atomic_file.h"
#include "test_support.h"
#include "unit/constant_sound.h"

namespace corvane {
namespace {

using testing::EngineTest;

// A BarShape here is cells, tempo and divisor. Four cells at 120 BPM make a 2 s bar: 88,200
// samples, or 176,400 bytes of 16-bit mono at 44.1 kHz.
TEST(ExportLength, BarsAndDurationsFollowEachOther) {
  const BarShape fourFour{4, 120, 1}, eighths{8, 120, 2}, at130{4, 130, 1};
  EXPECT_EQ(BarsToSeconds(fourFour, 1), 2);
  EXPECT_EQ(DurationText(BarsToSeconds(fourFour, 1)), " 0: 2");
  EXPECT_EQ(ExportBytes(ExportLength::OneBar, fourFour, 30, 0), 176400u);
  // Thirty bars of 2 s are 60 s, or 5,292,000 bytes, the same as one minute asked for by time.
  EXPECT_EQ(ExportBytes(ExportLength::Bars, fourFour, 30, 0), 5292000u);
  EXPECT_EQ(SecondsToBars(fourFour, ParseDurationText("01:00")), 30);
  EXPECT_EQ(ExportBytes(ExportLength::Time, fourFour, 1, ParseDurationText("01:00")), 5292000u);
  // Eight cells counted in halves are four beats, so the bar is again 2 s.
  EXPECT_EQ(BarsToSeconds(eighths, 1), 2);
  EXPECT_EQ(ExportBytes(ExportLength::OneBar, eighths, 1, 0), 176400u);
  EXPECT_EQ(SecondsToBars(eighths, ParseDurationText("00:02")), 1);
  EXPECT_EQ(ExportBytes(ExportLength::OneBar, at130, 1, 0), 162830u);  // 81,415 samples: an even byte count
  EXPECT_EQ(ExportBytes(ExportLength::Bars, fourFour, 2000, 0), 352800000u);  // no wrap
  EXPECT_EQ(SecondsToBars(fourFour, 0), 1);                // held within 1..9999
  EXPECT_EQ(SecondsToBars(fourFour, 99 * 60 + 59), 3000);  // 2,999.5 to even
  // One cell at 999 BPM in quarters is a tiny bar, far more of which than 9,999 would fill 5,999
  // s, so the count is held at 9,999.
  EXPECT_EQ(SecondsToBars(BarShape{1, 999, 4}, 5999), 9999);
}

// Each arrow moves by one second. Up stops at 99:59. Down stops at 0:01 from a set time but gives
// 0:00 from a blank field, and the text comes back as minutes and seconds padded with spaces.
TEST(ExportLength, TheTimeFieldsTextAndArrows) {
  struct Case {
    const char* text;
    long long seconds;
    const char* up;
    const char* down;
  };
  const Case cases[] = {
      {" 0:59", 59, " 1: 0", " 0:58"}, {" 1: 0", 60, " 1: 1", " 0:59"}, {" 0: 1", 1, " 0: 2", " 0: 1"},
      {"  :  ", 0, " 0: 1", " 0: 0"},  // a blank field is 0 s
      {"1:30", 90, " 1:31", " 1:29"},    // as typed: not 10:30
      {"1 :30", 90, " 1:31", " 1:29"},  {"01:30", 90, " 1:31", " 1:29"}, {" 1: 5", 65, " 1: 6", " 1: 4"},
      {"12:3", 723, "12: 4", "12: 2"},  {"7", 420, " 7: 1", " 6:59"},    // minutes typed so far
      {":45", 45, " 0:46", " 0:44"},    {"99:59", 5999, "99:59", "99:58"},  // the field's last second
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseDurationText(c.text), c.seconds) << c.text;
    EXPECT_EQ(StepDurationText(c.text, true), c.up) << c.text;
    EXPECT_EQ(StepDurationText(c.text, false), c.down) << c.text;
  }
  // 6,000 s is held to the field's largest text.
  EXPECT_EQ(DurationText(100 * 60), "99:59");  // longer than the field shows
  // One cell at 1 BPM is a minute a bar, so 9,999 bars also show as 99:59.
  EXPECT_EQ(DurationText(BarsToSeconds(BarShape{4, 1, 1}, 9999)), "99:59");
}

using testing::Constant;

// The two sounds are 100 equal samples of 1000 and 500, so their clicks are easy to find; the bell
// is one silent sample and there are no subbeats.
RenderInputs FourFour(double bpm = 120, int divisor = 1, const char* meter = "Xxxx") {
  RenderInputs in;
  in.BPM = bpm;
  in.BeatDivisor = divisor;
  in.Meter = std::make_shared<const std::string>(meter);
  in.Subbeats = std::make_shared<const std::string>("");
  in.Sound1 = Constant(1000, 100);
  in.Sound2 = Constant(500, 100);
  in.Bell = Constant(0, 1);
  return in;
}

// An encoder that records its calls and answers with bytes of its own.
class FakeEncoder : public Mp3Encoder {
 public:
  std::vector<std::string> calls;
  std::vector<int16_t> heard;
  // failInit is returned from init unchanged. failEncodeAt, when nonzero, is the size calls
  // reaches on the failing encode, so 3 fails the second encode after init.
  uint32_t failInit = 0, failEncodeAt = 0;

 private:
  Result DoInitStream(uint32_t* chunk, uint32_t* out) override {
    calls.push_back("init");
    *chunk = 1152;
    *out = 8640;
    return failInit;
  }
  Result DoEncodeChunk(const int16_t* samples, uint32_t count, uint8_t* out, uint32_t* produced) override {
    calls.push_back("encode " + std::to_string(count));
    if (failEncodeAt && calls.size() == failEncodeAt) return {7, "no room for the frame"};
    heard.insert(heard.end(), samples, samples + count);
    // Each encoded chunk becomes three c bytes, so the file shows how many chunks reached it.
    std::memset(out, 'c', 3);
    *produced = 3;
    return 0;
  }
  Result DoDeinitStream(uint8_t* out, uint32_t* produced) override {
    calls.push_back("deinit");
    std::memcpy(out, "END", 3);
    *produced = 3;
    return 0;
  }
  Result DoTagFrame(uint8_t* out, uint32_t, uint32_t* produced) override {
    calls.push_back("tag");
    std::memcpy(out, "TAG", 3);
    *produced = 3;
    return 0;
  }
  Result DoCloseStream() override {
    calls.push_back("close");
    return 0;
  }
};

class Exporting : public EngineTest {
 protected:
  // The progress callback records each percent. It answers false, which cancels, once cancelAt
  // percents have arrived: 0 never cancels and 1 cancels at the first report.
  ExportOutcome Run(const ExportRequest& r, Mp3Encoder* encoder = nullptr, int cancelAt = 0,
                    RenderInputs inputs = FourFour()) {
    OfflineRender render([inputs] { return inputs; });
    progress.clear();
    return RunExport(r, render, encoder, [&](int percent) {
      progress.push_back(percent);
      return cancelAt == 0 || static_cast<int>(progress.size()) < cancelAt;
    });
  }
  std::string Bytes(const std::filesystem::path& file) {
    std::string bytes;
    ReadWholeFile(file, bytes);
    return bytes;
  }
  static uint32_t U32(const std::string& b, size_t at) {
    uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
  }
  // Any file in the test folder whose name contains .tmp counts as a left-over temporary.
  bool TemporaryLeft() {
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().filename().string().find(".tmp") != std::string::npos) return true;
    return false;
  }
  std::vector<int> progress;
};

TEST_F(Exporting, WavFilesHoldTheHeaderTheRenderedSamplesAndTheLoopChunk) {
  struct Case {
    uint64_t bytes;
    bool looped;
    uint32_t riffSize;
    size_t fileSize;
    std::vector<int> progress;
  };
  // The RIFF size is the data plus 36 and the file is the data plus 44, and a loop adds 32 bytes
  // of chunk. The percents match 32,768-sample steps: 32,768 of 50,000 samples is 65.
  for (const Case& c : {Case{100000, false, 100036, 100044, {65, 100}}, Case{176400, true, 176468, 176476, {37, 74, 100}},
                        Case{0, false, 36, 44, {100}}, Case{0, true, 68, 76, {100}}}) {
    const auto file = dir / "a.wav";
    ASSERT_EQ(Run({file, ExportFormat::Wav, c.bytes, c.looped, 4}).status, ExportOutcome::Status::Done);
    const std::string b = Bytes(file);
    ASSERT_EQ(b.size(), c.fileSize) << c.bytes;
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(U32(b, 4), c.riffSize);
    // The first 44 bytes are exactly what WavHeader44 builds for that data size and loop flag.
    EXPECT_EQ(std::string(b.data(), 44), std::string(reinterpret_cast<const char*>(WavHeader44(static_cast<uint32_t>(c.bytes), c.looped).data()), 44));
    EXPECT_EQ(progress, c.progress) << c.bytes;
    if (c.looped) {
      EXPECT_EQ(b.substr(44 + c.bytes, 4), "acid");
      EXPECT_EQ(U32(b, 44 + c.bytes + 20), 4u);  // beats: the meter's cells
    }
    // The samples are the offline render's.
    RandSeed(3);
    OfflineRender reference([] { return FourFour(); });
    std::vector<uint8_t> expected;
    // The reference asks for c.bytes / 2 samples in 4,096-sample chunks and keeps them as bytes
    // through AppendSamples, the form they take after the header.
    RenderOffline(reference, c.bytes / 2, 4096, [&](std::span<const int16_t> s) {
      AppendSamples(expected, s.data(), s.size());
      return true;
    });
    RandSeed(3);
    ASSERT_EQ(Run({file, ExportFormat::Wav, c.bytes, c.looped, 4}).status, ExportOutcome::Status::Done);
    EXPECT_EQ(Bytes(file).substr(44, c.bytes), std::string(expected.begin(), expected.end()));
  }
  EXPECT_FALSE(TemporaryLeft());
}

TEST_F(Exporting, TheLoopChunksTempoFillsTheBarWithItsBeats) {
  // 92 BPM counted in halves: a bar of eight cells, at 184 of them a minute.
  const BarShape bar{8, 92, 2};
  // Eight cells at 92 BPM counted in halves last 8 × 60 / 184, about 2.609 s.
  const uint64_t bytes = ExportBytes(ExportLength::OneBar, bar, 1, 0);
  ASSERT_EQ(Run({dir / "loop.wav", ExportFormat::Wav, bytes, true, 8}, nullptr, 0, FourFour(92, 2, "X_x_x_x_")).status,
            ExportOutcome::Status::Done);
  const std::string b = Bytes(dir / "loop.wav");
  // The tempo is a 32-bit float stored at offset 28 of the loop chunk.
  const float tempo = std::bit_cast<float>(U32(b, 44 + bytes + 28));
  const double loopSeconds = bytes / 2 / 44100.0;
  // The written tempo must make eight beats fill the rendered sample length to within 1e-5 s, not
  // only come near the nominal 184.
  EXPECT_NEAR(8 * 60 / tempo, loopSeconds, 1e-5);
  EXPECT_NEAR(tempo, 184.0, 0.01);
}

TEST_F(Exporting, CancellingOrFailingKeepsTheOldFile) {
  const auto file = dir / "old.wav";
  ASSERT_TRUE(WriteFileAtomically(file, "the user's old take"));
  const ExportRequest request{file, ExportFormat::Wav, 400000, false, 4};
  // Cancelling at the first progress report leaves the old file's bytes and no temporary.
  EXPECT_EQ(Run(request, nullptr, 1).status, ExportOutcome::Status::Cancelled);
  EXPECT_EQ(Bytes(file), "the user's old take");
  EXPECT_FALSE(TemporaryLeft());

  // Too long for a WAV file: refused before anything is written.
  const ExportOutcome tooLong = Run({file, ExportFormat::Wav, kMaxWavDataBytes + 2, false, 4});
  EXPECT_EQ(tooLong.status, ExportOutcome::Status::Failed);
  EXPECT_EQ(tooLong.error, WavTooLongMessage());  // the window's message too
  EXPECT_NE(tooLong.error.find("about 13 hours and 31 minutes"), std::string::npos) << tooLong.error;
  EXPECT_TRUE(progress.empty());

  // A full disk, as a file-size limit makes writes fail part-way.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  // 100,000 bytes is well below the 400,044-byte file this request would write.
  small.rlim_cur = 100000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const ExportOutcome full = Run(request);
  // The old limit is restored before any check, so a failing expectation cannot leave it in force
  // for later tests.
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_EQ(full.status, ExportOutcome::Status::Failed);
  EXPECT_NE(full.error.find("could not be written"), std::string::npos) << full.error;
  EXPECT_EQ(Bytes(file), "the user's old take");
  EXPECT_FALSE(TemporaryLeft());

  const ExportOutcome nowhere = Run({dir / "no-such-folder-file" / "x.wav", ExportFormat::Wav, 100, false, 4});
  EXPECT_EQ(nowhere.status, ExportOutcome::Status::Done);  // folders are made as needed
  // No folder can be made under /proc, so this export must fail.
  const ExportOutcome blocked = Run({"/proc/forbidden/x.wav", ExportFormat::Wav, 100, false, 4});
  EXPECT_EQ(blocked.status, ExportOutcome::Status::Failed);
}

TEST_F(Exporting, Mp3GoesThroughTheEncoderChunkByChunk) {
  const auto file = dir / "a.mp3";
  FakeEncoder encoder;
  // 2,500 samples: two chunks of 1,152 and the rest; the info frame is
  // written over the start once the stream is finished.
  ASSERT_EQ(Run({file, ExportFormat::Mp3, 5000, false, 4}, &encoder).status, ExportOutcome::Status::Done);
  EXPECT_EQ(encoder.calls,
            (std::vector<std::string>{"init", "encode 1152", "encode 1152", "encode 196", "deinit", "tag", "close"}));
  // Three chunks give nine c bytes and then END; TAG replaces the first three, leaving six.
  EXPECT_EQ(Bytes(file), "TAGccccccEND");
  // Each percent is the samples done over 2,500, truncated: 1,152 gives 46 and 2,304 gives 92.
  EXPECT_EQ(progress, (std::vector<int>{46, 92, 100}));
  OfflineRender reference([] { return FourFour(); });
  std::vector<int16_t> expected;
  RandSeed(11);
  RenderOffline(reference, 2500, 1152, [&](std::span<const int16_t> s) {
    expected.insert(expected.end(), s.begin(), s.end());
    return true;
  });
  EXPECT_EQ(encoder.heard, expected);

  FakeEncoder cancelled;  // finished and kept with what was encoded
  // Cancelling at the second report stops after two encodes but still finishes the stream. With
  // TAG over the first chunk, one ccc remains.
  EXPECT_EQ(Run({file, ExportFormat::Mp3, 50000, false, 4}, &cancelled, 2).status, ExportOutcome::Status::Cancelled);
  EXPECT_EQ(cancelled.calls, (std::vector<std::string>{"init", "encode 1152", "encode 1152", "deinit", "tag", "close"}));
  EXPECT_EQ(Bytes(file), "TAGcccEND");
}

TEST_F(Exporting, Mp3FailuresStopDeleteAndSaySo) {
  const auto file = dir / "old.mp3";
  ASSERT_TRUE(WriteFileAtomically(file, "old"));
  FakeEncoder noStart;
  noStart.failInit = 3;
  // Init answering 3 fails the export with that code and logs one diagnostic line, and the encoder
  // gets no further calls.
  const ExportOutcome a = Run({file, ExportFormat::Mp3, 5000, false, 4}, &noStart);
  EXPECT_EQ(a.status, ExportOutcome::Status::Failed);
  EXPECT_EQ(a.error, "The MP3 encoder could not start (error 3).");
  EXPECT_EQ(noStart.calls, std::vector<std::string>{"init"});  // never encodes with a stream that failed
  EXPECT_EQ(diagnostics, std::vector<std::string>{"Error initializing mp3 stream"});
  FakeEncoder broken;
  broken.failEncodeAt = 3;
  // failEncodeAt 3 fails the second encode with code 7. The stream is still closed and the old
  // file stays.
  const ExportOutcome b = Run({file, ExportFormat::Mp3, 50000, false, 4}, &broken);
  EXPECT_EQ(b.status, ExportOutcome::Status::Failed);
  EXPECT_EQ(b.error, "The MP3 encoder failed (error 7: no room for the frame).");  // the encoder's own words
  EXPECT_EQ(broken.calls.back(), "close");
  EXPECT_EQ(Bytes(file), "old");
  EXPECT_FALSE(TemporaryLeft());
}

TEST_F(Exporting, LameWritesMonoFramesOf128KbitAt44kHzAfterAnInfoFrame) {
  const auto file = dir / "real.mp3";
  LameEncoder encoder;
  ASSERT_EQ(Run({file, ExportFormat::Mp3, 4 * 44100, false, 4}, &encoder).status, ExportOutcome::Status::Done);  // 2 s
  const std::string b = Bytes(file);
  ASSERT_GT(b.size(), 4u);
  size_t at = 0, frames = 0;
  // Walks the file frame by frame, checking each header's four bytes and stepping by that frame's
  // length.
  while (at + 4 <= b.size()) {
    const auto h = [&](size_t k) { return static_cast<uint8_t>(b[at + k]); };
    ASSERT_EQ(h(0), 0xFF) << "frame " << frames;
    ASSERT_EQ(h(1), 0xFB) << "MPEG-1 Layer III without CRC";
    // The top six bits of the third byte carry the bit-rate and sample-rate indexes; the mask
    // drops the padding and private bits.
    ASSERT_EQ(h(2) & 0xFC, 0x90) << "128 kbit/s at 44.1 kHz";
    ASSERT_EQ(h(3) & 0xC0, 0xC0) << "mono";
    EXPECT_EQ(h(3) & 0x04, 0x04) << "original";
    // The first frame is the constant rate's info frame, with LAME's
    // delay and padding after it.
    if (frames == 0) {
      EXPECT_NE(b.substr(at, 200).find("Info"), std::string::npos);
      EXPECT_NE(b.substr(at, 200).find("LAME"), std::string::npos);
    }
    // A Layer III frame is 144 × bit rate / sample rate bytes, which is 417 here after integer
    // division, plus one when the padding bit is set.
    at += 144 * 128000 / 44100 + ((h(2) >> 1) & 1);
    ++frames;
  }
  // Landing exactly on the end shows the file is whole frames with nothing after them.
  EXPECT_EQ(at, b.size());
  EXPECT_GE(frames, 78u);  // 2 s is 76.6 frames of 1,152 samples, and the info frame
}

}  // namespace
}  // namespace corvane
