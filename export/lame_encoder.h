#pragma once
// The MP3 encoder over libmp3lame, with the settings of the classic
// encoder library's configuration record: mono, 44.1 kHz in and out, CBR
// 128 kbit/s, original bit set, strict ISO, quality 7; and an info frame
// first, so that players trim the encoder's delay and padding.
#include <memory>

#include "export/mp3_encoder.h"

namespace corvane {

class LameEncoder : public Mp3Encoder {
 public:
  // 44,100 Hz, or 48,000 or 32,000 (the other MPEG-1 rates).
  explicit LameEncoder(uint32_t rate = 44100);
  ~LameEncoder() override;

  static constexpr uint32_t kSamplesPerChunk = 1152;  // one MPEG-1 Layer III frame
  static constexpr uint32_t kOutputBytes = 8640;      // 1.25 x 1152 + 7200, as LAME asks

 private:
  Result DoInitStream(uint32_t* samplesPerChunk, uint32_t* outputBytes) override;
  Result DoEncodeChunk(const int16_t* samples, uint32_t count, uint8_t* out, uint32_t* produced) override;
  Result DoDeinitStream(uint8_t* out, uint32_t* produced) override;
  Result DoTagFrame(uint8_t* out, uint32_t capacity, uint32_t* produced) override;
  Result DoCloseStream() override;

  struct Lame;
  std::unique_ptr<Lame> lame_;
  uint32_t rate_;
};

}  // namespace corvane
