// A save kept on another disk than the data folder, behind a link, as a synced folder on a second drive is.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>

#include "engine/base/failure.h"
#include "platform/saves_fixture.h"
#include "support/full_disk.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// While set, this folder stands for another disk. It is set and cleared only while no save is open.
std::string otherDisk;

bool IsOnOtherDisk(const char* path) {
    std::error_code error;
    return fs::weakly_canonical(path, error).string().starts_with(otherDisk + "/");
}

}  // namespace

// Stands in for the C library's, so that a test can play on two file systems where the machine has one:
// a rename into or out of the other disk fails as it does across file systems.
extern "C" int rename(const char* from, const char* to) noexcept {
    if (!otherDisk.empty() && IsOnOtherDisk(from) != IsOnOtherDisk(to)) {
        errno = EXDEV;
        return -1;
    }
    return static_cast<int>(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

namespace {

enum class SecondDisk { StoodInFor, Real };

// A writable file system other than the one that holds the temporary folder, if the machine has one.
std::optional<fs::path> RealSecondDisk() {
    const fs::path candidate = "/dev/shm";
    struct stat here {};
    struct stat there {};
    const bool usable = stat(fs::temp_directory_path().c_str(), &here) == 0 &&
                        stat(candidate.c_str(), &there) == 0 && S_ISDIR(there.st_mode) &&
                        access(candidate.c_str(), W_OK) == 0 && here.st_dev != there.st_dev;
    return usable ? std::optional(candidate) : std::nullopt;
}

class SaveOnAnotherDiskTest : public SavesFixture, public testing::WithParamInterface<SecondDisk> {
protected:
    void SetUp() override {
        if (GetParam() == SecondDisk::StoodInFor) {
            fs::create_directories(synced);
            otherDisk = fs::canonical(synced);
        } else if (const auto disk = RealSecondDisk()) {
            secondDisk.emplace(*disk);
            fs::create_directory_symlink(secondDisk->Path(), synced);
        } else {
            GTEST_SKIP() << "this machine has no second file system to write on";
        }
        SaveCoins(1);
        LinkSave();
    }
    void TearDown() override { otherDisk.clear(); }

    // Each file in the folder, with its bytes.
    static std::map<std::string, std::string> Contents(const std::string& of) {
        std::map<std::string, std::string> contents;
        for (const auto& file : fs::directory_iterator(of)) {
            contents[file.path().filename()] = ReadFile(file.path()).value_or("(unreadable)");
        }
        return contents;
    }

    std::optional<TemporaryFolder> secondDisk;
};

// What a player meets: a save damaged on the second drive, or brought there from another machine.
struct Trouble {
    const char* name;
    void (*cause)(const fs::path& dataFolder, const std::string& linkedSave);
    SaveNotice notice;
    int coins;
};

void Damage(const fs::path& /*dataFolder*/, const std::string& linkedSave) {
    constexpr std::streamoff kFromOffset = 100;
    constexpr size_t kGarbage = 500;
    std::fstream save(linkedSave, std::ios::in | std::ios::out | std::ios::binary);
    save.seekp(kFromOffset);
    save << std::string(kGarbage, '\x9d');
}

void LoseKey(const fs::path& dataFolder, const std::string& /*linkedSave*/) {
    fs::remove(dataFolder / "save.key");
}

void LoseKeyAndCopy(const fs::path& dataFolder, const std::string& linkedSave) {
    LoseKey(dataFolder, linkedSave);
    fs::remove(dataFolder / "last-good.db");
}

const Trouble kTroubles[] = {
    {"damaged", Damage, SaveNotice::Restored, 1},
    {"without its key", LoseKey, SaveNotice::Restored, 1},
    {"without its key or a copy", LoseKeyAndCopy, SaveNotice::StartedAfresh, 0},
};

TEST_P(SaveOnAnotherDiskTest, IsSetAsideWholeAndRestoredBehindItsLink) {
    for (const Trouble& trouble : kTroubles) {
        SCOPED_TRACE(trouble.name);
        fs::remove_all(In("damaged-1"));
        log.warnings.clear();
        trouble.cause(folder, LinkedSave());
        const auto found = Contents(synced);
        {
            SqliteSaves saves(folder);
            EXPECT_EQ(saves.TakeNotice(), trouble.notice);
            EXPECT_EQ(saves.guarded.GetInt("coins"), trouble.coins);
            saves.guarded.SetInt("coins", 2);
        }
        auto setAside = Contents(In("damaged-1"));
        setAside.erase("save.key");
        setAside.erase("last-good.db");
        EXPECT_EQ(setAside, found);
        EXPECT_TRUE(fs::is_symlink(In("save.db")));
        EXPECT_EQ(SavedCoins(), 2);
        EXPECT_THAT(log.warnings, Contains(HasSubstr(In("damaged-1"))));
        SaveCoins(1);
    }
}

TEST_P(SaveOnAnotherDiskTest, ACopyCutShortLeavesTheSaveWhereItWasAndNoFolderBehind) {
    Overwrite("save.db", "broken");
    {
        const FullDisk full;
        EXPECT_THAT([this] { SqliteSaves{folder}; },
                    ThrowsMessage<Failure>(AllOf(HasSubstr("island.db:"), HasSubstr("File too large"))));
    }
    EXPECT_EQ(ReadFile(LinkedSave()), "broken");
    EXPECT_FALSE(fs::exists(In("damaged-1")));

    EXPECT_EQ(SqliteSaves(folder).TakeNotice(), SaveNotice::Restored);
    EXPECT_EQ(ReadFile(In("damaged-1/island.db")), "broken");
}

// What was moved stays moved, what was not stays where it was, and no try leaves an empty folder.
TEST_P(SaveOnAnotherDiskTest, AFileThatCanBeNeitherMovedNorCopiedLosesNothing) {
    Overwrite("save.db", "broken");
    fs::create_directory(LinkedSave() + "-wal");
    for (int start = 0; start < 2; ++start) {
        EXPECT_THAT([this] { SqliteSaves{folder}; },
                    ThrowsMessage<Failure>(AllOf(HasSubstr("island.db-wal:"), HasSubstr("Is a directory"))));
    }
    EXPECT_THAT(Contents(In("damaged-1")), ElementsAre(Pair("island.db", "broken")));
    EXPECT_FALSE(fs::exists(In("damaged-2")));
    EXPECT_TRUE(fs::is_directory(LinkedSave() + "-wal"));

    fs::remove(LinkedSave() + "-wal");
    EXPECT_EQ(SqliteSaves(folder).TakeNotice(), SaveNotice::Restored);
    EXPECT_EQ(SavedCoins(), 1);
}

INSTANTIATE_TEST_SUITE_P(, SaveOnAnotherDiskTest, testing::Values(SecondDisk::StoodInFor, SecondDisk::Real),
                         [](const auto& disk) {
                             return disk.param == SecondDisk::Real ? "Real" : "StoodInFor";
                         });

}  // namespace
