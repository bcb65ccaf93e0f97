#pragma once
// The three click sounds: loading (decoding, trimming, boost) and their
// publication to the renderer as immutable sample arrays.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

  SoundSnapshot Samples(SoundSlot slot) const { return published_[Index(slot)].Load(); }
  // The renderer's passes over the sounds (see engine/snapshot.h).
  SnapshotDomain& Domain() { return domain_; }
  void Reclaim() {
    for (auto& p : published_) p.Reclaim();
  }
  bool Valid(SoundSlot slot) const { return waves_[Index(slot)].Valid(); }

 private:
  static size_t Index(SoundSlot slot) { return static_cast<size_t>(slot); }
  void Publish(SoundSlot slot);

  TWave waves_[3];
  SnapshotDomain domain_;
  Published<SoundSamples> published_[3] = {Published<SoundSamples>(domain_), Published<SoundSamples>(domain_),
                                           Published<SoundSamples>(domain_)};
  std::string startupErrors_[3];
};

}  // namespace corvane
