#pragma once
// What the export needs of an MP3 encoder: the four calls of the classic
// encoder library interface, in their order (initialise, encode chunk after
// chunk, finish, close). Mono, 44.1 kHz, 128 kbit/s constant bit rate.
// Every call returns 0 for success or the encoder's error code; the public
// methods check their arguments once, the implementations get valid ones.
#include <cstdint>

namespace corvane {

class Mp3Encoder {
 public:
  virtual ~Mp3Encoder() = default;

  // beInitStream: the chunk size in samples and the output buffer's size.
  uint32_t InitStream(uint32_t* samplesPerChunk, uint32_t* outputBytes);
  // beEncodeChunk: one chunk of samples (the track's last may be shorter);
  // produced bytes into out, which holds the output buffer's size.
  uint32_t EncodeChunk(const int16_t* samples, uint32_t count, uint8_t* out, uint32_t* produced);
  // beDeinitStream: the stream's last bytes.
  uint32_t DeinitStream(uint8_t* out, uint32_t* produced);
  // Once the stream is finished: the frame that replaces its first frame,
  // telling players the encoder's delay, the padding and the length, so
  // that they play exactly the samples given (none when the encoder keeps
  // no such frame).
  uint32_t TagFrame(uint8_t* out, uint32_t capacity, uint32_t* produced);
  // beCloseStream.
  uint32_t CloseStream();

  static constexpr uint32_t kNotInitialised = 0x1000;
  static constexpr uint32_t kBadArguments = 0x1001;

 private:
  virtual uint32_t DoInitStream(uint32_t* samplesPerChunk, uint32_t* outputBytes) = 0;
  virtual uint32_t DoEncodeChunk(const int16_t* samples, uint32_t count, uint8_t* out, uint32_t* produced) = 0;
  virtual uint32_t DoDeinitStream(uint8_t* out, uint32_t* produced) = 0;
  virtual uint32_t DoTagFrame(uint8_t* /*out*/, uint32_t /*capacity*/, uint32_t* /*produced*/) { return 0; }
  virtual uint32_t DoCloseStream() = 0;

  uint32_t chunk_ = 0;
  bool open_ = false;
};

}  // namespace corvane
