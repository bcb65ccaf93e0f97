/*
 * Rewrites a loaded wave in a supported PCM or float form as mono 16-bit PCM at a chosen rate, and
 * describes the forms it refuses. ConvertToRenderForm reads the format through EffectiveTag and
 * checks it with Supported. It then mixes each frame's channels into one float with SampleValue,
 * resamples with libsoxr when the rate differs, and quantizes the result into a rewritten wave
 * with a mono 16-bit header. DescribeForm, TagName and Thousands build the text of a refusal.
 */
#include "engine/sound_format.h"

#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace corvane {

namespace {

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// The format tag, looking through the extensible layout to its subformat.
uint16_t EffectiveTag(const TWave& wave) {
  const std::vector<uint8_t>& f = *wave.WaveFormat();
  const WaveFormatView view{f};
  // The subformat GUID starts at byte 24: after the 18-byte base format come 2 bytes of valid bits
  // and 4 bytes of channel mask. The size check keeps the read inside the buffer.
  if (view.FormatTag() == kExtensible && view.CbSize() >= 22 && f.size() >= 18 + 22)
    return static_cast<uint16_t>(f[24] | f[25] << 8);  // the subformat GUID's first two bytes
  return view.FormatTag();
}

// One sample of any supported width and kind, as a float within -1..1.
double SampleValue(const uint8_t* p, uint16_t tag, uint16_t bits) {
  if (tag == kFloat) {
    if (bits == 32) {
      float v;
      std::memcpy(&v, p, 4);
      return std::isfinite(v) ? v : 0.0;
    }
    double v;
    std::memcpy(&v, p, 8);
    return std::isfinite(v) ? v : 0.0;
  }
  switch (bits) {
    case 8: return (p[0] - 128) / 128.0;
    case 16: return static_cast<int16_t>(p[0] | p[1] << 8) / 32768.0;
    // The three bytes are shifted into the top of a 32-bit word so that the sign bit lands at bit
    // 31; the bytes 00 00 80 give 0x80000000, which reads as -1.0.
    case 24: return static_cast<int32_t>(static_cast<uint32_t>(p[0] << 8 | p[1] << 16 | p[2] << 24)) / 2147483648.0;
    default: return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24) / 2147483648.0;
  }
}

bool Supported(uint16_t tag, uint16_t bits) {
  if (tag == kPcm) return bits == 8 || bits == 16 || bits == 24 || bits == 32;
  if (tag == kFloat) return bits == 32 || bits == 64;
  return false;
}

std::string TagName(uint16_t tag) {
  switch (tag) {
    case kPcm: return "PCM";
    case kFloat: return "float";
    case 2: return "Microsoft ADPCM";
    case 6: return "A-law";
    case 7: return "mu-law";
    case 0x11: return "IMA ADPCM";
    case 0x55: return "MP3";
    default: return "format " + std::to_string(tag);
  }
}

std::string Thousands(uint32_t n) {
  std::string s = std::to_string(n);
  // Commas are inserted from the right so that the earlier positions stay valid: 1234567 becomes
  // 1234,567 and then 1,234,567.
  for (int at = static_cast<int>(s.size()) - 3; at > 0; at -= 3) s.insert(static_cast<size_t>(at), ",");
  return s;
}

}  // namespace

bool InRenderForm(const TWave& wave, uint32_t rate) {
  const WaveFormatView f{*wave.WaveFormat()};
  // Reads the raw format tag, so a wave in the extensible layout is converted even when its
  // subformat is 16-bit mono PCM.
  return f.FormatTag() == kPcm && f.Channels() == 1 && f.BitsPerSample() == 16 && f.SamplesPerSec() == rate;
}

std::string DescribeForm(const TWave& wave) {
  const WaveFormatView f{*wave.WaveFormat()};
  const uint16_t tag = EffectiveTag(wave);
  std::string kind = tag == kPcm ? std::to_string(f.BitsPerSample()) + "-bit"
                     : tag == kFloat ? std::to_string(f.BitsPerSample()) + "-bit float"
                                     : TagName(tag);
  return kind + ", " + std::to_string(f.Channels()) + (f.Channels() == 1 ? " channel, " : " channels, ") +
         Thousands(f.SamplesPerSec()) + " Hz";
}

void ConvertToRenderForm(TWave& wave, uint32_t rate, const std::string& fileName) {
  const WaveFormatView f{*wave.WaveFormat()};
  const uint16_t tag = EffectiveTag(wave), bits = f.BitsPerSample(), channels = f.Channels();
  // Zero channels or a zero rate would divide by zero further on, so such waves are refused along
  // with the description of their form.
  if (!Supported(tag, bits) || channels == 0 || f.SamplesPerSec() == 0)
    throw WaveFileError("\"" + fileName + "\" is " + DescribeForm(wave) + ", which the metronome cannot play.");
  const uint32_t frameBytes = bits / 8u * channels;
  const uint32_t frames = wave.DataSize() / frameBytes;
  // Mixed down to one channel, as floats.
  std::vector<float> mono(frames);
  const uint8_t* data = wave.Data();
  for (uint32_t i = 0; i < frames; ++i) {
    double sum = 0;
    for (uint16_t c = 0; c < channels; ++c) sum += SampleValue(data + i * frameBytes + c * (bits / 8u), tag, bits);
    mono[i] = static_cast<float>(sum / channels);
  }
  std::vector<float> resampled = mono;
  if (f.SamplesPerSec() != rate && frames > 0) {
    // Reserves the resampled length rounded up, plus 16 spare frames: converting 480 frames from
    // 48,000 to 44,100 Hz gives 441 + 16 = 457. done then holds the number of frames soxr wrote.
    resampled.resize(static_cast<size_t>(std::ceil(static_cast<double>(frames) * rate / f.SamplesPerSec())) + 16);
    size_t done = 0;
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    if (soxr_oneshot(f.SamplesPerSec(), rate, 1, mono.data(), mono.size(), nullptr, resampled.data(), resampled.size(),
                     &done, nullptr, &quality, nullptr))
      throw WaveFileError("\"" + fileName + "\" could not be converted to " + Thousands(rate) + " Hz.");
    resampled.resize(done);
  }
  std::vector<uint8_t> pcm;
  pcm.reserve(resampled.size() * 2);
  for (float v : resampled) {
    // Scaling by 32768 puts 1.0 at 32768, which the clamp brings down to 32767; float input beyond
    // -1..1 is clipped here as well.
    const auto s = static_cast<int16_t>(std::clamp(std::lrint(v * 32768.0), -32768l, 32767l));
    pcm.push_back(static_cast<uint8_t>(s & 0xFF));
    pcm.push_back(static_cast<uint8_t>((s >> 8) & 0xFF));
  }
  std::vector<uint8_t> format = PcmMono16Format();
  const uint32_t bytesPerSecond = rate * 2;
  // The rate sits at offset 4 of the format and the bytes per second at offset 8; with 2 bytes per
  // sample, 44,100 Hz gives 88,200.
  std::memcpy(format.data() + 4, &rate, 4);
  std::memcpy(format.data() + 8, &bytesPerSecond, 4);
  wave.BeginRewrite(format);
  wave.Write(pcm.data(), static_cast<uint32_t>(pcm.size()));
  wave.EndRewrite();
}

}  // namespace corvane
