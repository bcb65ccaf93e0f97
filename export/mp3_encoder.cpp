/*
 * Wraps the encoder's virtual Do calls in argument and state checks: InitStream opens the stream
 * and records the chunk size, every other call needs it open, and CloseStream ends it.
 */
#include "export/mp3_encoder.h"

namespace corvane {

Result Mp3Encoder::InitStream(uint32_t* samplesPerChunk, uint32_t* outputBytes) {
  if (!samplesPerChunk || !outputBytes) return kBadArguments;
  *samplesPerChunk = *outputBytes = 0;
  // The sizes were zeroed just before, so an implementation that sets neither is caught by the
  // check after.
  if (Result started = DoInitStream(samplesPerChunk, outputBytes); started.Failed()) return started;
  if (*samplesPerChunk == 0 || *outputBytes == 0) return kBadArguments;
  chunk_ = *samplesPerChunk;
  open_ = true;
  return {};
}

Result Mp3Encoder::EncodeChunk(const int16_t* samples, uint32_t count, uint8_t* out, uint32_t* produced) {
  if (!open_) return kNotInitialised;
  if (!samples || !out || !produced || count == 0 || count > chunk_) return kBadArguments;
  *produced = 0;
  return DoEncodeChunk(samples, count, out, produced);
}

Result Mp3Encoder::DeinitStream(uint8_t* out, uint32_t* produced) {
  if (!open_) return kNotInitialised;
  if (!out || !produced) return kBadArguments;
  *produced = 0;
  return DoDeinitStream(out, produced);
}

Result Mp3Encoder::TagFrame(uint8_t* out, uint32_t capacity, uint32_t* produced) {
  if (!open_) return kNotInitialised;
  if (!out || !produced) return kBadArguments;
  *produced = 0;
  return DoTagFrame(out, capacity, produced);
}

Result Mp3Encoder::CloseStream() {
  if (!open_) return kNotInitialised;
  // Cleared before DoCloseStream runs, so the wrapper counts as closed even when that close fails.
  open_ = false;
  return DoCloseStream();
}

}  // namespace corvane
