// The Linux desktop as the game's device.
#pragma once

#include <string_view>

#include "engine/ports/device.h"

class Window;

// From a locale's name, such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);
// From the environment, in the order that message catalogues use.
SystemLanguage DesktopLanguage();

class DesktopDevice : public Device {
public:
    DesktopDevice(Window& window, std::string dataFolder, std::string assetFolder)
        : window(window), dataFolder(std::move(dataFolder)), assetFolder(std::move(assetFolder)) {}

    SystemLanguage Language() const override { return DesktopLanguage(); }
    std::string PlatformName() const override { return "Linux"; }
    std::string Version() const override { return GameVersion(); }
    Vec2 ScreenSize() const override;
    LocalTime Now() const override;
    std::string DataFolder() const override { return dataFolder; }
    std::string AssetFolder() const override { return assetFolder; }

    void SetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    // Finished frames are handed to the desktop, which decides when they appear.
    void SetVerticalSync(bool) override {}
    // The desktop keeps its own time-out; a negative one keeps the screen awake.
    void SetSleepTimeout(int seconds) override;

    static std::string GameVersion();
    // How many steps pass from one drawn frame to the next.
    int StepsPerFrame() const;

private:
    Window& window;
    std::string dataFolder;
    std::string assetFolder;
    int frameRate = 0;  // as fast as the game steps, unless positive
};
