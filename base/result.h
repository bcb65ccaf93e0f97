#pragma once
// The outcome of a call into a sound device or an encoder: success, or a
// result code (see diagnostics.h) with what the layer knows of the reason,
// such as the sound server's own words. The diagnostic line of a failure
// keeps its fixed form; the reason is for the person who reads a message.
#include <cstdint>
#include <string>
#include <utility>

namespace corvane {

class [[nodiscard]] Result {
 public:
  Result() = default;  // success
  Result(uint32_t code) : code_(code) {}  // a bare code converts: rc::Ok is success
  Result(uint32_t code, std::string reason) : code_(code), reason_(std::move(reason)) {}

  bool Ok() const { return code_ == 0; }
  bool Failed() const { return code_ != 0; }
  uint32_t Code() const { return code_; }
  const std::string& Reason() const { return reason_; }
  // The code's description, and the reason when the layer gave one:
  // "The audio output device could not be opened. (Connection refused)".
  std::string Message() const;

 private:
  uint32_t code_ = 0;
  std::string reason_;  // empty unless the layer said more than the code
};

}  // namespace corvane
