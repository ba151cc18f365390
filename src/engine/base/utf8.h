// Conversion between UTF-8 and code points. Malformed bytes read as U+FFFD.
#pragma once

#include <string>
#include <string_view>

constexpr char32_t kReplacementCharacter = 0xfffd;

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The length of the text in 16-bit units.
int Utf16Length(std::string_view text);
