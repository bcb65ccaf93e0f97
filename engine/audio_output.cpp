#include "engine/audio_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/engine_limits.h"
#include "base/diagnostics.h"

namespace corvane {

namespace {
float Attenuation(int32_t hundredthsDb) {
  if (hundredthsDb <= kSilentVolume) return 0.0f;
  if (hundredthsDb >= 0) return 1.0f;
  return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}
}  // namespace

Result SoundBuffer::Lock(uint32_t offset, uint32_t length, int16_t** region, uint32_t* regionBytes) {
  if (!region || !regionBytes) return rc::InvalidArg;
  *region = nullptr;
  *regionBytes = 0;
  if (offset % kBytesPerSample || length % kBytesPerSample || uint64_t{offset} + length > size_) return rc::InvalidArg;
  if (Result locked = DoLock(offset, length, region); locked.Failed()) {
    *region = nullptr;
    return locked;
  }
  *regionBytes = length;
  return rc::Ok;
}

Result SoundBuffer::Unlock(int16_t* region, uint32_t regionBytes) {
  if (!region) return rc::InvalidArg;
  return DoUnlock(region, regionBytes);
}

Result SoundBuffer::SetCurrentPosition(uint32_t byteOffset) {
  if (byteOffset >= size_ || byteOffset % kBytesPerSample) return rc::InvalidArg;
  return DoSetCurrentPosition(byteOffset);
}

Result SoundBuffer::GetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) {
  uint32_t play = 0, write = 0;
  Result result = DoGetCurrentPosition(&play, &write);
  if (playCursor) *playCursor = play;
  if (writeCursor) *writeCursor = write;
  return result;
}

Result SoundBuffer::SetVolume(int32_t volume) { return DoSetVolume(std::clamp(volume, kSilentVolume, 0)); }

Result SoundBuffer::SetPan(int32_t pan) { return DoSetPan(std::clamp(pan, -10000, 10000)); }

Result AudioDevice::CreateBuffer(uint32_t bytes, std::unique_ptr<SoundBuffer>* buffer) {
  if (!buffer || bytes == 0 || bytes % kBytesPerSample) return rc::InvalidArg;
  return DoCreateBuffer(bytes, buffer);
}

Result AudioBackend::EnumerateDevices(std::vector<AudioDeviceInfo>* devices) {
  if (!devices) return rc::InvalidArg;
  devices->clear();
  Result listed = DoEnumerateDevices(devices);
  if (listed.Failed()) devices->clear();
  return listed;
}

Result AudioBackend::OpenDevice(const std::string& id, std::unique_ptr<AudioDevice>* device) {
  if (!device) return rc::InvalidArg;
  return DoOpenDevice(id, device);
}

ChannelGains GainsFor(int32_t volume, int32_t pan) {
  const float master = Attenuation(volume);
  pan = std::clamp(pan, -10000, 10000);
  ChannelGains g;
  g.left = master * (pan > 0 ? Attenuation(-pan) : 1.0f);
  g.right = master * (pan < 0 ? Attenuation(pan) : 1.0f);
  return g;
}

std::string DeviceIdFromName(const std::string& name) {
  // Two FNV-1a passes with different offsets give 128 stable bits.
  auto fnv = [&](uint64_t hash) {
    for (unsigned char c : name) {
      hash ^= c;
      hash *= 0x100000001B3ull;
    }
    return hash;
  };
  const uint64_t a = fnv(0xCBF29CE484222325ull), b = fnv(0x84222325CBF29CE4ull);
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%04X-%012llX}", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFFF),
                static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
  return text;
}

}  // namespace corvane
