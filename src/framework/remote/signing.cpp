/*
 * Derives an MD5 signature from an input, a game id and a secret held in the settings.
 * GetMD5Verify calls EncodeInterweaved, which deals id and secret out to two halves, puts the
 * first before the input, puts that text's MD5 before it and encodes the whole with the second
 * half as the key; the result is hashed once more. Texts are split into 16-bit units, one per
 * char32_t, whereas Encode works on bytes.
 */
#include "framework/remote/signing.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings.h"
#include "framework/tools/parsing.h"

namespace RVFramework::AABB {
namespace {

constexpr std::size_t kSecretLength = 19;
constexpr std::size_t kDigestBytes = 16;

constexpr char32_t kLastAscii = 0x7f;
constexpr char32_t kHighSurrogates = 0xd800;
constexpr char32_t kLowSurrogates = 0xdc00;
constexpr char32_t kSurrogatesPerHalf = 0x400;
constexpr char32_t kFirstPairedCharacter = 0x10000;

std::string Setting(const char* name) {
    return CurrentPorts().settings.String(name);
}

std::u32string Units(const std::string& text) {
    std::u32string units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < kFirstPairedCharacter) {
            units += character;
        } else {
            // For 0x1f600 the offset is 0xf600, which gives the units 0xd800 + 0x3d = 0xd83d and
            // 0xdc00 + 0x200 = 0xde00.
            const char32_t offset = character - kFirstPairedCharacter;
            units.push_back(kHighSurrogates + offset / kSurrogatesPerHalf);
            units.push_back(kLowSurrogates + offset % kSurrogatesPerHalf);
        }
    }
    return units;
}

// Half a surrogate pair has no UTF-8 form.
std::string UnitText(char32_t unit) {
    // Covers both halves, 0xd800 to 0xdfff. Units are converted one at a time, so a pair comes out
    // as two replacement characters.
    const bool surrogate = unit >= kHighSurrogates && unit < kLowSurrogates + kSurrogatesPerHalf;
    return EncodeUtf8(std::u32string(1, surrogate ? kReplacementCharacter : unit));
}

}  // namespace

void Show(const std::string& key) {
    std::vector<int> table;
    for (const char32_t unit : Units(key)) {
        // The table's size is the unit's position here. Secret adds it back, so "abc" (97, 98, 99)
        // is logged as {97,97,97}.
        table.push_back(static_cast<int>(unit) - static_cast<int>(table.size()));
    }
    Log::Info(fmt::format("{{{}}}", fmt::join(table, ",")));
}

std::string Secret() {
    std::string table = Setting("signingTable");
    std::erase_if(table, [](char character) { return character == '{' || character == '}'; });
    const std::vector<std::string_view> entries = Split(table, ',');
    if (entries.size() != kSecretLength) throw Failure("The signing table must hold 19 numbers");

    std::string secret;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The sum is cut to 16 bits, so the entry 97 at position 2 gives 99, a "c", and the entry
        // -1 at position 2 gives 1.
        secret += UnitText(static_cast<char16_t>(ParseInteger<int>(entries[i]) + i));
    }
    return secret;
}

void Interweave(const std::string& s1, const std::string& s2, std::string& t1, std::string& t2) {
    // With "ab" and "xyz" this is "ab2xyz3": t1 gets "a2y3" and t2 gets "bxz" plus the filler.
    // Joining comes before clearing, so an output may be the same string as an input.
    const std::u32string joined = Units(fmt::format("{}{}{}{}", s1, Utf16Length(s1), s2, Utf16Length(s2)));
    t1.clear();
    t2.clear();
    for (std::size_t i = 0; i < joined.size(); ++i) {
        (i % 2 == 0 ? t1 : t2) += UnitText(joined[i]);
    }
    if (joined.size() % 2 != 0) t2 += Setting("signingFiller");
}

std::string MD5(const std::string& input) {
    std::string ascii;
    for (const char32_t unit : Units(input)) {
        ascii += unit <= kLastAscii ? static_cast<char>(unit) : '?';
    }
    std::array<unsigned char, kDigestBytes> digest{};
    if (!EVP_Digest(ascii.data(), ascii.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw Failure("MD5 is not available");
    }
    // The format applies to each byte, so 5 becomes "05" and the text always has 32 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Encode(const std::string& src, const std::string& key) {
    if (key.empty()) return src;
    const std::string marker = Setting("signingMarker");
    std::string encoded;
    for (std::size_t i = 0; i < src.size(); ++i) {
        // The key repeats when it is shorter than `src`. Both bytes count as unsigned, so a sum
        // lies between 0 and 510 and is not wrapped to a byte.
        const int sum = static_cast<unsigned char>(src[i]) + static_cast<unsigned char>(key[i % key.size()]);
        encoded += marker + std::to_string(sum);
    }
    return encoded;
}

std::string EncodeInterweaved(const std::string& sourceData, const std::string& gid,
                              const std::string& secret) {
    std::string t1;
    std::string t2;
    Interweave(gid, secret, t1, t2);
    const std::string body = t1 + sourceData;
    return Encode(MD5(body) + body, t2);
}

std::string GetMD5Verify(const std::string& input, const std::string& gid) {
    return MD5(EncodeInterweaved(input, gid, Setting("signingVerifySecret")));
}

}  // namespace RVFramework::AABB
