#include "export/lame_encoder.h"

#include <lame/lame.h>

namespace corvane {

struct LameEncoder::Lame {
  lame_global_flags* flags = nullptr;
  ~Lame() {
    if (flags) lame_close(flags);
  }
};

namespace {

// The library's negative returns, as codes of their own (100 + its number)
// with what each means.
Result Failure(int n) {
  const char* why = n == -1   ? "its output buffer was too small"
                    : n == -2 ? "it ran out of memory"
                    : n == -3 ? "it was not set up"
                    : n == -4 ? "its psychoacoustic model failed"
                              : "it failed";
  return {static_cast<uint32_t>(100 - n), why};
}

}  // namespace

LameEncoder::LameEncoder(uint32_t rate) : rate_(rate) {}
LameEncoder::~LameEncoder() = default;

Result LameEncoder::DoInitStream(uint32_t* samplesPerChunk, uint32_t* outputBytes) {
  lame_ = std::make_unique<Lame>();
  lame_->flags = lame_init();
  if (!lame_->flags) return {1, "the encoder library could not start"};
  lame_global_flags* f = lame_->flags;
  lame_set_in_samplerate(f, static_cast<int>(rate_));
  lame_set_out_samplerate(f, static_cast<int>(rate_));
  lame_set_num_channels(f, 1);
  lame_set_mode(f, MONO);
  lame_set_VBR(f, vbr_off);
  lame_set_brate(f, 128);
  lame_set_quality(f, 7);
  lame_set_copyright(f, 0);
  lame_set_original(f, 1);
  lame_set_error_protection(f, 0);
  lame_set_strict_ISO(f, 1);
  // The info frame (a "Xing" frame named "Info" for a constant rate):
  // without it a decoder cannot know the delay and padding, and every click
  // lands some 25 ms late.
  lame_set_bWriteVbrTag(f, 1);
  lame_set_write_id3tag_automatic(f, 0);
  if (lame_init_params(f) < 0) {
    lame_.reset();
    return {2, "the encoder refused mono at " + std::to_string(rate_) + " Hz and 128 kbit/s"};
  }
  *samplesPerChunk = kSamplesPerChunk;
  *outputBytes = kOutputBytes;
  return 0;
}

Result LameEncoder::DoEncodeChunk(const int16_t* samples, uint32_t count, uint8_t* out, uint32_t* produced) {
  // Mono: the right channel is not read.
  const int n = lame_encode_buffer(lame_->flags, samples, samples, static_cast<int>(count), out, kOutputBytes);
  if (n < 0) return Failure(n);
  *produced = static_cast<uint32_t>(n);
  return 0;
}

Result LameEncoder::DoDeinitStream(uint8_t* out, uint32_t* produced) {
  const int n = lame_encode_flush(lame_->flags, out, kOutputBytes);
  if (n < 0) return Failure(n);
  *produced = static_cast<uint32_t>(n);
  return 0;
}

Result LameEncoder::DoTagFrame(uint8_t* out, uint32_t capacity, uint32_t* produced) {
  const size_t n = lame_get_lametag_frame(lame_->flags, out, capacity);
  if (n > capacity) return {200, "the info frame does not fit"};
  *produced = static_cast<uint32_t>(n);
  return 0;
}

Result LameEncoder::DoCloseStream() {
  lame_.reset();
  return 0;
}

}  // namespace corvane
