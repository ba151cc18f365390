// Base64 as in RFC 4648.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string ToBase64(std::string_view bytes);

// The bytes, or nothing when the text is not Base64. White space is ignored.
std::optional<std::string> FromBase64(std::string_view text);
