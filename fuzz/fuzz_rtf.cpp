// Feeds arbitrary bytes to the diary's RTF reader. What it reads must write
// and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "auxiliary/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane;
  const auto read = ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read) return 0;
  // Runs of one look may join in the first round; after it nothing changes.
  const auto once = ReadRtf(WriteRtf(*read));
  if (!once) std::abort();
  const auto twice = ReadRtf(WriteRtf(*once));
  if (!twice || *twice != *once) std::abort();
  return 0;
}
