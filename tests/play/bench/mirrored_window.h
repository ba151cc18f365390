// The real `sixteen`, in a window on the current X display, led by a game of the harness. Both start from
// the same save and seed. The harness is slowed to real time, and xdotool repeats its gestures in the window.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>

#include "platform/render/raster.h"
#include "play/game.h"
#include "support/temporary_folder.h"

class MirroredWindow {
public:
    // `prepare` writes the save. Returns when the first picture is on the screen.
    MirroredWindow(Pixel size, const std::function<void(Game&)>& prepare);
    ~MirroredWindow();

    Game& Leader() { return *leader; }

    double SecondsToFirstPicture() const { return firstPicture.count(); }
    double CpuSecondsToFirstPicture() const { return firstPictureCpu; }
    // Leaves the game alone for a while, and tells how much of one core it took, in percent.
    double CpuWhileWaiting();
    double ResidentMebibytes() const { return Mebibytes("VmRSS:"); }
    double PeakMebibytes() const { return Mebibytes("VmHWM:"); }

private:
    using WallClock = std::chrono::steady_clock;

    void Launch(Pixel size);
    void AwaitFirstPicture() const;
    void Repeat(const InputEvent& event);
    double Mebibytes(std::string_view field) const;

    TemporaryFolder folder;
    std::optional<Game> leader;
    pid_t process = 0;
    std::chrono::duration<double> firstPicture{};
    double firstPictureCpu = 0;
    WallClock::time_point stepDue;
};
