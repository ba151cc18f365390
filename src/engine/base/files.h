// Whole-file reading and writing. Bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file whole or not at all, even across a power cut. Throws Failure when it cannot.
void ReplaceFile(const std::string& path, std::string_view bytes, unsigned permissions = 0644);

// Whether `name` is the draft that ReplaceFile leaves beside the file `of` when it is cut short.
bool IsDraftOf(std::string_view name, std::string_view of);
