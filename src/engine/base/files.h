// Whole-file reading and writing. Bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file whole or not at all, even across a power cut. Throws Failure when it cannot.
void ReplaceFile(const std::string& path, std::string_view bytes, unsigned permissions = 0644);

// Moves the file, to another file system too: there the copy is whole and on disk before the original
// goes. Throws Failure, naming the file, when it can be neither moved nor copied; it is then where it was,
// and nothing of it is where it was going.
void MoveFile(const std::string& from, const std::string& to);

// Whether `name` is the draft that ReplaceFile leaves beside the file `of` when it is cut short.
bool IsDraftOf(std::string_view name, std::string_view of);
