#pragma once
// What the export needs of an MP3 encoder: the four calls of the classic
// encoder library interface, in their order (initialise, encode chunk after
// chunk, finish, close). Mono, 44.1 kHz, 128 kbit/s constant bit rate.
// Every call returns a Result: success, or the encoder's error code and what
// it said. The public methods check their arguments once, the
// implementations get valid ones.
#include <cstdint>

#include "base/result.h"

namespace corvane {

class Mp3Encoder {
 public:
  virtual ~Mp3Encoder() = default;

  // beInitStream: the chunk size in samples and the output buffer's size.
  Result InitStream(uint32_t* samplesPerChunk, uint32_t* outputBytes);
  // beEncodeChunk: one chunk of samples (the track's last may be shorter);
  // produced bytes into out, which holds the output buffer's size.
  Result EncodeChunk(const int16_t* samples, uint32_t count, uint8_t* out, uint32_t* produced);
  // beDeinitStream: the stream's last bytes.
  Result DeinitStream(uint8_t* out, uint32_t* produced);
  // Once the stream is finished: the frame that replaces its first frame,
  // telling players the encoder's delay, the padding and the length, so
  // that they play exactly the samples given (none when the encoder keeps
  // no such frame).
  Result TagFrame(uint8_t* out, uint32_t capacity, uint32_t* produced);
  // beCloseStream.
  Result CloseStream();

  static constexpr uint32_t kNotInitialised = 0x1000;
  static constexpr uint32_t kBadArguments = 0x1001;

 private:
  virtual Result DoInitStream(uint32_t* samplesPerChunk, uint32_t* outputBytes) = 0;
  virtual Result DoEncodeChunk(const int16_t* samples, uint32_t count, uint8_t* out, uint32_t* produced) = 0;
  virtual Result DoDeinitStream(uint8_t* out, uint32_t* produced) = 0;
  virtual Result DoTagFrame(uint8_t* /*out*/, uint32_t /*capacity*/, uint32_t* /*produced*/) { return 0; }
  virtual Result DoCloseStream() = 0;

  uint32_t chunk_ = 0;
  bool open_ = false;
};

}  // namespace corvane
