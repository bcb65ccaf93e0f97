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
  const std::string shape = "{........-....-....-....-............}";
  if (id.size() != shape.size()) return false;
  for (size_t i = 0; i < id.size(); ++i) {
    const bool hex = std::isdigit(static_cast<unsigned char>(id[i])) || (id[i] >= 'A' && id[i] <= 'F');
    if (shape[i] == '.' ? !hex : id[i] != shape[i]) return false;
  }
  return true;
}

TEST(AudioOutput, DeviceIdentifiersAreStableBracedGuids) {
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

TEST(AudioOutput, TheLayerChecksArgumentsBeforeAnyImplementationSeesThem) {
  VirtualAudioBackend backend;
  std::unique_ptr<AudioDevice> device;
  ASSERT_EQ(backend.OpenDevice(kDefaultDeviceId, &device).Code(), 0u);
  std::unique_ptr<SoundBuffer> made;
  EXPECT_EQ(device->CreateBuffer(0, &made).Code(), rc::InvalidArg);
  EXPECT_EQ(device->CreateBuffer(4097, &made).Code(), rc::InvalidArg);
  ASSERT_EQ(device->CreateBuffer(4096, &made).Code(), 0u);
  auto& buffer = static_cast<VirtualSoundBuffer&>(*made);

  struct LockCase {
    uint32_t offset, length, code;
  };
  for (const LockCase& c : {LockCase{1, 2, rc::InvalidArg}, LockCase{0, 3, rc::InvalidArg},
                            LockCase{2048, 2050, rc::InvalidArg}, LockCase{0xFFFFFFFE, 4, rc::InvalidArg},
                            LockCase{2048, 2048, 0}}) {
    const int locksBefore = buffer.locks;
    int16_t* region = reinterpret_cast<int16_t*>(1);
    uint32_t bytes = 7;
    EXPECT_EQ(buffer.Lock(c.offset, c.length, &region, &bytes).Code(), c.code) << c.offset << "+" << c.length;
    EXPECT_EQ(buffer.locks - locksBefore, c.code == 0 ? 1 : 0) << "the implementation saw only a valid lock";
    EXPECT_EQ(bytes, c.code == 0 ? c.length : 0u);
    EXPECT_EQ(region == nullptr, c.code != 0);
  }
  EXPECT_EQ(buffer.SetCurrentPosition(4096).Code(), rc::InvalidArg);
  EXPECT_EQ(buffer.SetCurrentPosition(3).Code(), rc::InvalidArg);

  struct LevelCase {
    int32_t asked, volume, pan;
  };
  for (const LevelCase& c : {LevelCase{5, 0, 10000}, LevelCase{-20000, -10000, -10000}, LevelCase{-700, -700, -700}}) {
    ASSERT_TRUE(buffer.SetVolume(c.asked).Ok());
    ASSERT_TRUE(buffer.SetPan(c.asked < 0 ? c.asked : 20000).Ok());
    EXPECT_EQ(buffer.Volume(), c.volume) << c.asked;
    EXPECT_EQ(buffer.Pan(), c.pan) << c.asked;
  }
}

}  // namespace
}  // namespace corvane
