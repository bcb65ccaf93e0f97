/*
 * Checks the audio layer's helpers and checks. GainsFor turns volume and pan in hundredths of a
 * decibel into channel gains, and DeviceIdFromName derives fixed braced GUIDs from device names.
 * VirtualAudioBackend rejects bad open requests and clamps levels, and MonoToStereo rounds and
 * clips floats into interleaved 16-bit frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cctype>
#include <string>

#include "engine/audio_output.h"
#include "engine/virtual_audio.h"
#include "base/diagnostics.h"

namespace corvane {
namespace {

TEST(AudioOutput, VolumeAndPanFollowHundredthsOfADecibel) {
  struct Case {
    int32_t volume, pan;
    float left, right;
  };
  // -600 hundredths is -6 dB: 10^(-600/2000) = 10^-0.3, about 0.501.
  const float minus6dB = static_cast<float>(std::pow(10.0, -600 / 2000.0));
  for (const Case& c : {Case{0, 0, 1, 1}, Case{-600, 0, minus6dB, minus6dB}, Case{-10000, 0, 0, 0},
                        Case{0, -600, 1, minus6dB}, Case{0, 600, minus6dB, 1}, Case{0, -10000, 1, 0},
                        Case{0, 10000, 0, 1}, Case{-600, 600, minus6dB * minus6dB, minus6dB}}) {
    const ChannelGains g = GainsFor(c.volume, c.pan);
    EXPECT_FLOAT_EQ(g.left, c.left) << c.volume << " " << c.pan;
    EXPECT_FLOAT_EQ(g.right, c.right) << c.volume << " " << c.pan;
  }
  // At full level both channels carry the samples unchanged.
  EXPECT_EQ(GainsFor(0, 0).left * -32768.0f, -32768.0f);
}

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" with upper-case hexadecimal digits.
bool IsBracedGuid(const std::string& id) {
  // A '.' position needs an upper-case hex digit; every other position must match the literal
  // character.
  const std::string shape = "{........-....-....-....-............}";
  if (id.size() != shape.size()) return false;
  for (size_t i = 0; i < id.size(); ++i) {
    const bool hex = std::isdigit(static_cast<unsigned char>(id[i])) || (id[i] >= 'A' && id[i] <= 'F');
    if (shape[i] == '.' ? !hex : id[i] != shape[i]) return false;
  }
  return true;
}

TEST(AudioOutput, DeviceIdentifiersAreStableBracedGuids) {
  // Includes an empty name and a UTF-8 non-ASCII name.
  for (const char* name : {"Built-in Audio Analog Stereo", "", "USB \xC3\xA9"}) {
    EXPECT_TRUE(IsBracedGuid(DeviceIdFromName(name))) << DeviceIdFromName(name);
    EXPECT_EQ(DeviceIdFromName(name), DeviceIdFromName(name));
  }
  EXPECT_NE(DeviceIdFromName("a"), DeviceIdFromName("b"));
  EXPECT_NE(DeviceIdFromName("a"), kDefaultDeviceId);
  // Stored settings name devices by these texts: they must never change.
  EXPECT_EQ(DeviceIdFromName("Built-in Audio Analog Stereo"), "{754DB31F-B982-E913-12C6-5BEDE755A1A6}");
  EXPECT_EQ(DeviceIdFromName("a"), "{AF63DC4C-8601-EC8C-789E-3E398D3FF5FF}");
}

class Silence : public AudioSource {
 public:
  void Render(float*, uint32_t, int64_t) override {}
  bool Sounding() const override { return false; }
};

TEST(AudioOutput, TheLayerChecksArgumentsAndHoldsLevelsInRange) {
  VirtualAudioBackend backend;
  Silence source;
  std::unique_ptr<AudioDevice> device;
  EXPECT_EQ(backend.OpenDevice(kDefaultDeviceId, {nullptr, 1024}, &device).Code(), rc::InvalidArg);
  EXPECT_EQ(backend.OpenDevice(kDefaultDeviceId, {&source, 0}, &device).Code(), rc::InvalidArg);
  // Invalid requests are refused before any device is made, so Device() is still null.
  EXPECT_EQ(backend.Device(), nullptr) << "the implementation saw only a valid request";
  ASSERT_EQ(backend.OpenDevice(kDefaultDeviceId, {&source, 512}, &device).Code(), 0u);
  EXPECT_EQ(device->PeriodFrames(), 512u);

  struct LevelCase {
    int32_t asked, volume, pan;
  };
  // Asking 5 clamps volume to 0 and a pan of 20000 clamps to 10000; -20000 clamps both to -10000;
  // -700 is kept.
  for (const LevelCase& c : {LevelCase{5, 0, 10000}, LevelCase{-20000, -10000, -10000}, LevelCase{-700, -700, -700}}) {
    device->SetVolume(c.asked);
    device->SetPan(c.asked < 0 ? c.asked : 20000);
    EXPECT_EQ(device->Volume(), c.volume) << c.asked;
    EXPECT_EQ(device->Pan(), c.pan) << c.asked;
  }
}

TEST(AudioOutput, MonoBecomesStereoRoundedAndClipped) {
  const float mono[] = {0.0f, 1.5f, -1.5f, 40000.0f, -40000.0f, 32767.4f, -100.0f};
  int16_t stereo[14];
  // Pan 10000 gives the left channel gain 0 and the right gain 1.
  MonoToStereo(mono, 7, GainsFor(0, 10000), stereo);  // right only
  // Only the even entries are compared: 1.5 gives 2 and -1.5 gives -2, ±40000 clip to 32767 and
  // -32768, and 32767.4 rounds down to 32767.
  const int16_t expected[] = {0, 0, 2, 0, -2, 0, 32767, 0, -32768, 0, 32767, 0, -100, 0};
  for (int i = 0; i < 14; i += 2) {
    EXPECT_EQ(stereo[i], 0) << i;
    EXPECT_EQ(stereo[i + 1], expected[i]) << i;
  }
}

}  // namespace
}  // namespace corvane
