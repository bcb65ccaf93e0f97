/*
 * Turns a device's volume and pan, in hundredths of a decibel, into linear channel gains held in
 * atomics, spreads mono samples into clipped interleaved 16-bit stereo, checks arguments before
 * passing device listing and opening to a back end's overrides, and derives an identifier text
 * from a device name.
 */
#include "engine/audio_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/engine_limits.h"
#include "base/diagnostics.h"

namespace corvane {

namespace {
// Hundredths of a decibel to a linear factor, 10^(h/2000): -600 gives about 0.50 and -2000 gives
// 0.1; kSilentVolume and below give exactly 0, and 0 or above gives 1.
float Attenuation(int32_t hundredthsDb) {
  if (hundredthsDb <= kSilentVolume) return 0.0f;
  if (hundredthsDb >= 0) return 1.0f;
  return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}
}  // namespace

void AudioDevice::SetVolume(int32_t volume) {
  volume_.store(std::clamp(volume, kSilentVolume, 0), std::memory_order_relaxed);
  UpdateGains();
}

void AudioDevice::SetPan(int32_t pan) {
  pan_.store(std::clamp(pan, -10000, 10000), std::memory_order_relaxed);
  UpdateGains();
}

void AudioDevice::UpdateGains() {
  const ChannelGains g = GainsFor(Volume(), Pan());
  gainLeft_.store(g.left, std::memory_order_relaxed);
  gainRight_.store(g.right, std::memory_order_relaxed);
}

void MonoToStereo(const float* mono, uint32_t frames, ChannelGains gains, int16_t* stereo) {
  for (uint32_t i = 0; i < frames; ++i) {
    // Clipping before lrint keeps the value within int16_t, so a sample of 40000 at gain 1 becomes
    // 32767. stereo must hold 2 * frames values.
    stereo[2 * i] = static_cast<int16_t>(std::lrint(std::clamp(mono[i] * gains.left, -32768.0f, 32767.0f)));
    stereo[2 * i + 1] = static_cast<int16_t>(std::lrint(std::clamp(mono[i] * gains.right, -32768.0f, 32767.0f)));
  }
}

Result AudioBackend::EnumerateDevices(std::vector<AudioDeviceInfo>* devices) {
  if (!devices) return rc::InvalidArg;
  devices->clear();
  Result listed = DoEnumerateDevices(devices);
  // The back end may have filled part of the list before failing, so it is cleared again to leave
  // it empty.
  if (listed.Failed()) devices->clear();
  return listed;
}

Result AudioBackend::OpenDevice(const std::string& id, const OutputRequest& request,
                                std::unique_ptr<AudioDevice>* device) {
  if (!device || !request.source || request.periodFrames == 0) return rc::InvalidArg;
  return DoOpenDevice(id, request, device);
}

ChannelGains GainsFor(int32_t volume, int32_t pan) {
  const float master = Attenuation(volume);
  pan = std::clamp(pan, -10000, 10000);
  ChannelGains g;
  // A positive pan lowers only the left side by pan hundredths of a decibel: pan 600 at volume 0
  // gives left about 0.50 and right 1.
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
  // The braced 8-4-4-4-12 text is 38 characters plus the terminator. The first three groups take
  // all 64 bits of a, and the last two take the top 16 and low 48 bits of b.
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%04X-%012llX}", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFFF),
                static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
  return text;
}

}  // namespace corvane
