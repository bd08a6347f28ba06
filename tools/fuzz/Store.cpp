// What the reading of a saved text needs of the store, only its texts, and of the log, nothing.

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <functional>
#include <map>
#include <string>

namespace scrapline {

namespace {
std::map<std::string, std::string, std::less<>> store;
} // namespace

std::string Prefs::getString(std::string_view key, std::string_view fallback) {
    const auto found = store.find(key);
    return found == store.end() ? std::string(fallback) : found->second;
}

void Prefs::setString(std::string_view key, std::string_view value) {
    store[std::string(key)] = value;
}

void Log::write(Level /*level*/, std::string_view /*text*/) {}

} // namespace scrapline
