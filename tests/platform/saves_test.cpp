/*
 * Checks what a save keeps and reports when its folder is edited, shared, full, read-only or can't
 * be locked. The usual path is to write through one SqliteSaves, let it close, meddle with the
 * files and open another on the same folder. A folder takes one open save at a time, so the blocks
 * that close the earlier one are needed. The program's own flock and its flag are global, so a
 * test that turns locks off has to turn them on again.
 */
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <thread>

#include "engine/base/failure.h"
#include "platform/saves_fixture.h"
#include "support/full_disk.h"

// Stands in for the C library's, so that a test can play on a file system that keeps no locks.
std::atomic<bool> locksUnsupported = false;

// Being defined in the program, this is the flock that its calls reach. It asks the kernel
// directly, as calling flock by name here would only call itself again.
extern "C" int flock(int file, int operation) noexcept {
    if (locksUnsupported) {
        errno = ENOLCK;
        return -1;
    }
    return static_cast<int>(syscall(SYS_flock, file, operation));
}

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;
using testing::ThrowsMessage;

using SavesTest = SavesFixture;

// While it lives, permissions bind this process even when the tests run as root.
class Unprivileged {
public:
    // Root is not bound by file permissions, so it becomes another user for a while; any other
    // user stays as it is. `user` is initialised before this body runs and so holds the old id.
    // Only the effective id changes, which is what lets the destructor go back.
    Unprivileged() { EXPECT_EQ(seteuid(user == 0 ? kNobody : user), 0); }
    ~Unprivileged() { EXPECT_EQ(seteuid(user), 0); }

private:
    static constexpr uid_t kNobody = 65534;
    uid_t user = geteuid();
};

