// A folder that lasts as long as a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
        : path(parent / "sixteen-XXXXXX") {
        // mkdtemp writes a unique suffix over the six X's in place, so path holds the real name
        // afterwards.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~TemporaryFolder() {
        // With an error code, remove_all reports a file error here instead of throwing, which
        // would end the program from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};
