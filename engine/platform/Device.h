#pragma once

#include "engine/core/Service.h"

#include <functional>
#include <string>
#include <string_view>

namespace scrapline {

enum class SystemLanguage {
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    Japanese,
    German,
    Korean,
    Dutch,
    Arabic,
    Russian,
    Other,
};

/// What the game runs on.
struct DeviceProfile {
    int screenWidth = 540, screenHeight = 960;
    /// Such as "de_DE.UTF-8".
    std::string locale = "en_US";
    /// In place of asking the system whether there is a network.
    std::function<bool()> reachability;
    /// In place of handing an http or https address to the system's browser.
    std::function<void(const std::string&)> addressOpener;
};

/// Questions to, and requests of, the device.
class Device : public Service<Device> {
public:
    explicit Device(DeviceProfile profile);

    /// In pixels; fixed for the run.
    static int screenWidth();
    static int screenHeight();
    static SystemLanguage language();
    /// Whether a network is up. Sends nothing.
    static bool internetReachable();
    /// Opens an http or https address, never through a shell. An empty or any other one is logged and left.
    static void openAddress(std::string_view address);

    static int targetFrameRate();
    static void targetFrameRate(int framesPerSecond);
    static bool verticalSync();
    static void verticalSync(bool on);
    static bool multiTouch();
    static void multiTouch(bool on);

    /// Asks for the app to end after this frame, with the quit notice.
    static void quit(int exitCode = 0);
    /// Ends the app after this frame without the quit notice and without committing the store, with exit code 1.
    /// The reason is logged as an error.
    static void abandon(std::string_view reason);
    static bool quitRequested();
    static bool abandoned();
    static int exitCode();

private:
    DeviceProfile _profile;
    int _targetFrameRate = 30, _exitCode = 0;
    bool _verticalSync = false, _multiTouch = false, _quitRequested = false, _abandoned = false;
};

} // namespace scrapline
