/*
 * Decodes and encodes UTF-8. DecodeUtf8 checks one sequence strictly, NextCodePoint turns a failed
 * decode into U+FFFD and a one-byte step, and AppendUtf8 writes a code point as one to four bytes.
 */
#include "base/utf8.h"

#include <cstdint>

namespace corvane {

size_t DecodeUtf8(std::string_view text, size_t i, char32_t* code) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = byte(i);
  if (lead < 0x80) {
    *code = lead;
    return 1;
  }
  // A lead of 110xxxxx gives 2 bytes, 1110xxxx gives 3 and 11110xxx gives 4; a continuation byte
  // or 0xF8 and above gives 0.
  const size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  // 0x7F >> length keeps the lead's payload bits, for example mask 0x0F for a three-byte lead.
  char32_t c = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The table rejects overlong forms: C0 80 decodes to 0, which is below kSmallest[2] = 0x80.
  if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  *code = c;
  return length;
}

char32_t NextCodePoint(std::string_view text, size_t& i) {
  char32_t c = kReplacementCharacter;
  const size_t length = DecodeUtf8(text, i, &c);
  // On failure it steps a single byte, so the next byte is tried as a fresh lead.
  i += length ? length : 1;
  return length ? c : kReplacementCharacter;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // U+1F600 becomes F0 9F 98 80.
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace corvane
