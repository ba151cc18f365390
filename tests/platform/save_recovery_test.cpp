/*
 * Breaks a save by damage, deletion or a killed process, then opens it again and checks which
 * values survive, which notice is given and what is set aside. Whatever must die in the middle of
 * play runs in a forked child, while the parent keeps the assertions and opens the same folder
 * once the child is gone. The child's memory is its own, log included, so it reports back through
 * its exit status, a pipe or a shared page. A save open on the folder has to be closed before the
 * next one is opened, which is why so many of them sit in blocks of their own.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

#include "platform/saves_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Serves both as the unit for damaging a save and as the size of the memory shared with a child.
constexpr size_t kPageSize = 4096;

class SaveRecoveryTest : public SavesFixture {
protected:
    // Runs `play` in a child process and kills that at a random moment, up to `longest` from now.
    void KillDuring(std::chrono::microseconds longest, const std::function<void()>& play) {
        // The child works on a copy of the log, so the parent can't see errors there. An error
        // becomes exit status 1 instead, which the check for death by SIGKILL at the end turns
        // into a failure.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::Guarded(play);
            if (!log.errors.empty()) _exit(1);
            // A child that finishes early waits here, so that the kill is what ends it, however
            // late it comes.
            pause();
        }
        // The factor lies from 0 up to but not including 1, so the kill may come before the child
        // has done anything at all.
        std::this_thread::sleep_for(longest * std::uniform_real_distribution()(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed by itself";
    }

    // Runs `play` on an open save in a child process, and kills that once `play` is done.
    void KillAfter(const std::function<void(SqliteSaves&)>& play) {
        // The child sends one byte through this pipe when `play` is done, and the parent's read
        // blocks until then.
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::Guarded([&] {
                // The save is still open when the kill comes, as the child pauses inside this
                // scope. Its destructor doesn't run, so nothing is written by an orderly close.
                SqliteSaves saves(folder);
                play(saves);
                if (log.errors.empty() && write(done[1], "", 1) != 1) _exit(1);
                pause();
            });
            // Reached only if the guarded part ends early. The child must not return from here, or
            // it would go on running the tests beside its parent.
            _exit(1);
        }
        // With the parent's own writing end closed, a child that dies without a word makes the
        // read return 0 instead of blocking for good.
        close(done[1]);
        char ignored = 0;
        ASSERT_EQ(read(done[0], &ignored, 1), 1) << "the child failed by itself";
        close(done[0]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    // How long a first start takes on this machine, so that kills land all through one.
    std::chrono::microseconds StartingTime() const {
        // The first start is not timed, so that one-off costs stay out of the measure. Both use
        // folders of their own, which leaves the tested one untouched. The timed object is a
        // temporary, so closing it counts too.
        SqliteSaves(temporary / "warm-up").Flush();
        const auto began = std::chrono::steady_clock::now();
        SqliteSaves(temporary / "timed").guarded.SetInt("coins", 1);
        return std::chrono::ceil<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
    }

    // A fixed seed repeats the same row of delays in each run, though where they land in the
    // child's work still varies.
    std::mt19937 random{16};
};

// Round n saves n coins and expects n back, so a copy left over from an earlier round would show.
// The damaged file must turn up byte for byte in damaged-n, one new folder for each round.
TEST_F(SaveRecoveryTest, ADamagedSaveIsKeptAsItWasAndTheCopyRestored) {
    // These range from an empty file to one changed letter in a name. The fifth overwrites bytes
    // 8192 to 12287, the third page, and needs a save of at least 8192 bytes, or the string
    // throws.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes = "not a database at all"; },
        [](std::string& bytes) { bytes[18] = 9; },  // the header's write version
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(2 * kPageSize, kPageSize, kPageSize, 'x'); },
        [](std::string& bytes) { bytes[bytes.rfind("coins")] = 'j'; },
    };
    int round = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++round);
        SaveCoins(round);
        std::string bytes = ReadFile(In("save.db")).value();
        damage(bytes);
        Overwrite("save.db", bytes);

        SqliteSaves saves(folder);
        EXPECT_EQ(saves.TakeNotice(), SaveNotice::Restored);
        EXPECT_EQ(saves.guarded.GetInt("coins"), round);
        EXPECT_EQ(ReadFile(In(fmt::format("damaged-{}/save.db", round))), bytes);
    }
    EXPECT_EQ(SqliteSaves(folder).TakeNotice(), std::nullopt);
}

// The copy put back holds 1 coin while the save holds 2, then 3. Getting 2 and 3 back proves that
// the values come from the save itself, although its key is gone in the first round and wrong in
// the second.
TEST_F(SaveRecoveryTest, ALostOrWrongKeyCostsNothingEvenWhenTheCopyIsOld) {
    SaveCoins(1);
    const std::string oldCopy = ReadFile(In("last-good.db")).value();
    for (const bool lost : {true, false}) {
        const int coins = lost ? 2 : 3;
        SaveCoins(coins);
        Overwrite("last-good.db", oldCopy);
        Overwrite("save.key", std::string(32, 'x'));
        if (lost) fs::remove(In("save.key"));

        SqliteSaves saves(folder);
        EXPECT_EQ(saves.TakeNotice(), SaveNotice::Restored);
        EXPECT_EQ(saves.guarded.GetInt("coins"), coins);
    }
    EXPECT_TRUE(fs::exists(In("damaged-2/save.db")));
}

// Removing an open file takes away only its name, so the running game can go on writing to it
// while no later start will find it. The 2 is set after the removal, so a copy made at the flush,
// with 1, would not be enough.
TEST_F(SaveRecoveryTest, TheCopyAloneBringsBackASaveDeletedDuringPlay) {
    {
        SqliteSaves saves(folder);
        saves.guarded.SetInt("coins", 1);
        saves.Flush();
        fs::remove(In("save.db"));
        fs::remove(In("save.key"));
        saves.guarded.SetInt("coins", 2);
    }
    EXPECT_EQ(SavedCoins(), 2);
}

// The key is set aside along with both broken files, and compared with the bytes it had before the
// damage.
TEST_F(SaveRecoveryTest, WithNothingToRestoreEverythingIsKeptAndPlayStartsAfresh) {
    SaveCoins(1);
    const auto key = ReadFile(In("save.key"));
    Overwrite("save.db", "broken save");
    Overwrite("last-good.db", "broken copy");
    {
        SqliteSaves saves(folder);
        EXPECT_EQ(saves.TakeNotice(), SaveNotice::StartedAfresh);
        EXPECT_FALSE(saves.guarded.HasKey("coins"));
        saves.guarded.SetInt("coins", 2);
    }
    EXPECT_EQ(SavedCoins(), 2);
    EXPECT_EQ(ReadFile(In("damaged-1/save.db")), "broken save");
    EXPECT_EQ(ReadFile(In("damaged-1/last-good.db")), "broken copy");
    EXPECT_EQ(ReadFile(In("damaged-1/save.key")), key);
}

// After a fork, ordinary memory is separate, so the counter lives in a shared mapping, where the
// parent can read what the child stored before it was killed.
TEST_F(SaveRecoveryTest, AKillNeverSplitsAStepNorTakesBackAFlushedOne) {
    void* shared = mmap(nullptr, kPageSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& flushed = *new (shared) std::atomic<int>(0);
    // Three times a first start leaves room for kills during opening as well as among the steps.
    auto longest = 3 * StartingTime();
    for (int round = 0; round < 60; ++round) {
        // On a machine that has slowed down since, the kills would all come before the first flush.
        if (flushed == 0 && round % 10 == 9) longest *= 2;
        KillDuring(longest, [&] {
            SqliteSaves saves(folder);
            // Each child carries on from the last step on disk. The two stores are changed one
            // after the other and committed together, so a kill between the two calls must not
            // leave paid at 8 with bought at 7.
            for (int step = saves.plain.GetInt("bought") + 1;; ++step) {
                saves.guarded.SetInt("paid", step);
                saves.plain.SetInt("bought", step);
                saves.Commit();
                // Stored only after the flush has succeeded, so it is a lower bound: with 150
                // flushed and a kill during step 173, finding 160 is fine but 149 is not.
                if (step % 50 == 0 && saves.Flush()) flushed = step;
            }
        });
        SqliteSaves saves(folder);
        ASSERT_EQ(saves.TakeNotice(), std::nullopt);
        ASSERT_EQ(saves.guarded.GetInt("paid"), saves.plain.GetInt("bought"));
        ASSERT_GE(saves.guarded.GetInt("paid"), flushed);
    }
    // Without a single flush, the comparison with `flushed` would have proved nothing.
    EXPECT_GT(flushed, 0);
    munmap(shared, kPageSize);
}

// A linked save must keep what was written before a kill, as one in place does.
TEST_F(SaveRecoveryTest, AKillLosesNothingThroughALinkedSave) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "in place");
        // The linked round needs an empty synced folder as well, since LinkSave's copy_file fails
        // if its target exists.
        fs::remove_all(folder);
        fs::remove_all(synced);
        {
            SqliteSaves saves(folder);
            saves.guarded.SetInt("coins", 120);
            saves.guarded.SetInt("melee", 2);
        }
        // LinkSave copies save.db alone, so the save has to be closed first, as the block above
        // ensures.
        if (linked) LinkSave();

        KillAfter([](SqliteSaves& saves) {
            saves.guarded.SetInt("coins", 80);
            saves.guarded.SetInt("melee", 3);
            saves.Flush();
        });
        {
            SqliteSaves saves(folder);
            EXPECT_EQ(saves.guarded.GetInt("coins"), 80);
            EXPECT_EQ(saves.guarded.GetInt("melee"), 3);
            saves.guarded.SetInt("coins", 70);
            saves.guarded.SetInt("ranged", 2);
        }
        // The third opening must show both plays: melee from the killed one, coins and ranged from
        // the one after it.
        SqliteSaves saves(folder);
        EXPECT_EQ(saves.guarded.GetInt("coins"), 70);
        EXPECT_EQ(saves.guarded.GetInt("melee"), 3);
        EXPECT_EQ(saves.guarded.GetInt("ranged"), 2);
        EXPECT_EQ(fs::is_symlink(In("save.db")), linked);
    }
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

// The damaged file is the one that the link points to; the link stays, and leads to the restored save.
TEST_F(SaveRecoveryTest, ADamagedLinkedSaveIsRestoredBehindItsLink) {
    SaveCoins(1);
    LinkSave();
    Overwrite("save.db", "broken");
    {
        SqliteSaves saves(folder);
        EXPECT_EQ(saves.TakeNotice(), SaveNotice::Restored);
        EXPECT_EQ(saves.guarded.GetInt("coins"), 1);
        saves.guarded.SetInt("coins", 2);
    }
    EXPECT_EQ(ReadFile(In("damaged-1/island.db")), "broken");
    EXPECT_TRUE(fs::is_symlink(In("save.db")));
    EXPECT_EQ(SavedCoins(), 2);
}

// Neither the player nor the log hears of it, and no folder of damaged files is left behind.
TEST_F(SaveRecoveryTest, AKillDuringTheFirstStartIsNoDamage) {
    // Removing the folder makes each round a first start, and the kill falls somewhere within
    // about the time that one takes.
    const auto longest = StartingTime();
    for (int round = 0; round < 40; ++round) {
        fs::remove_all(folder);
        KillDuring(longest, [this] { SaveCoins(1); });
        ASSERT_EQ(SqliteSaves(folder).TakeNotice(), std::nullopt);
    }
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Sets up by hand a moment that random kills may miss: a key is there, but no save yet.
    Overwrite("save.key", "a key that the first start wrote before it was cut short");
    ASSERT_EQ(SqliteSaves(folder).TakeNotice(), std::nullopt);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    EXPECT_FALSE(fs::exists(In("damaged-1")));
}

// Odd rounds break the save, even ones the key. The child is killed while it recovers, and the
// next start must still find the coins of this very round.
TEST_F(SaveRecoveryTest, AKillDuringRecoveryLosesNothing) {
    const auto longest = StartingTime();
    for (int round = 1; round <= 40; ++round) {
        SaveCoins(round);
        Overwrite(round % 2 ? "save.db" : "save.key", "broken");
        KillDuring(longest, [this] { SavedCoins(); });
        ASSERT_EQ(SavedCoins(), round);
    }
}

}  // namespace
