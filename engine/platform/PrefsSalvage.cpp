#include "engine/platform/PrefsSalvage.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <utility>
#include <vector>

namespace scrapline::prefs {

namespace {

// The numbers of the database file format that the reading of leaves needs.
constexpr std::size_t fileHeaderSize = 100, pageSizeAt = 16, leafHeaderSize = 8, cellCountAt = 3;
constexpr std::size_t smallestPage = 512, largestPage = 65536;
constexpr unsigned char tableLeaf = 0x0d;
constexpr int longestVarint = 9;

std::size_t bigEndian16(const unsigned char* bytes) {
    return static_cast<std::size_t>(bytes[0]) << 8 | bytes[1];
}

/// The variable-length integer of the file format that begins at `place`, which moves past it; nothing when it runs
/// past `end`.
std::optional<std::uint64_t> varint(const unsigned char*& place, const unsigned char* end) {
    std::uint64_t value = 0;
    for (int length = 1; place != end; ++length) {
        const unsigned char byte = *place++;
        // The ninth byte gives all its eight bits.
        if (length == longestVarint)
            return value << 8 | byte;
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            return value;
    }
    return std::nullopt;
}

/// The row numbers of the cells of a page that is laid out as a leaf of a table.
void numbersOnLeaf(const std::vector<unsigned char>& page, std::set<std::int64_t>& numbers) {
    if (page[0] != tableLeaf)
        return;
    const unsigned char* end = page.data() + page.size();
    const std::size_t cells = bigEndian16(&page[cellCountAt]);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const std::size_t pointer = leafHeaderSize + 2 * cell;
        if (pointer + 2 > page.size())
            break;
        const std::size_t at = bigEndian16(&page[pointer]);
        if (at >= page.size())
            continue;
        // The cell begins with the size of its row, then its number.
        const unsigned char* place = page.data() + at;
        if (varint(place, end))
            if (const std::optional<std::uint64_t> number = varint(place, end))
                numbers.insert(static_cast<std::int64_t>(*number));
    }
}

/// The row numbers of every cell on every page of the file that is laid out as a leaf of a table, whatever leads to
/// it or not. Some are of pages no longer in use, at which a try by number finds nothing.
std::set<std::int64_t> numbersOnLeaves(const std::string& file) {
    std::set<std::int64_t> numbers;
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> header(fileHeaderSize);
    if (!in.read(reinterpret_cast<char*>(header.data()), std::ssize(header)))
        return numbers;
    std::size_t pageSize = bigEndian16(&header[pageSizeAt]);
    if (pageSize == 1)
        pageSize = largestPage;
    // SQLite reads nothing of a file with another page size.
    if (pageSize < smallestPage || pageSize > largestPage || (pageSize & (pageSize - 1)) != 0)
        return numbers;
    // The first page holds the header and the schema.
    in.seekg(static_cast<std::streamoff>(pageSize));
    std::vector<unsigned char> page(pageSize);
    while (in.read(reinterpret_cast<char*>(page.data()), std::ssize(page)) || in.gcount() > 0) {
        // SQLite reads the rest of a page that the file cuts short as zeros.
        std::fill(page.begin() + in.gcount(), page.end(), 0);
        numbersOnLeaf(page, numbers);
    }
    return numbers;
}

/// The readable rows of the damaged file, from the highest number down.
std::vector<std::pair<std::string, Value>> rowsByNumber(sqlite3* damaged, const std::string& file) {
    const std::set<std::int64_t> numbers = numbersOnLeaves(file);
    std::vector<std::pair<std::string, Value>> rows;
    Statement byNumber(damaged, "SELECT key, value FROM prefs WHERE rowid = ?");
    for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) {
        byNumber.reset();
        byNumber.bind(1, *number);
        if (byNumber.step() != SQLITE_ROW)
            continue;
        if (auto key = byNumber.column(0), value = byNumber.column(1); key && value)
            rows.emplace_back(std::move(key->text), std::move(*value));
    }
    return rows;
}

} // namespace

void readDamaged(const std::string& file, Values& into) {
    sqlite3* damaged = nullptr;
    if (sqlite3_open_v2(file.c_str(), &damaged, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // Reads on past a schema that fails its checks and a file that is shorter than its header says.
        sqlite3_exec(damaged, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
        // One read transaction keeps the pages at hand while the numbers are tried.
        sqlite3_exec(damaged, "BEGIN", nullptr, nullptr, nullptr);
        // The later of two rows with one key comes first, and is the one kept.
        for (auto& [key, value] : rowsByNumber(damaged, file))
            into.try_emplace(std::move(key), std::move(value));
    }
    sqlite3_close(damaged);
}

} // namespace scrapline::prefs
