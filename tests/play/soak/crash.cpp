// `soak crash`: a process plays and shops on a real save, is killed without warning, and is started again.
// Every state that it commits is audited and noted in memory that outlives it. The save that it leaves must
// open, and be exactly one of those states: none older than the last that it was told is on disk.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "platform/saves/sqlite_saves.h"
#include "play/journey.h"
#include "play/shipped.h"
#include "play/soak/child_process.h"
#include "play/soak/crash/ledger.h"
#include "play/soak/monkey/monkey.h"
#include "play/soak/monkey/referee.h"
#include "play/soak/soak.h"
#include "support/temporary_folder.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kKillsPerSave = 10;  // then a new one, with everything still to buy
constexpr int kMostStepsBeforeKill = 10'000;
constexpr int kCommitsPerFlush = 25;
constexpr int kFortune = 300'000;

struct Options {
    int kills = 200;
    int seed = 1;
};

// Lies in memory shared between the processes: the child writes and the parent reads, even after
// the kill. Its members must therefore hold their data in place, with no pointers into the child's
// own heap.
struct Journal {
    struct Entry {
        std::size_t digest = 0;
        WallClock::time_point committed;
    };

    std::array<Entry, 1 << 16> entries;
    std::atomic<int> count = 0;
    // Entry 0 is the state that was found on opening, so zero is right before the first flush.
    std::atomic<int> onDisk = 0;  // the entry that was flushed last
    std::atomic<int> steps = 0;
    std::atomic<int> purchases = 0;
    std::atomic<int> wins = 0;
};

// Takes both stores into one number, so that a new half beside an old one does not pass for a
// state that was committed. The order of the entries counts.
std::size_t Digest(const Saves& saves) {
    std::size_t digest = 0;
    for (const PreferenceStore* store : {&saves.plain, &saves.guarded}) {
        for (const auto& [key, value] : store->All()) {
            digest =
                digest * 31 + (std::hash<std::string>{}(key) ^ std::hash<PreferenceStore::Value>{}(value));
        }
    }
    return digest;
}

void Refuse(const std::string& fault) {
    if (!fault.empty()) throw Violation(fault);
}

class AuditedSaves : public SqliteSaves {
public:
    AuditedSaves(const std::string& folder, Journal& journal) : SqliteSaves(folder), journal(journal) {
        // The base class has opened the save by now, so the first entry is the state that this
        // process started from.
        Note();
    }

    void Commit() override {
        // Nothing has changed, so there is no new state to note.
        if (plain.Unsaved().empty() && guarded.Unsaved().empty()) return SqliteSaves::Commit();
        Audit();
        // Noted before it is written: if the kill came between a write and its note, the save
        // would hold a state that the journal does not know.
        Note();
        SqliteSaves::Commit();
        // Moves on only after a flush that succeeded: with 25 entries noted, entry 24 is the last
        // on disk. Between flushes it stays behind, as a lower bound for what the save must hold.
        if (journal.count % kCommitsPerFlush == 0 && Flush()) journal.onDisk = journal.count - 1;
    }

    std::optional<Ledger> audited;
    std::string fault;

private:
    void Note() {
        // The entry is filled before the count rises, so a kill in between leaves it uncounted. A
        // full journal throws.
        journal.entries.at(journal.count) = {Digest(*this), WallClock::now()};
        ++journal.count;
    }

    void Audit() {
        const Ledger now(*this);
        // Keeps the first fault instead of throwing in the middle of a commit; afterStep raises it
        // once the step is over.
        if (fault.empty()) fault = now.LossSince(*audited);
        if (fault.empty()) fault = now.HalfPurchaseSince(*audited);
        journal.purchases += now.HasPurchaseSince(*audited);
        audited = now;
    }

    Journal& journal;
};

[[noreturn]] void PlayUntilKilled(const std::string& folder, std::uint64_t seed, Journal& journal) {
    AuditedSaves saves(folder, journal);
    ScriptedAds noAds;  // what an ad brings has no price to check
    noAds.onLoad = ScriptedAds::OnLoad::Hang;
    Game game({.seed = seed, .saves = &saves, .ads = &noAds});
    // Only a new save gets the tutorial mark and the money. Later processes on the same save go on
    // with what is left.
    if (!saves.guarded.HasKey(PlayerKey("Tutorial"))) {
        MarkTutorialDone(game);
        saves.guarded.SetInt(PlayerKey("moneyInGame"), kFortune);
        saves.guarded.SetInt(PlayerKey("moneyLevel99"), kFortune);
    }
    // Audit compares with this ledger, so it is taken after the money is given, which then counts
    // as the starting point.
    saves.audited.emplace(saves);

    Tally tally;
    Referee referee(game, tally);
    game.afterStep = [&] {
        Refuse(saves.fault);
        referee.Watch();
        // The tally lives in the child's own memory and dies with it, so the wins are copied to
        // the journal at each step.
        journal.wins = tally["wins"];
        ++journal.steps;
    };
    // Gives the monkey a seed other than the game's, though both follow from the same number.
    Dice dice(~seed);
    const Scenario shopper{.roaming = 70, .luck = 80, .haste = 80};
    Monkey monkey(game, shopper, dice);
    // Has no way out of its own: the loop ends by the kill or by an exception, which StartChild
    // prints before it exits with a failure.
    for (game.Step();; monkey.Act()) {
        monkey.lost = referee.IsStalled();
    }
}

