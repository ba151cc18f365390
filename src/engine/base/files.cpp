#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/failure.h"

namespace {

// What mkostemp fills in: six letters or digits.
constexpr std::string_view kDraftSuffix = ".XXXXXX";
constexpr mode_t kPermissionBits = 07777;
constexpr size_t kReadChunk = size_t{64} * 1024;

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

// Writes a draft beside the file and renames it into place once it is on disk. The error, or 0.
int PutInPlace(const std::string& path, std::string_view bytes, unsigned permissions) {
    std::string draft = path + std::string(kDraftSuffix);
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    const bool replaced = file >= 0 && fchmod(file, permissions) == 0 && WriteAll(file, bytes) &&
                          fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    const int error = errno;
    if (file >= 0) close(file);
    if (replaced) {
        SyncFolderOf(path);
        return 0;
    }
    if (file >= 0) unlink(draft.c_str());
    return error;
}

// Reads a file whole, with its permissions, so that a copy of it can be made. The error, or 0.
int ReadOriginal(const std::string& path, std::string& bytes, mode_t& permissions) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return errno;
    struct stat status {};
    int error = fstat(file, &status) == 0 ? 0 : errno;
    permissions = status.st_mode & kPermissionBits;
    std::array<char, kReadChunk> chunk{};
    while (error == 0) {
        const ssize_t read = ::read(file, chunk.data(), chunk.size());
        if (read == 0) break;
        if (read > 0) bytes.append(chunk.data(), read);
        if (read < 0 && errno != EINTR) error = errno;
    }
    close(file);
    return error;
}

[[noreturn]] void FailToMove(const std::string& from, int error) {
    throw Failure(fmt::format("cannot move {}: {}", from, std::strerror(error)));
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
    if (const int error = PutInPlace(path, bytes, permissions)) {
        throw Failure(fmt::format("cannot write {}: {}", path, std::strerror(error)));
    }
}

void MoveFile(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) == 0) return;
    if (errno != EXDEV) FailToMove(from, errno);

    // A rename cannot leave its file system, so a copy that is whole and on disk takes the original's place.
    std::string bytes;
    mode_t permissions = 0;
    if (const int error = ReadOriginal(from, bytes, permissions)) FailToMove(from, error);
    if (const int error = PutInPlace(to, bytes, permissions)) FailToMove(from, error);
    if (unlink(from.c_str()) != 0) {
        const int error = errno;
        unlink(to.c_str());  // the original stays, so its copy must not
        FailToMove(from, error);
    }
    SyncFolderOf(from);
}

bool IsDraftOf(std::string_view name, std::string_view of) {
    if (name.size() != of.size() + kDraftSuffix.size() || !name.starts_with(of)) return false;
    const std::string_view suffix = name.substr(of.size());
    return suffix.front() == kDraftSuffix.front() &&
           std::all_of(suffix.begin() + 1, suffix.end(), IsDraftCharacter);
}
