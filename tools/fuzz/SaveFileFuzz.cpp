// Feeds the reading of a damaged save with what the fuzzer makes. An input that begins with 0 is a whole file; any
// other is damage to a sound save with overflow chains, as patches of bytes and pages copied over others, and what is
// read of it must then give each intact row its own value (tests/support/SavedRows.h says exactly what may come back).

#include "tests/support/SavedRows.h"
#include "tests/support/TempFolder.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>

namespace {

using namespace scrapline;

constexpr std::size_t pageSize = 4096;

std::string soundSave() {
    const TempFolder folder;
    const std::string file = folder.path() + "/save.db";
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    const auto counting = [](const char* name, int length) {
        std::string text;
        for (int number = 0; static_cast<int>(text.size()) < length; ++number)
            text += fmt::format("{}{:05},", name, number);
        return text;
    };
    std::string sql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                      "INSERT INTO prefs VALUES('GlobalVolume', 0.75);";
    sql += fmt::format("INSERT INTO prefs VALUES('UserData', '{}');", counting("u", 6000));
    for (int filler = 1; filler <= 30; ++filler)
        sql += fmt::format("INSERT INTO prefs VALUES('filler {}', '{}');", filler, counting("f", 200));
    sql += fmt::format("INSERT INTO prefs VALUES('LevelData', '{}');", counting("v", 9000));
    sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(database);
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string& sound() {
    static const std::string bytes = soundSave();
    return bytes;
}

const DamagedRows& oracle() {
    static const DamagedRows rows(sound(), pageSize);
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    if (data[0] == 0) {
        salvagedTexts(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
        return 0;
    }
    // Patches: three bytes of place, one of length, and that many bytes. One of no length copies the page of its first
    // byte over that of its second, as a page written in the wrong place.
    std::string damaged = sound();
    const std::size_t pages = damaged.size() / pageSize;
    for (std::size_t at = 1; at + 4 <= size;) {
        const std::size_t place = (data[at] << 16 | data[at + 1] << 8 | data[at + 2]) % damaged.size();
        std::size_t length = data[at + 3];
        if (length == 0)
            damaged.replace(data[at + 1] % pages * pageSize, pageSize, damaged, data[at] % pages * pageSize, pageSize);
        at += 4;
        length = std::min({length, size - at, damaged.size() - place});
        damaged.replace(place, length, reinterpret_cast<const char*>(data + at), length);
        at += length;
    }
    const std::vector<std::string> faults = oracle().faults(damaged, salvagedTexts(damaged));
    for (const std::string& fault : faults)
        std::fprintf(stderr, "%s\n", fault.c_str());
    if (!faults.empty())
        std::abort();
    return 0;
}
