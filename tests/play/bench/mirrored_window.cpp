/*
 * Runs the real program as a child process and makes it follow a game of the harness, to measure
 * its start, processor time and memory. The constructor first writes a save for the program, then
 * prepares the leader likewise, and launches the program last. From then on hooks on the leader do
 * the work: one holds its steps to real time, the other repeats its input through xdotool. The
 * measurements come from the child's CPU clock and from /proc, so they all depend on `process`
 * being the game itself.
 */
#include "play/bench/mirrored_window.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/base/files.h"
#include "platform/saves/sqlite_saves.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kStepTime = std::chrono::nanoseconds(1s) / kStepsPerSecond;
// The window is given this much of a lead before each press, so that it is surely ready for it too.
constexpr auto kLeadBeforePress = 150ms;
constexpr auto kPatience = 10s;

// Processor time of the whole process, all its threads together, since it started.
double CpuSeconds(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the game has ended");
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// X takes the wheel as buttons 4 for up and 5 for down: a wheel of -3 becomes three clicks of
// button 5. Other kinds of event give an empty action, which leaves just the pointer's move.
std::string XdotoolAction(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Press) return "mousedown 1";
    if (event.kind == InputEvent::Kind::Release) return "mouseup 1";
    if (event.kind != InputEvent::Kind::Wheel) return {};
    return fmt::format("click --delay 1 --repeat {:.0f} {}", std::abs(event.wheel), event.wheel > 0 ? 4 : 5);
}

}  // namespace

// The inner scope closes the store before the program opens the same folder.
MirroredWindow::MirroredWindow(Pixel size, const std::function<void(Game&)>& prepare) {
    {
        SqliteSaves saves(folder / "data");
        Game preparing({.saves = &saves});
        prepare(preparing);
    }
    prepare(leader.emplace(GameOptions{.screen = size}));
    // Hooked up after `prepare`, which would otherwise be slowed down and repeated in a window
    // that is not there yet.
    leader->onInput = [this](const InputEvent& event) { Repeat(event); };
    // Sleeps until a due time, not for a duration, so a late step is made up for by the next ones.
    leader->afterStep = [this] { std::this_thread::sleep_until(stepDue += kStepTime); };

    const auto launch = WallClock::now();
    Launch(size);
    AwaitFirstPicture();
    stepDue = WallClock::now();
    firstPicture = stepDue - launch;
    firstPictureCpu = CpuSeconds(process);
}

MirroredWindow::~MirroredWindow() {
    // The wait leaves no zombie, and the game has ended before the members, and with them its
    // folder, are destroyed.
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
}

// Sound is mixed as ever, and then dropped.
void MirroredWindow::Launch(Pixel size) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("sixteen");
    // `exec` replaces the shell, so the forked process id becomes the game's own. The log is its
    // standard error, which AwaitFirstPicture reads.
    const std::string command = fmt::format(
        "exec env LANGUAGE=en SPDLOG_LEVEL=info SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
        "'{}' --data-dir '{}' --size {}x{} --seed 1 2>'{}'",
        program.string(), folder / "data", size.x, size.y, folder / "log");
    process = fork();
    if (process < 0) throw std::runtime_error("cannot start the game");
    // execl returns only on failure; _exit then ends the child without running the parent's
    // clean-up in it.
    if (process == 0) _exit(execl("/bin/sh", "sh", "-c", command.c_str(), nullptr));
}

void MirroredWindow::AwaitFirstPicture() const {
    const auto log = [this] { return ReadFile(folder / "log").value_or(""); };
    for (const auto end = WallClock::now() + kPatience; WallClock::now() < end;) {
        if (log().find("first picture") != std::string::npos) return;
        std::this_thread::sleep_for(2ms);
    }
    // The constructor is about to throw, so the destructor will not run to stop the child.
    kill(process, SIGKILL);
    throw std::runtime_error("no picture appeared: " + log());
}

void MirroredWindow::Repeat(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Press) std::this_thread::sleep_for(kLeadBeforePress);
    const std::string command =
        fmt::format("xdotool search --name 'Isle of Sixteen' mousemove --window %1 {:.0f} {:.0f} {}",
                    event.position.x, event.position.y, XdotoolAction(event));
    if (std::system(command.c_str()) != 0) throw std::runtime_error("xdotool cannot reach the window");
    // The lead and xdotool took real time. Without a new start here, the leader would rush through
    // its next steps to catch up.
    stepDue = WallClock::now();
}

// The first second is not counted. After that, 0.2 seconds of processor time in 4 give 5 percent;
// several busy threads can exceed 100.
double MirroredWindow::CpuWhileWaiting() {
    constexpr float kSettleSeconds = 1;
    constexpr float kWatchSeconds = 4;
    leader->Wait(kSettleSeconds);
    const double before = CpuSeconds(process);
    leader->Wait(kWatchSeconds);
    return (CpuSeconds(process) - before) / kWatchSeconds * 100;
}

// Reads word by word up to the field's name, colon included, and takes the number after it: 204800
// kB give 200.
double MirroredWindow::Mebibytes(std::string_view field) const {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == field && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("the game has ended");
}
