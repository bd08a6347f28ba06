/*
 * Answers questions about the device from a profile given at the start, and holds the frame, touch
 * and quit settings that others read. Where the profile supplies a function for reachability or
 * for opening addresses, it replaces the system call. Quitting only sets flags here; the main loop
 * has to look at them.
 */
#include "engine/platform/Device.h"

#include "engine/core/Log.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

namespace scrapline {

namespace {

/// The first entry that a locale begins with holds.
constexpr std::pair<std::string_view, SystemLanguage> languages[] = {
    {"en", SystemLanguage::English},
    {"zh_CN", SystemLanguage::ChineseSimplified},
    {"zh_SG", SystemLanguage::ChineseSimplified},
    {"zh_TW", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::Chinese},
    {"fr", SystemLanguage::French},
    {"ja", SystemLanguage::Japanese},
    {"de", SystemLanguage::German},
    {"ko", SystemLanguage::Korean},
    {"nl", SystemLanguage::Dutch},
    {"ar", SystemLanguage::Arabic},
    {"ru", SystemLanguage::Russian},
};

// The scheme must be in lower case. Taking `unsigned char` keeps bytes above 0x7f from turning
// negative and counting as control characters.
bool isWebAddress(std::string_view address) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, isBlankOrControl);
}

bool anyNetworkIsUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool up = false;
    // Both flags are masked at once, so an interface must be running and not be the loopback.
    // Entries may come without an address, hence the null check before the family is read.
    for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next)
        up = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING && entry->ifa_addr &&
             (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    freeifaddrs(interfaces);
    return up;
}

} // namespace

Device::Device(DeviceProfile profile) : _profile(std::move(profile)) {}

int Device::screenWidth() {
    return current()._profile.screenWidth;
}

int Device::screenHeight() {
    return current()._profile.screenHeight;
}

// A code must be followed by the end or a separator, which `find_first_of` reports as a hit right
// at `code.size()`. "zh_TW.UTF-8" matches "zh_TW" first; were "zh" listed above it, that would
// win, as "_" is a separator too.
SystemLanguage Device::language() {
    const std::string_view locale = current()._profile.locale;
    // "kok_IN" is not Korean.
    for (const auto& [code, language] : languages)
        if (locale.starts_with(code) && (locale == code || locale.find_first_of("_-.@", code.size()) == code.size()))
            return language;
    return SystemLanguage::Other;
}

bool Device::internetReachable() {
    const auto& reachability = current()._profile.reachability;
    return reachability ? reachability() : anyNetworkIsUp();
}

// The checks come before the choice of opener, so a replacement from the profile also gets http
// and https addresses only.
void Device::openAddress(std::string_view address) {
    if (address.empty())
        Log::info("this build has no address for that page, so nothing is opened");
    else if (!isWebAddress(address))
        Log::warning(fmt::format("\"{}\" is not opened: it is no http or https address", address));
    else if (const auto& opener = current()._profile.addressOpener)
        opener(std::string(address));
    else if (SDL_OpenURL(std::string(address).c_str()) != 0)
        Log::warning(fmt::format("cannot open {}: {}", address, SDL_GetError()));
}

int Device::targetFrameRate() {
    return current()._targetFrameRate;
}

void Device::targetFrameRate(int framesPerSecond) {
    // The main loop divides by this rate, so it may not fall to 0.
    current()._targetFrameRate = std::max(framesPerSecond, 1);
}

bool Device::verticalSync() {
    return current()._verticalSync;
}

void Device::verticalSync(bool on) {
    current()._verticalSync = on;
}

bool Device::multiTouch() {
    return current()._multiTouch;
}

void Device::multiTouch(bool on) {
    current()._multiTouch = on;
}

// Once abandoned, the exit code is settled: a later `quit(0)` leaves it at 1. Without abandonment
// the last call decides.
void Device::quit(int exitCode) {
    if (abandoned())
        return;
    current()._quitRequested = true;
    current()._exitCode = exitCode;
}

void Device::abandon(std::string_view reason) {
    Log::error(reason);
    // Has to precede the flag, because `quit` does nothing once `_abandoned` is set.
    quit(1);
    current()._abandoned = true;
}

bool Device::quitRequested() {
    return current()._quitRequested;
}

bool Device::abandoned() {
    return current()._abandoned;
}

int Device::exitCode() {
    return current()._exitCode;
}

} // namespace scrapline
