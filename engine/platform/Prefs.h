#pragma once

#include "engine/core/Service.h"

#include <memory>
#include <string>
#include <string_view>

namespace scrapline {

/// The key-value store: `save.db` in the data folder. Writes are seen at once and reach the disk together at `commit`,
/// which the engine calls at the pause and quit notices only, as a phone's own preferences are written.
class Prefs : public Service<Prefs> {
public:
    /// Makes the folder and takes it for this process alone. Null, with one plain sentence in `error`, when it cannot.
    /// Of a `save.db` that is no sound database, every row that can be read is taken, and the first commit, made here,
    /// keeps the file under another name and puts a new one with those rows in its place. Until a commit manages that,
    /// the damaged file stays where it is. An empty `save.db` beside a kept file is repaired from the last one kept.
    static std::unique_ptr<Prefs> open(const std::string& dataFolder, std::string& error);
    /// What was not committed is dropped.
    ~Prefs();

    static bool has(std::string_view key);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static float getFloat(std::string_view key, float fallback = 0);
    static void setString(std::string_view key, std::string_view value);
    static void setFloat(std::string_view key, float value);

    /// Writes all or nothing; free when nothing has changed. A failure is logged once and the writes stay pending.
    /// Returns whether the disk now holds everything.
    bool commit();

private:
    struct Store;
    explicit Prefs(std::unique_ptr<Store> store);

    std::unique_ptr<Store> _store;
};

} // namespace scrapline
