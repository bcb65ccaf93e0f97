#pragma once
// The three click sounds: loading (decoding, trimming, boost) and their
// publication to the renderer as immutable sample arrays.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_limits.h"
#include "engine/snapshot.h"
#include "wave/wave.h"

namespace corvane {

struct EngineSettings;

struct SoundSamples {
  std::vector<int16_t> samples;
};
using SoundSnapshot = std::shared_ptr<const SoundSamples>;

// A click sound longer than this is no click sound.
inline constexpr uint32_t kMaxSoundSeconds = 60;

// Loads a sound file into wave: ".mwav" (exact, case-sensitive) data is
// decoded from second differences, a sound in another form is converted to
// mono 16-bit 44,100 Hz, leading silence (|s| <= 150) is trimmed in whole
// milliseconds, and boost6dB doubles every sample. Throws WaveFileError when
// the file cannot be opened, is in a form that cannot be played or lasts
// longer than kMaxSoundSeconds (wave keeps what it held only in the first
// case); a file that is not a RIFF WAVE image leaves wave invalid.
void LoadSound(TWave& wave, const std::filesystem::path& fileName, bool boost6dB);

// Second-difference coding of ".mwav" files, in 16-bit wrap-around arithmetic.
void DecodeSecondDifferences(uint8_t* data, uint32_t sampleCount);
std::vector<int16_t> EncodeSecondDifferences(const std::vector<int16_t>& samples);

// The wave's data as 16-bit samples (empty when not valid).
std::vector<int16_t> SamplesOf(const TWave& wave);

enum class SoundSlot { Sound1 = 0, Sound2 = 1, Bell = 2 };

class SoundBank {
 public:
  // Loads the files of Sound1File, Sound2File and the bell that exist,
  // resolving bare names against the current directory. A file that exists
  // but cannot be read leaves its sound empty, with a diagnostic line.
  void Startup(const EngineSettings& settings, const std::filesystem::path& bellFile);

  // Loads a file into one sound and publishes it. Throws WaveFileError when
  // the file cannot be opened; the sound then keeps what it had.
  void Load(SoundSlot slot, const std::filesystem::path& fileName, bool boost6dB);
  // Loads a file into one sound only when it gives a playable sound; else
  // the sound keeps what it had, and the reason is returned.
  std::optional<std::string> LoadPlayable(SoundSlot slot, const std::filesystem::path& fileName, bool boost6dB);
  // Why a file of the settings that exists could not be loaded at start-up
  // (empty when it loaded, or was not there).
  const std::string& StartupError(SoundSlot slot) const { return startupErrors_[Index(slot)]; }

  void Clear();

  // The rate of the output: the sounds are also published resampled to it
  // when it is not kSampleRate (JACK's), once, here. Exports keep kSampleRate.
  void SetOutputRate(uint32_t rate);
  uint32_t OutputRate() const { return outputRate_.load(std::memory_order_acquire); }

  // A sound at kSampleRate, or at the output's rate.
  SoundSnapshot Samples(SoundSlot slot, uint32_t rate = kSampleRate) const {
    return (rate == kSampleRate ? published_ : resampled_)[Index(slot)].Load();
  }
  // The renderer's passes over the sounds (see engine/snapshot.h).
  SnapshotDomain& Domain() { return domain_; }
  void Reclaim() {
    for (auto& p : published_) p.Reclaim();
    for (auto& p : resampled_) p.Reclaim();
  }
  bool Valid(SoundSlot slot) const { return waves_[Index(slot)].Valid(); }

 private:
  static size_t Index(SoundSlot slot) { return static_cast<size_t>(slot); }
  void Publish(SoundSlot slot);
  void PublishResampled(SoundSlot slot);

  TWave waves_[3];
  SnapshotDomain domain_;
  Published<SoundSamples> published_[3] = {Published<SoundSamples>(domain_), Published<SoundSamples>(domain_),
                                           Published<SoundSamples>(domain_)};
  Published<SoundSamples> resampled_[3] = {Published<SoundSamples>(domain_), Published<SoundSamples>(domain_),
                                           Published<SoundSamples>(domain_)};
  std::string startupErrors_[3];
  std::atomic<uint32_t> outputRate_{kSampleRate};
};

}  // namespace corvane
