#pragma once
// UTF-8 for the readers and writers of outside text (settings, presets,
// diary): one strict decoder, so that every file treats bytes that are not
// UTF-8 alike.
#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Length of the well-formed UTF-8 sequence at text[i] and its code point;
// 0 when the bytes there are not one (a stray or missing continuation byte,
// an overlong form, a surrogate, a value beyond U+10FFFF).
size_t DecodeUtf8(std::string_view text, size_t i, char32_t* code);

// The code point at text[i], moving i past it; what is not UTF-8 reads as
// U+FFFD, one byte at a time.
char32_t NextCodePoint(std::string_view text, size_t& i);

void AppendUtf8(std::string& out, char32_t code);

}  // namespace corvane
