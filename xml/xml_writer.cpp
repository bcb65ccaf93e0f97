/*
 * Builds escaped XML text byte by byte. XmlEscapeText decodes one UTF-8 character at a time, drops
 * bytes it cannot decode and characters XML 1.0 forbids, and turns the five markup characters into
 * entities. XmlTextElement wraps that result in an element.
 */
#include "xml/xml_writer.h"

#include <cstdint>

#include "base/utf8.h"

namespace corvane {

namespace {

bool AllowedInXml(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

std::string XmlEscapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const size_t length = DecodeUtf8(text, i, &c);
    // Advancing one byte keeps the loop moving past undecodable input.
    if (length == 0) {  // a stray byte
      ++i;
      continue;
    }
    if (AllowedInXml(c)) {
      switch (c) {
        case '"': out += "&quot;"; break;
        case '&': out += "&amp;"; break;
        case '\'': out += "&apos;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out.append(text.substr(i, length));
      }
    }
    i += length;
  }
  return out;
}

std::string XmlTextElement(std::string_view name, std::string_view text) {
  const std::string escaped = XmlEscapeText(text);
  std::string out;
  out += '<';
  out += name;
  // Checked after escaping, so text holding only dropped characters, such as "\x01", also yields
  // "<name />".
  if (escaped.empty()) return out + " />";
  out += '>';
  out += escaped;
  out += "</";
  out += name;
  out += '>';
  return out;
}

}  // namespace corvane
