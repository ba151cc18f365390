/*
 * Decodes by taking one character at a time off the front of the text, and encodes by choosing the
 * number of bytes from the size of each code point. The UTF-16 length is counted on the decoded
 * text, so malformed bytes count as their replacement characters.
 */
#include "engine/base/utf8.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kBitsPerContinuation = 6;

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. A single one bit
    // marks a continuation byte that has no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // Keeps the lead's payload bits: for length 3 the mask is 0x0f, and 0xE2 yields 2.
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
        character = character << kBitsPerContinuation | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int continuations = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // For two continuations 0xff80 >> 2 is 0x3fe0; the cast to char keeps 0xe0, the lead of a
        // three-byte sequence.
        const unsigned marker = continuations == 0 ? 0 : 0xff80u >> continuations;
        bytes += static_cast<char>(marker | character >> (continuations * kBitsPerContinuation));
        for (int i = continuations - 1; i >= 0; --i) {
            bytes += static_cast<char>(0x80 | (character >> (i * kBitsPerContinuation) & 0x3f));
        }
    }
    return bytes;
}

int Utf16Length(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    const auto pairs =
        std::ranges::count_if(characters, [](char32_t character) { return character > 0xffff; });
    // A code point above 0xffff needs a surrogate pair, hence one extra unit.
    return static_cast<int>(std::ssize(characters) + pairs);
}