// Commits as a running game would, and asks for a notice after each commit. The waits add up to
// about ten seconds before it gives up with nullopt.
std::optional<SaveNotice> PlayUntilNotice(SqliteSaves& saves) {
    for (int step = 0; step < 1000; ++step) {
        saves.Commit();
        if (const auto notice = saves.TakeNotice()) return notice;
        std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
}

// The values are ones that a careless round trip would change: "007" could return as 7, a third
// could lose digits, and the name with a quote could break out of an SQL statement.
TEST_F(SavesTest, BothStoresComeBackExactly) {
    PreferenceStore::Values plain, guarded;
    {
        SqliteSaves saves(folder);
        EXPECT_EQ(saves.TakeNotice(), std::nullopt);
        for (PreferenceStore* store : {&saves.plain, &saves.guarded}) {
            store->SetInt("least", INT_MIN);
            store->SetFloat("third", 1.0f / 3);
            store->SetFloat("endless", INFINITY);
            store->SetString("digits", "007");
            // The length of 3 is given because the text holds a zero byte, at which a plain C
            // string would end.
            store->SetString("'); --金币", std::string("a\0\xff", 3));
            store->SetString("", "");
            store->SetInt("gone", 1);
        }
        // Flushed first, so that the deletion and the change from number to text below have to
        // alter entries already stored, not just ones waiting in memory.
        ASSERT_TRUE(saves.Flush());
        saves.plain.DeleteKey("gone");
        saves.guarded.SetString("least", "retyped");
        plain = saves.plain.All();
        guarded = saves.guarded.All();
    }
    {
        SqliteSaves saves(folder);
        EXPECT_EQ(saves.plain.All(), plain);
        EXPECT_EQ(saves.guarded.All(), guarded);
        // Walks the snapshot taken earlier, so deleting from the store can't upset the loop.
        for (const auto& [key, value] : guarded) {
            saves.guarded.DeleteKey(key);
        }
    }
    SqliteSaves saves(folder);
    EXPECT_EQ(saves.plain.All(), plain);
    EXPECT_THAT(saves.guarded.All(), IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_EQ(OpenDirectly().execAndGet("PRAGMA journal_mode").getString(), "wal");
}

// The permissions are compared for equality, so even read access for the group would fail the
// test.
TEST_F(SavesTest, EachInstallHasItsOwnPrivateKey) {
    SaveCoins(1);
    const SqliteSaves other(temporary / "other");
    EXPECT_NE(ReadFile(In("save.key")), ReadFile(temporary / "other/save.key"));
    for (const char* name : {"save.key", "last-good.db"}) {
        EXPECT_EQ(fs::status(In(name)).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
    }
}

// Each of the four updates alters a different column of one entry: value, type, name and store.
// That makes four warnings, and "untouched" is the only guarded entry left. The count is taken
// after a further start, so it also shows that nothing is warned of twice.
TEST_F(SavesTest, AlteredValuesAreLoggedOnceKeptAsideAndReadAsMissing) {
    {
        SqliteSaves saves(folder);
        for (const char* name : {"edited", "retyped", "renamed", "untouched"}) {
            saves.guarded.SetInt(name, 5);
        }
        saves.plain.SetInt("smuggled", 5);
    }
    OpenDirectly().exec(R"(
        UPDATE entries SET value = 999 WHERE name = 'edited';
        UPDATE entries SET type = 'float' WHERE name = 'retyped';
        UPDATE entries SET name = 'diamond' WHERE name = 'renamed';
        UPDATE entries SET store = 'guarded' WHERE name = 'smuggled';
    )");
    {
        SqliteSaves saves(folder);
        EXPECT_THAT(saves.guarded.All(), ElementsAre(Key("untouched")));
        saves.guarded.SetInt("edited", 130);
    }
    EXPECT_EQ(SqliteSaves(folder).guarded.GetInt("edited"), 130);
    EXPECT_THAT(log.warnings, SizeIs(4));
    // The altered 999 is still kept after the game has stored its own 130 under the same name.
    EXPECT_EQ(OpenDirectly().execAndGet("SELECT value FROM rejected WHERE name = 'edited'").getInt(), 999);
}

// `first` stays open to the end and so holds the folder. It has also created save.key, and a path
// that leads through a regular file fails with "Not a directory".
TEST_F(SavesTest, AFolderThatIsTakenOrUnusableIsRefusedInOneLine) {
    const SqliteSaves first(folder);
    EXPECT_THAT([this] { SqliteSaves second(folder); }, ThrowsMessage<Failure>(HasSubstr("already running")));
    EXPECT_THAT(
        [this] { SqliteSaves inFile(In("save.key/x")); },
        ThrowsMessage<Failure>("cannot use the data folder " + In("save.key/x") + ": Not a directory"));
}

// A kill in the middle of writing a file leaves its draft beside it.
TEST_F(SavesTest, DraftsLeftByAKillAreClearedAwayAndNothingElse) {
    SaveCoins(1);
    LinkSave();
    fs::create_directories(In("damaged-1"));
    fs::create_directories(In("last-good.db.Folder"));
    // A draft is one of the save's file names, a dot and six letters or digits. For a linked save,
    // the name and folder of the file behind the link count.
    const std::vector<std::string> drafts{In("save.db.Xq3ZpA"), In("save.key.000000"),
                                          In("last-good.db.abcXYZ"), LinkedSave() + ".Zz09aB"};
    // Each misses by one thing: five characters, seven, a hyphen, a foreign name, a subfolder, and
    // two names in the synced folder that are not the linked save's. The directory made above fits
    // the pattern in full and stays because it is no file.
    const std::vector<std::string> others{
        In("save.db.Xq3Zp"),       In("save.db.Xq3ZpAB"),          In("save.key.Xq3Z-A"),
        In("notes.db.Xq3ZpA"),     In("damaged-1/save.db.Xq3ZpA"), synced + "/other.db.Xq3ZpA",
        synced + "/save.db.Xq3ZpA"};
    for (const std::string& path : drafts) {
        ReplaceFile(path, "draft");
    }
    for (const std::string& path : others) {
        ReplaceFile(path, "kept");
    }

    EXPECT_EQ(SavedCoins(), 1);
    for (const std::string& path : drafts) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
    for (const std::string& path : others) {
        EXPECT_EQ(ReadFile(path), "kept") << path;
    }
    EXPECT_TRUE(fs::is_directory(In("last-good.db.Folder")));
}

TEST_F(SavesTest, AFolderThatCannotBeLockedIsPlayedFromAfterOneWarning) {
    SaveCoins(1);
    LinkSave();  // so that two folders go unlocked
    locksUnsupported = true;
    {
        SqliteSaves saves(folder);
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("cannot be locked")));
        saves.guarded.SetInt("coins", 2);
    }
    // The flag holds for the whole program, so left set it would take the locks from later tests
    // too.
    locksUnsupported = false;
    EXPECT_EQ(SavedCoins(), 2);
}

// Nineteen flushes fail, for 2 to 20 coins, yet there is one error and one notice. Once there is
// room, PlayUntilNotice only commits and sets nothing, so the waiting values have to be written
// without a new change.
TEST_F(SavesTest, AFullDiskIsReportedOnceAndWritingResumesByItself) {
    SaveCoins(1);
    {
        // Held in an optional so that the disk can get room again while the save is still open.
        std::optional<FullDisk> full(std::in_place);
        SqliteSaves saves(folder);
        saves.plain.SetInt("early", 1);
        for (int coins = 2; coins <= 20; ++coins) {
            saves.guarded.SetInt("coins", coins);
            EXPECT_FALSE(saves.Flush());
        }
        EXPECT_EQ(saves.TakeNotice(), SaveNotice::CannotWrite);
        EXPECT_THAT(log.errors, SizeIs(1));
        full.reset();
        EXPECT_EQ(PlayUntilNotice(saves), SaveNotice::WritingAgain);
    }
    SqliteSaves saves(folder);
    EXPECT_EQ(saves.guarded.GetInt("coins"), 20);
    EXPECT_TRUE(saves.plain.HasKey("early"));
}

TEST_F(SavesTest, QuittingOnAFullDiskLeavesTheOldSaveGood) {
    {
        // Declared before `saves` and so destroyed after it: the disk is still full while the save
        // closes.
        std::optional<FullDisk> full;
        SqliteSaves saves(folder);
        saves.guarded.SetInt("coins", 1);
        ASSERT_TRUE(saves.Flush());
        full.emplace();
        saves.guarded.SetInt("coins", 2);
    }
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("could not be saved")));
    EXPECT_EQ(SavedCoins(), 1);
    EXPECT_FALSE(fs::exists(In("damaged-1")));
}

