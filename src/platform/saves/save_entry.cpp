/*
 * Turns preference values into typed text with a seal, and back. Encoding names the type, formats
 * the value and seals the result; decoding computes the seal afresh from the same fields and
 * parses the text only if the two agree.
 */
#include "platform/saves/save_entry.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <charconv>

#include "engine/base/failure.h"

namespace {

using Value = PreferenceStore::Value;

// Indexed by the variant's alternative, so the order must follow Value. The names are stored and
// DecodeEntry compares against them, so changing one makes existing entries unreadable.
constexpr std::array<std::string_view, std::variant_size_v<Value>> kTypeNames{"int", "float", "string"};

// The seal covers the name and the type, so a sealed value cannot be passed off as another.
std::string SealFor(const EntryName& name, const SaveEntry& entry, const SaveKey& key) {
    if (name.store == kPlainStore) return {};
    // The key's length marks where the key ends, even if it holds a colon: key "a:b" with text "c"
    // gives 3:a:b:c, but key "a" with text "b:c" gives 1:a:b:c.
    return key.Seal(
        fmt::format("{}:{}:{}:{}:{}", name.store, entry.type, name.key.size(), name.key, entry.text));
}

template <class Number>
std::optional<Value> Parse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number must fill the whole text: "12x" stops at the x and gives nothing, as do an empty
    // text and an int out of range.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

SaveKey SaveKey::Generate() {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> random{};
    if (RAND_bytes(random.data(), random.size()) != 1) throw Failure("no random numbers for the save's key");
    return SaveKey({random.begin(), random.end()});
}

std::string SaveKey::Seal(std::string_view message) const {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!HMAC(EVP_sha256(), bytes.data(), static_cast<int>(bytes.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(),
              nullptr)) {
        throw Failure("a saved value cannot be sealed");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

SaveEntry EncodeEntry(const EntryName& name, const Value& value, const SaveKey& key) {
    SaveEntry entry{.type = std::string(kTypeNames[value.index()]),
                    .text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value)};
    // Sealed last, because the seal covers the type and text set above.
    entry.seal = SealFor(name, entry, key);
    return entry;
}

std::optional<Value> DecodeEntry(const EntryName& name, const SaveEntry& entry, const SaveKey& key) {
    if (entry.seal != SealFor(name, entry, key)) return std::nullopt;
    if (entry.type == "int") return Parse<int>(entry.text);
    if (entry.type == "float") return Parse<float>(entry.text);
    if (entry.type == "string") return entry.text;
    return std::nullopt;
}
