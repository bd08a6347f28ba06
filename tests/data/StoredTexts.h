#pragma once

#include "engine/core/Json.h"
#include "engine/platform/Prefs.h"
#include "tests/support/GameTest.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace scrapline {

/// A game played for a while, and the texts that it stored.
class StoredTexts : public GameTest {
protected:
    void SetUp() override;

    void openStore();

    /// What a start on the stored texts, with one of them replaced, makes of the player and the vehicles.
    Json startWith(const std::string& key, const std::string& text);

    std::map<std::string, std::string> texts;
    std::unique_ptr<Prefs> prefs;
    /// What the last start kept of the replaced text as damaged.
    std::string keptAsDamaged;
};

/// The text with the `nth` place of `from`, counted from 0, replaced by `to`.
std::string damaged(std::string text, std::string_view from, int nth, std::string_view to);

/// A sound text as another writer of JSON spaces it: after every comma and colon, and with `indent`, on a line of its
/// own with the brackets.
std::string spaced(const std::string& text, bool indent);

} // namespace scrapline
