/*
 * Loads click sounds into three slots and publishes each one to the renderer as a sample array.
 * LoadSound turns a file into a trimmed 16-bit mono wave: it decodes ".mwav" second differences
 * and converts any other form first. Load, LoadPlayable, Startup and Clear each replace a slot's
 * wave and then call Publish. Publish stores the samples at kSampleRate and, through
 * PublishResampled, a copy at the output rate. SetOutputRate republishes only those copies, so the
 * files are not read again.
 */
#include "engine/sound_bank.h"

#include <cstring>
#include <system_error>

#include "engine/engine_settings.h"
#include "engine/sound_format.h"
#include "base/diagnostics.h"

namespace corvane {

namespace {
// A sample counts as silence in the lead-in trim while its magnitude is at most this value, so 150
// and -150 are both quiet.
constexpr int kQuietLevel = 150;

// Reads sample k as two little-endian bytes, and the int16_t cast supplies the sign: the bytes
// 0xFF 0xFF read as -1.
int16_t SampleAt(const uint8_t* data, uint32_t k) {
  return static_cast<int16_t>(data[2 * k] | data[2 * k + 1] << 8);
}
void StoreAt(uint8_t* data, uint32_t k, int16_t v) {
  data[2 * k] = static_cast<uint8_t>(v & 0xFF);
  data[2 * k + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}
// Keeps only the low 16 bits, so sums outside the int16 range wrap around: 32767 + 1 gives -32768.
int16_t Wrap(int v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }
}  // namespace

// Reverses EncodeSecondDifferences in place with two running sums. The first pass, from sample 2,
// turns second differences into first differences; the second pass, from sample 1, turns those
// into samples. For the samples 10, 13, 15 the data holds 10, 3, -1; the first pass gives 10, 3, 2
// and the second gives 10, 13, 15.
void DecodeSecondDifferences(uint8_t* data, uint32_t n) {
  for (uint32_t k = 2; k < n; ++k) StoreAt(data, k, Wrap(SampleAt(data, k) + SampleAt(data, k - 1)));
  for (uint32_t k = 1; k < n; ++k) StoreAt(data, k, Wrap(SampleAt(data, k) + SampleAt(data, k - 1)));
}

std::vector<int16_t> EncodeSecondDifferences(const std::vector<int16_t>& y) {
  std::vector<int16_t> e(y.size());
  for (size_t k = 0; k < y.size(); ++k) {
    int v = y[k];
    // Sample 1 holds only a first difference (y1 - y0) and sample 0 holds the sample itself, which
    // matches a decoder whose first pass starts at 2.
    if (k >= 1) v -= (k >= 2 ? 2 : 1) * y[k - 1];
    if (k >= 2) v += y[k - 2];
    e[k] = Wrap(v);
  }
  return e;
}

std::vector<int16_t> SamplesOf(const TWave& wave) {
  std::vector<int16_t> out(wave.DataSize() / 2);
  // Halving the byte count drops an odd trailing byte, and nothing is copied when the wave has no
  // data.
  if (const uint8_t* data = wave.Data(); data && !out.empty()) std::memcpy(out.data(), data, out.size() * 2);
  return out;
}

void LoadSound(TWave& wave, const std::filesystem::path& fileName, bool boost6dB) {
  wave.LoadFromFile(fileName);
  if (!wave.Valid()) return;
  if (fileName.extension().string() == ".mwav" && wave.DataSize() >= 2)
    DecodeSecondDifferences(wave.MutableData(), wave.DataSize() / 2);
  // Any other form of sound is converted once, here; the usual one is left
  // exactly as it was read.
  if (!InRenderForm(wave, kSampleRate)) ConvertToRenderForm(wave, kSampleRate, fileName.string());
  if (wave.DataSize() / 2 > kMaxSoundSeconds * kSampleRate)
    throw WaveFileError("\"" + fileName.string() + "\" lasts " + std::to_string(wave.DataSize() / 2 / kSampleRate) +
                        " s; a click sound lasts at most " + std::to_string(kMaxSoundSeconds) + " s.");
  const uint32_t n = wave.DataSize() / 2;

  // Quiet lead-in, summed the way it always was: repeated addition of one
  // sample's length, truncated to whole milliseconds.
  double quietMs = 0;
  const uint8_t* data = wave.Data();
  for (uint32_t k = 0; k < n; ++k) {
    int s = SampleAt(data, k);
    if (s > kQuietLevel || s < -kQuietLevel) break;
    quietMs += 1000.0 / kSampleRate;
  }
  wave.Delete(0, static_cast<uint32_t>(quietMs));
  if (boost6dB) wave.ChangeVolume(100);
}

void SoundBank::Publish(SoundSlot slot) {
  published_[Index(slot)].Set(SoundSamples{SamplesOf(waves_[Index(slot)])});
  PublishResampled(slot);
}

void SoundBank::PublishResampled(SoundSlot slot) {
  const TWave& wave = waves_[Index(slot)];
  const uint32_t rate = OutputRate();
  if (rate == kSampleRate || !wave.Valid() || wave.DataSize() < 2) {
    resampled_[Index(slot)].Set(SoundSamples{});
    return;
  }
  TWave resampled = wave;
  try {
    ConvertToRenderForm(resampled, rate, "sound " + std::to_string(Index(slot) + 1));
  } catch (const WaveFileError& e) {
    DebugStr(e.what());
    resampled = TWave();
  }
  resampled_[Index(slot)].Set(SoundSamples{SamplesOf(resampled)});
}

void SoundBank::SetOutputRate(uint32_t rate) {
  rate = rate >= kMinOutputRate && rate <= kMaxOutputRate ? rate : kSampleRate;
  // exchange returns the previous rate, so setting the rate already in use republishes nothing.
  if (outputRate_.exchange(rate, std::memory_order_acq_rel) == rate) return;
  for (size_t i = 0; i < 3; ++i) PublishResampled(static_cast<SoundSlot>(i));
}

// A file that is not a RIFF WAVE still replaces the sound and leaves it empty; only a thrown
// WaveFileError keeps the old sound.
void SoundBank::Load(SoundSlot slot, const std::filesystem::path& fileName, bool boost6dB) {
  // Load into a fresh object so that a failed open keeps the old sound.
  TWave fresh;
  LoadSound(fresh, fileName, boost6dB);
  waves_[Index(slot)] = std::move(fresh);
  Publish(slot);
}

std::optional<std::string> SoundBank::LoadPlayable(SoundSlot slot, const std::filesystem::path& fileName, bool boost6dB) {
  TWave fresh;
  try {
    LoadSound(fresh, fileName, boost6dB);
  } catch (const WaveFileError& e) {
    return e.what();
  }
  if (!fresh.Valid()) return "\"" + fileName.string() + "\" is not a RIFF WAVE sound file.";
  waves_[Index(slot)] = std::move(fresh);
  Publish(slot);
  return std::nullopt;
}

void SoundBank::Startup(const EngineSettings& settings, const std::filesystem::path& bellFile) {
  const bool boost = settings.Boost6dB;
  const std::filesystem::path files[3] = {settings.Sound1File.Get(), settings.Sound2File.Get(), bellFile};
  for (size_t i = 0; i < 3; ++i) {
    startupErrors_[i].clear();
    std::error_code ec;
    if (!std::filesystem::exists(files[i], ec)) {
      if (ec) startupErrors_[i] = "\"" + files[i].string() + "\": " + ec.message() + ".";  // there may be one
      continue;
    }
    try {
      Load(static_cast<SoundSlot>(i), files[i], boost);
    } catch (const WaveFileError& e) {
      DebugStr(e.what());
      startupErrors_[i] = e.what();
    }
  }
}

void SoundBank::Clear() {
  for (size_t i = 0; i < 3; ++i) {
    waves_[i] = TWave();
    Publish(static_cast<SoundSlot>(i));
  }
}

}  // namespace corvane
