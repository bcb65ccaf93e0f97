#pragma once
// Writing XML text by hand, byte for byte: files that other programs read
// keep their exact layout, which no general writer reproduces.
#include <string>
#include <string_view>

namespace corvane {

// Element text with " & ' < > as entities. Characters that XML 1.0 does not
// allow (control characters, surrogates, U+FFFE and U+FFFF) and bytes that
// are not UTF-8 are dropped, so that no value can make the file unreadable.
std::string XmlEscapeText(std::string_view text);

// One element holding text: "<name>text</name>", or "<name />" when empty.
std::string XmlTextElement(std::string_view name, std::string_view text);

}  // namespace corvane