// Some kills come while the save is being opened, and most just after a write.
void KillAtRandom(pid_t child, const Journal& journal, Dice& dice) {
    const auto await = [child](const auto& condition) {
        while (!condition()) {
            // A child that ends by itself is a violation, and without this check the wait would
            // never finish.
            if (const auto end = PollChild(child)) throw Violation(end->Describe());
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    };
    // In one case out of ten this wait is skipped, which lets the kill fall into the start.
    if (dice.Chance(90))
        await([&, steps = dice.Int(0, kMostStepsBeforeKill)] { return journal.steps >= steps; });
    // The count is taken when the wait begins, so it is the next commit that ends it.
    if (dice.Chance(70)) await([&, count = journal.count.load()] { return journal.count > count; });
    std::this_thread::sleep_for(std::chrono::microseconds(dice.Int(0, 3000)));
    kill(child, SIGKILL);
    // Also catches a child that ended by itself just before the signal.
    if (const ChildEnd end = AwaitAnyChild(); !end.WasKilled()) throw Violation(end.Describe());
}

// Carries one save through a series of kills. BeginNewSave must come before the first KillOnce,
// which needs the folder, and the ledger of the last inspection stays for the next one.
class Ordeal {
public:
    explicit Ordeal(const Options& options) : dice(options.seed) {}

    void KillOnce() {
        const auto journal = MakeSharedWithChildren<Journal>();
        const int seed = dice.Int(1, INT_MAX - 1);
        const pid_t child = StartChild([&]() -> int { PlayUntilKilled(folder->Path(), seed, *journal); });
        KillAtRandom(child, *journal, dice);
        Inspect(*journal, WallClock::now());
        // Reached only if the inspection finds no fault, so a process with a violation adds
        // nothing to these sums.
        tally["steps"] += journal->steps;
        tally["commits"] += journal->count;
        tally["purchases"] += journal->purchases;
        tally["wins"] += journal->wins;
    }

    void BeginNewSave() {
        folder.emplace();
        // The ledger belongs to the former save, and a fresh one would look like a loss beside it.
        last.reset();
    }

    Tally tally{{"violations", 0}};

private:
    // On a copy, so that the next process meets the files just as the kill left them.
    void Inspect(const Journal& journal, WallClock::time_point killed) {
        const TemporaryFolder copy;
        std::filesystem::copy(folder->Path(), copy.Path(), std::filesystem::copy_options::recursive);
        // Has to exist before the save is opened, to catch what the opening logs.
        const CapturedLog log;
        SqliteSaves saves(copy.Path());
        const std::optional<SaveNotice> notice = saves.TakeNotice();
        if (notice || !log.warnings.empty() || !log.errors.empty()) {
            Refuse(fmt::format("the save was damaged (notice {}; {})",
                               notice ? static_cast<int>(*notice) : -1,
                               fmt::join(log.warnings.empty() ? log.errors : log.warnings, "; ")));
        }

        const Ledger ledger(saves);
        // Compares across kills too: what the last inspection found must not have gone since.
        if (last) Refuse(ledger.LossSince(*last));
        last = ledger;
        // Without an entry, the process was killed before it had opened the save, and there is
        // nothing to compare with.
        if (journal.count > 0) FindAmongCommits(Digest(saves), journal, killed);
    }

    void FindAmongCommits(std::size_t digest, const Journal& journal, WallClock::time_point killed) {
        // Searches from the newest entry back, so a state that occurred twice counts as its latest
        // occurrence.
        int found = journal.count - 1;
        while (found >= 0 && journal.entries[found].digest != digest) {
            --found;
        }
        if (found < 0) Refuse("the save holds a state that no step ended with");
        // With entry 24 on disk and 30 noted, the save may hold any of 24 to 29, but not 23.
        if (found < journal.onDisk) Refuse("the save has lost what was on disk");
        if (found + 1 == journal.count) return;

        // The writer's thread had not finished with the latest steps.
        const std::chrono::duration<double, std::milli> lag = killed - journal.entries[found + 1].committed;
        ++tally["killsDuringAWrite"];
        // Measured from the oldest commit that is missing to the kill, and only the longest is
        // kept.
        tally["longestWriteLagMs"] = std::max(tally["longestWriteLagMs"], static_cast<int>(lag.count()));
    }

    Dice dice;
    std::optional<TemporaryFolder> folder;
    std::optional<Ledger> last;
};

SoakReport KillRepeatedly(const Options& options) {
    Shipped::Get();  // loaded once for all the children
    Ordeal ordeal(options);
    for (int kill = 0; kill < options.kills; ++kill) {
        if (kill % kKillsPerSave == 0) ordeal.BeginNewSave();
        try {
            ordeal.KillOnce();
        } catch (const std::exception& violation) {
            fmt::print("kill {}: {}\n", kill + 1, violation.what());
            ++ordeal.tally["violations"];
            // The next kills would otherwise meet the same damaged save and count its fault again.
            ordeal.BeginNewSave();
        }
    }
    SoakReport report{{"kills", options.kills}};
    report.update(SoakReport(ordeal.tally));
    return report;
}

const SoakCommand command(
    "crash", "Kills a playing process at random moments and checks its save", [](CLI::App& app) {
        // Shared, because the parser fills these fields and the command reads them after this
        // function has returned.
        const auto options = std::make_shared<Options>();
        app.option_defaults()->always_capture_default();
        app.add_option("--kills", options->kills, "How many times")->check(CLI::PositiveNumber);
        app.add_option("--seed", options->seed, "For the play and the moments");
        return [options] { return KillRepeatedly(*options); };
    });

}  // namespace
