/*
 * Sends diagnostic lines to an installable sink or to standard error. It turns result codes into
 * text through a fixed table; CheckHR adds the hexadecimal code, and Result::Message adds a
 * layer's reason.
 */
#include "base/diagnostics.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace corvane {
namespace {

std::mutex sinkMutex;
std::function<void(std::string_view)> sinkFunction;

struct Description {
  uint32_t code;
  const char* text;
};

constexpr Description kDescriptions[] = {
    {rc::Fail, "An undetermined error occurred."},
    {rc::OutOfMemory, "Not enough memory is available to complete the operation."},
    {rc::InvalidArg, "An invalid parameter was passed to the returning function."},
    {rc::NoAudioDriver, "No usable audio driver is available."},
    {rc::NoAudioDevice, "The audio driver lists no output device."},
    {rc::DeviceOpenFailed, "The audio output device could not be opened."},
    {rc::BufferLost, "The sound buffer does not exist."},
    {rc::InvalidCall, "This function is not valid for the current state of this object."},
    {rc::LockFailed, "The buffer could not be locked."},
    {rc::FileWriteFailed, "The file could not be written."},
    {rc::FileReadFailed, "The file could not be read."},
};

}  // namespace

void SetDiagnosticSink(std::function<void(std::string_view)> sink) {
  std::lock_guard lock(sinkMutex);
  sinkFunction = std::move(sink);
}

void DebugStr(std::string_view text) {
  std::lock_guard lock(sinkMutex);
  // The lock is held while the sink runs, so a sink must not call DebugStr itself.
  if (sinkFunction) {
    sinkFunction(text);
    return;
  }
  // The precision prints exactly the view's bytes, which need not end in a null.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void DebugInt(long long value) { DebugStr(std::to_string(value)); }

std::string DescribeResult(uint32_t code) {
  // The table is searched in order; an unlisted code falls through.
  for (const auto& d : kDescriptions)
    if (d.code == code) return d.text;
  return "Unrecognized Error";
}

std::string Result::Message() const {
  if (Ok()) return {};
  return reason_.empty() ? DescribeResult(code_) : DescribeResult(code_) + " (" + reason_ + ")";
}

bool CheckHR(uint32_t code, std::string_view text) {
  if (code == 0) return false;
  // Eight hex digits and the terminating null. 0x80CF0003 with "open" gives "open [HR=80CF0003]
  // The audio output device could not be opened."
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08X", code);
  std::string line(text);
  line += " [HR=";
  line += hex;
  line += "] ";
  line += DescribeResult(code);
  DebugStr(line);
  return true;
}

}  // namespace corvane