TEST_F(SavesTest, AReadOnlyFolderIsPlayedFromAndWrittenOnceItCanBe) {
    // Lets the other user create the data folder in here. The save is made only after the switch,
    // so that user owns the files and may change their modes.
    fs::permissions(temporary.Path(), fs::perms::all);
    const Unprivileged player;
    SaveCoins(1);
    // With the file and its folder both closed to writing, the save can neither be changed nor
    // replaced by a new file.
    chmod(In("save.db").c_str(), 0400);
    chmod(folder.c_str(), 0500);
    {
        SqliteSaves saves(folder);
        EXPECT_EQ(saves.guarded.GetInt("coins"), 1);
        saves.guarded.SetInt("coins", 2);
        EXPECT_FALSE(saves.Flush());
        chmod(In("save.db").c_str(), 0600);
        chmod(folder.c_str(), 0700);
        // The same open save must succeed now, without a restart and without the coins being set
        // again.
        EXPECT_TRUE(saves.Flush());
    }
    EXPECT_EQ(SavedCoins(), 2);
}

// The folder itself stays writable, so the save could have been moved aside. The start must fail
// instead, as a file that can't be opened says nothing about its contents.
TEST_F(SavesTest, ASaveThatIsOnlyOutOfReachIsNotTakenForDamaged) {
    fs::permissions(temporary.Path(), fs::perms::all);
    const Unprivileged player;
    SaveCoins(1);
    chmod(In("save.db").c_str(), 0);
    EXPECT_THROW(SavedCoins(), Failure);
    EXPECT_FALSE(fs::exists(In("damaged-1")));
}

// Runs in a child process, so the changed environment doesn't reach other tests. The two answers
// are printed with nothing between them, and the pattern matches them joined: first the absolute
// XDG folder, then the one under HOME, because a relative XDG_DATA_HOME is ignored. stderr is
// unbuffered, so _exit loses none of it.
TEST(DefaultDataFolder, FollowsTheXdgConvention) {
    const auto check = [] {
        setenv("HOME", "/home/ann", 1);
        setenv("XDG_DATA_HOME", "/data", 1);
        std::fputs(DefaultDataFolder().c_str(), stderr);
        setenv("XDG_DATA_HOME", "relative", 1);
        std::fputs(DefaultDataFolder().c_str(), stderr);
        _exit(0);
    };
    EXPECT_EXIT(check(), testing::ExitedWithCode(0),
                "^/data/isle-of-sixteen/home/ann/.local/share/isle-of-sixteen$");
}

}  // namespace
