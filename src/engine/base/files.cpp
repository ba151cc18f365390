#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/failure.h"

namespace {

// What mkostemp fills in: six letters or digits.
constexpr std::string_view kDraftSuffix = ".XXXXXX";

bool IsDraftCharacter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9');
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// A rename lasts only once the folder that holds it has reached the disk.
void SyncFolderOf(const std::string& path) {
    const int folder = open(std::filesystem::absolute(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void ReplaceFile(const std::string& path, std::string_view bytes, unsigned permissions) {
    std::string draft = path + std::string(kDraftSuffix);
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    const bool replaced = file >= 0 && fchmod(file, permissions) == 0 && WriteAll(file, bytes) &&
                          fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    const int error = errno;
    if (file >= 0) close(file);
    if (replaced) return SyncFolderOf(path);
    if (file >= 0) unlink(draft.c_str());
    throw Failure(fmt::format("cannot write {}: {}", path, std::strerror(error)));
}

bool IsDraftOf(std::string_view name, std::string_view of) {
    if (name.size() != of.size() + kDraftSuffix.size() || !name.starts_with(of)) return false;
    const std::string_view suffix = name.substr(of.size());
    return suffix.front() == kDraftSuffix.front() &&
           std::all_of(suffix.begin() + 1, suffix.end(), IsDraftCharacter);
}
