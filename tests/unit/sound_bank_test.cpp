/*
 * Tests how sounds are loaded: the second-difference decoding used for ".mwav" files, trimming of
 * a quiet start, the boost, conversion of other RIFF WAVE forms to 16-bit mono at 44,100 Hz,
 * refusal of forms that cannot be played, and what a SoundBank slot holds after a failed load and
 * at startup. Helpers build sample vectors and RIFF bytes, and WriteFile puts them under the test
 * folder for LoadSound or SoundBank to read.
 */
#include <gtest/gtest.h>

#include "engine/sound_bank.h"

#include <cstring>
#include "engine/engine_settings.h"
#include "test_support.h"

namespace corvane {
namespace {

using testing::EngineTest;
using testing::RiffBuilder;

class SoundLoading : public EngineTest {};

// Quiet samples alternate -150 at even indices and 150 at odd ones, followed by `loud` samples of
// 9000, so the trimming tests know exactly where the loud part begins.
std::vector<int16_t> QuietThenLoud(size_t quiet, size_t loud) {
  std::vector<int16_t> s(quiet, 150);
  for (size_t i = 0; i < quiet; i += 2) s[i] = -150;
  s.insert(s.end(), loud, 9000);
  return s;
}

TEST_F(SoundLoading, SecondDifferencesDecodeToKnownAnswers) {
  struct Case {
    std::vector<int16_t> stored, heard;
  };
  // Trace of the first case: the first sample is taken as stored (1), then the step grows by each
  // stored value: 1+1=2, 2+2=4, 4+3=7. In the second case 32767+1 wraps to -32768 instead of
  // saturating.
  for (const Case& c : {Case{{1, 1, 1, 1}, {1, 2, 4, 7}},  // a running double sum
                        Case{{32767, 1}, {32767, -32768}},  // in 16-bit wrap-around arithmetic
                        Case{{-32768, -1, 0}, {-32768, 32767, 32766}}}) {
    auto bytes = RiffBuilder::Samples(c.stored);
    // Decoding works in place on the byte buffer, and the count is given in samples, not bytes.
    DecodeSecondDifferences(bytes.data(), static_cast<uint32_t>(c.stored.size()));
    EXPECT_EQ(bytes, RiffBuilder::Samples(c.heard));
  }
}

TEST_F(SoundLoading, SecondDifferencesRoundTrip) {
  std::vector<int16_t> y = {0, 32767, -32768, 12345, -1, 7, 7, 7, -20000, 30000};
  auto e = EncodeSecondDifferences(y);
  auto bytes = RiffBuilder::Samples(e);
  DecodeSecondDifferences(bytes.data(), static_cast<uint32_t>(y.size()));
  EXPECT_EQ(bytes, RiffBuilder::Samples(y));

  TWave w;
  // A single sample decodes to itself, because decoding takes the first sample as stored.
  LoadSound(w, WriteFile("one.mwav", RiffBuilder::PcmFile({4321})), false);
  EXPECT_EQ(SamplesOf(w), (std::vector<int16_t>{4321}));
}

TEST_F(SoundLoading, OnlyTheExactExtensionIsDecoded) {
  std::vector<int16_t> y = {1000, 2000, 3000, 4000};
  auto file = RiffBuilder::PcmFile(EncodeSecondDifferences(y));
  TWave decoded, upper;
  LoadSound(decoded, WriteFile("a.mwav", file), false);
  LoadSound(upper, WriteFile("b.MWAV", file), false);
  EXPECT_EQ(SamplesOf(decoded), y);
  // The upper-case ".MWAV" file is read as plain PCM, so the still-encoded values come back.
  EXPECT_EQ(SamplesOf(upper), EncodeSecondDifferences(y));
}

TEST_F(SoundLoading, LeadingSilenceIsTrimmedInWholeMilliseconds) {
  struct Case {
    size_t quiet;
    size_t removed;
  };
  // Only whole milliseconds of 44.1 frames are cut: 838 frames is 19 ms rounded, 88 is 2 ms, and a
  // 20-frame quiet start, shorter than 1 ms, is kept.
  for (const Case& c : {Case{2205, 2205}, Case{882, 838}, Case{100, 88}, Case{0, 0}, Case{20, 0}}) {
    TWave w;
    LoadSound(w, WriteFile("q.wav", RiffBuilder::PcmFile(QuietThenLoud(c.quiet, 3000))), false);
    EXPECT_EQ(w.DataSize() / 2, c.quiet + 3000 - c.removed) << c.quiet;
  }
  TWave allQuiet;
  LoadSound(allQuiet, WriteFile("quiet.wav", RiffBuilder::PcmFile(std::vector<int16_t>(4410, 3))), false);
  // With no loud sample to stop at, the scan runs to the end of the data and at most 44 samples
  // are left.
  EXPECT_LT(allQuiet.DataSize() / 2, 45u);  // the scan stops at the end of the data
}

TEST_F(SoundLoading, BoostDoublesWithSaturation) {
  TWave w;
  LoadSound(w, WriteFile("b.wav", RiffBuilder::PcmFile({20000, -20000, 1000, -1000})), true);
  // Doubling clamps on both sides: 40000 becomes 32767 and -40000 becomes -32767, not -32768.
  EXPECT_EQ(SamplesOf(w), (std::vector<int16_t>{32767, -32767, 2000, -2000}));
}

// A file that cannot be opened throws WaveFileError and leaves the slot as it was. A file that
// opens but is not a wave empties the slot and marks it invalid, while the shared samples taken
// earlier keep their data.
TEST_F(SoundLoading, BankKeepsOldSoundWhenAFileCannotBeOpenedAndEmptiesItForNonWaves) {
  SoundBank bank;
  auto good = WriteFile("good.wav", RiffBuilder::PcmFile({5000, 6000}));
  bank.Load(SoundSlot::Sound2, good, false);
  auto before = bank.Samples(SoundSlot::Sound2);
  EXPECT_THROW(bank.Load(SoundSlot::Sound2, dir / "missing.wav", false), WaveFileError);
  EXPECT_EQ(bank.Samples(SoundSlot::Sound2), before);
  EXPECT_TRUE(bank.Valid(SoundSlot::Sound2));

  bank.Load(SoundSlot::Sound2, WriteFile("text.wav", {'h', 'e', 'l', 'l', 'o'}), false);
  EXPECT_FALSE(bank.Valid(SoundSlot::Sound2));
  EXPECT_TRUE(bank.Samples(SoundSlot::Sound2)->samples.empty());
  // The renderer may still hold the old samples; they stay intact.
  EXPECT_EQ(before->samples, (std::vector<int16_t>{5000, 6000}));
}

// A RIFF WAVE file of any form: the format chunk's fields and the data.
std::vector<uint8_t> WaveOf(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<uint8_t>& data,
                            bool extensible = false) {
  // Block alignment is channels * bits / 8, and the byte rate written next is rate * block.
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  std::vector<uint8_t> f;
  auto u16 = [&](uint16_t v) { f.insert(f.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}); };
  auto u32 = [&](uint32_t v) { u16(static_cast<uint16_t>(v)), u16(static_cast<uint16_t>(v >> 16)); };
  u16(extensible ? 0xFFFE : tag), u16(channels), u32(rate), u32(rate * block), u16(block), u16(bits);
  if (extensible) {
    u16(22), u16(bits), u32(3);  // cbSize, valid bits, channel mask
    u16(tag);                    // the subformat GUID, tag first
    f.insert(f.end(), {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71});
  }
  return RiffBuilder().Chunk("fmt ", f).Chunk("data", data).Wave();
}

template <class T>
std::vector<uint8_t> Bytes(const std::vector<T>& values) {
  std::vector<uint8_t> b(values.size() * sizeof(T));
  std::memcpy(b.data(), values.data(), b.size());
  return b;
}

TEST_F(SoundLoading, OtherFormsAreConvertedOnceAndTheRestNamed) {
  // Each a loud click of 441 frames at 44,100 Hz (0.5 of full scale), or
  // the same at another rate, after a quiet start that is trimmed as usual.
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  const std::vector<int16_t> mono(441, 16384);
  std::vector<int16_t> stereo;
  for (int16_t v : mono) stereo.insert(stereo.end(), {v, v});
  std::vector<uint8_t> bytes24;
  // Each 24-bit frame is three bytes, low byte first; a high byte of 0x40 is half of full scale.
  for (size_t i = 0; i < 441; ++i) bytes24.insert(bytes24.end(), {0, 0, 0x40});
  const Case cases[] = {
      {"16-bit stereo", WaveOf(1, 2, 44100, 16, Bytes(stereo))},
      {"8-bit", WaveOf(1, 1, 44100, 8, std::vector<uint8_t>(441, 192))},
      {"24-bit", WaveOf(1, 1, 44100, 24, bytes24)},
      {"32-bit float", WaveOf(3, 1, 44100, 32, Bytes(std::vector<float>(441, 0.5f)))},
      {"64-bit float, extensible, stereo", WaveOf(3, 2, 44100, 64, Bytes(std::vector<double>(882, 0.5)), true)},
      {"96 kHz", WaveOf(1, 1, 96000, 16, Bytes(std::vector<int16_t>(960, 16384)))},
  };
  for (const Case& c : cases) {
    TWave w;
    LoadSound(w, WriteFile("form.wav", c.file), false);
    ASSERT_TRUE(w.Valid()) << c.what;
    const WaveFormatView f{*w.WaveFormat()};
    EXPECT_EQ(f.Channels(), 1) << c.what;
    EXPECT_EQ(f.BitsPerSample(), 16) << c.what;
    EXPECT_EQ(f.SamplesPerSec(), 44100u) << c.what;
    const std::vector<int16_t> s = SamplesOf(w);
    // A tolerance of two frames allows for rounding in the conversion.
    EXPECT_NEAR(static_cast<double>(s.size()), 441, 2) << c.what;
    EXPECT_NEAR(s[s.size() / 2], 16384, 200) << c.what;  // the resampler rings a little at the edges
  }
  // What cannot be played is named, and refused.
  for (const auto& [file, named] : {std::pair{WaveOf(0x11, 1, 44100, 4, std::vector<uint8_t>(100)), "IMA ADPCM"},
                                    {WaveOf(1, 1, 44100, 12, std::vector<uint8_t>(100)), "12-bit"},
                                    {WaveOf(1, 1, 44100, 16, Bytes(std::vector<int16_t>(61 * 44100, 9000))), "lasts 61 s"}}) {
    TWave w;
    try {
      LoadSound(w, WriteFile("odd.wav", file), false);
      ADD_FAILURE() << named << " loaded";
    } catch (const WaveFileError& e) {
      EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
    }
  }
}

// A configured file that does not exist, and a missing bell file, leave their slots invalid
// without adding any diagnostic.
TEST_F(SoundLoading, StartupLoadsWhatExistsAndSkipsTheRest) {
  EngineSettings s;
  SoundBank bank;
  s.Sound1File.Set(WriteFile("one.wav", RiffBuilder::PcmFile({3000})).string());
  s.Sound2File.Set((dir / "absent.wav").string());
  bank.Startup(s, dir / "no-bell.mwav");
  EXPECT_TRUE(bank.Valid(SoundSlot::Sound1));
  EXPECT_FALSE(bank.Valid(SoundSlot::Sound2));
  EXPECT_FALSE(bank.Valid(SoundSlot::Bell));
  EXPECT_TRUE(diagnostics.empty());
}

}  // namespace
}  // namespace corvane
