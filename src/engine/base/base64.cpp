/*
 * Wraps OpenSSL's block coder in strings. Its decoder is lenient about padding and counts padded
 * bytes as data, so FromBase64 checks the padding first and trims the result last.
 */
#include "engine/base/base64.h"

#include <openssl/evp.h>

namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Five bytes need 8 digits, plus one byte for the terminating zero that EVP_EncodeBlock
    // writes; the resize cuts that off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // OpenSSL decodes padding as zero bytes wherever it stands, so that is checked here.
    const std::size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);
    if (digits.size() % 4 != 0 || padding > 2 || digits.find('=') < digits.size() - padding)
        return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(WritableBytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
    // The length still includes the padding here, and is -1 for a character outside the alphabet.
    if (length != std::ssize(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}
