#include "engine/platform/PrefsSalvage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace scrapline::prefs {

namespace {

// The numbers of the database file format that the reading of leaves needs.
constexpr std::size_t pageSizeAt = 16, leafHeaderSize = 8, cellCountAt = 3;
constexpr std::size_t smallestPage = 512, largestPage = 65536;
/// The size of the pages that the store writes, which SQLite picks when it makes a file.
constexpr std::size_t storesPage = 4096;
constexpr unsigned char tableLeaf = 0x0d;
constexpr int longestVarint = 9;
/// The serial types of a record's values: a floating-point number, and the first of the texts.
constexpr std::uint64_t floatType = 7, firstTextType = 13;
/// An overflow page begins with the number of the next one.
constexpr std::size_t pageNumberSize = 4;

std::size_t bigEndian16(const unsigned char* bytes) {
    return static_cast<std::size_t>(bytes[0]) << 8 | bytes[1];
}

std::uint64_t bigEndian(const unsigned char* bytes, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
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

/// A row as it stands in a cell of a leaf of the table.
struct Row {
    std::int64_t number = 0;
    std::string key;
    Value value;
};

/// The file's bytes as pages of one size. The store writes no reserved bytes at the end of a page, so all of a page
/// holds the table, whatever the header says of that.
class Pages {
public:
    /// The bytes go on with zeros to the end of the largest page, as SQLite reads a page that the file cuts short.
    Pages(std::span<const unsigned char> bytes, std::size_t fileSize, std::size_t size)
        : _bytes(bytes), _count((fileSize + size - 1) / size), _size(size) {}

    /// The bytes of a page, by its number from 1; none past the file's end.
    std::span<const unsigned char> page(std::uint64_t number) const {
        if (number == 0 || number > _count)
            return {};
        return _bytes.subspan((number - 1) * _size, _size);
    }

    /// Every row on every page that is laid out as a leaf of the table, whatever leads to it or not. Some are of
    /// pages no longer in use, which hold older copies of rows.
    std::vector<Row> rows() const {
        std::vector<Row> rows;
        // The first page holds the header and the schema.
        for (std::uint64_t number = 2; number <= _count; ++number)
            rowsOnLeaf(page(number), rows);
        return rows;
    }

private:
    void rowsOnLeaf(std::span<const unsigned char> leaf, std::vector<Row>& rows) const {
        if (leaf.size() < leafHeaderSize || leaf[0] != tableLeaf)
            return;
        const std::size_t cells = bigEndian16(&leaf[cellCountAt]);
        for (std::size_t cell = 0; cell < cells; ++cell) {
            const std::size_t pointer = leafHeaderSize + 2 * cell;
            if (pointer + 2 > leaf.size())
                break;
            // SQLite takes a cell's place modulo the size of the page, and so reads past damage to its high bits.
            const std::size_t at = bigEndian16(&leaf[pointer]) & (_size - 1);
            if (at < leaf.size())
                if (std::optional<Row> row = rowAt(leaf.subspan(at)))
                    rows.push_back(std::move(*row));
        }
    }

    /// The row of the cell that begins the bytes, where it is whole.
    std::optional<Row> rowAt(std::span<const unsigned char> cell) const {
        const unsigned char* place = cell.data();
        const unsigned char* end = place + cell.size();
        const std::optional<std::uint64_t> size = varint(place, end);
        const std::optional<std::uint64_t> number = varint(place, end);
        // No row holds more than the whole file.
        if (!size || !number || *size > _count * _size)
            return std::nullopt;
        std::vector<unsigned char> record;
        if (!gather(*size, std::span(place, end), record))
            return std::nullopt;
        std::optional<Row> row = rowOf(record);
        if (row)
            row->number = static_cast<std::int64_t>(*number);
        return row;
    }

    /// The record of that size that begins on the leaf, where it goes on into a chain of overflow pages.
    bool gather(std::uint64_t size, std::span<const unsigned char> local, std::vector<unsigned char>& record) const {
        // How much of a record the file format keeps on a table's leaf.
        const std::size_t most = _size - 35, least = (_size - 12) * 32 / 255 - 23;
        std::size_t onLeaf = size;
        if (size > most) {
            const std::size_t surplus = least + (size - least) % (_size - pageNumberSize);
            onLeaf = surplus <= most ? surplus : least;
        }
        const bool overflows = onLeaf < size;
        if (local.size() < onLeaf + (overflows ? pageNumberSize : 0))
            return false;
        record.assign(local.begin(), local.begin() + static_cast<std::ptrdiff_t>(onLeaf));
        if (!overflows)
            return true;
        // As SQLite does, the chain is followed as far as the record needs, whatever its last page says: a text that
        // damage reached is read as far as it can be.
        std::uint64_t next = bigEndian(&local[onLeaf], pageNumberSize);
        while (record.size() < size) {
            const std::span<const unsigned char> overflow = page(next);
            if (next < 2 || overflow.empty())
                return false;
            const std::size_t taken = std::min<std::size_t>(size - record.size(), _size - pageNumberSize);
            record.insert(record.end(), overflow.begin() + pageNumberSize,
                          overflow.begin() + static_cast<std::ptrdiff_t>(pageNumberSize + taken));
            next = bigEndian(overflow.data(), pageNumberSize);
        }
        return true;
    }

    /// A row of the store has two columns: a text key, and a text or a floating-point number.
    static std::optional<Row> rowOf(const std::vector<unsigned char>& record) {
        const unsigned char* place = record.data();
        const unsigned char* end = place + record.size();
        const std::optional<std::uint64_t> headerSize = varint(place, end);
        if (!headerSize || *headerSize > record.size())
            return std::nullopt;
        const unsigned char* header = record.data() + *headerSize;
        const std::optional<std::uint64_t> keyType = varint(place, header);
        const std::optional<std::uint64_t> valueType = varint(place, header);
        if (!keyType || !valueType || place != header || *keyType < firstTextType || *keyType % 2 == 0)
            return std::nullopt;
        const bool isText = *valueType >= firstTextType && *valueType % 2 == 1;
        if (!isText && *valueType != floatType)
            return std::nullopt;
        const std::uint64_t keySize = (*keyType - firstTextType) / 2;
        const std::uint64_t valueSize = isText ? (*valueType - firstTextType) / 2 : sizeof(double);
        const std::uint64_t room = record.size() - *headerSize;
        if (keySize > room || valueSize != room - keySize)
            return std::nullopt;
        Row row;
        row.key.assign(reinterpret_cast<const char*>(header), keySize);
        const unsigned char* value = header + keySize;
        if (isText) {
            row.value.text.assign(reinterpret_cast<const char*>(value), valueSize);
        } else {
            row.value.number = std::bit_cast<double>(bigEndian(value, sizeof(double)));
            row.value.text = sqliteText(*row.value.number);
        }
        return row;
    }

    /// A number as SQLite gives it as a text, as a sound store does.
    static std::string sqliteText(double number) {
        sqlite3* memory = nullptr;
        std::string text;
        if (sqlite3_open(":memory:", &memory) == SQLITE_OK) {
            Statement asText(memory, "SELECT CAST(?1 AS TEXT)");
            asText.bind(1, number);
            if (asText.step() == SQLITE_ROW)
                text = asText.column(0).value_or(Value{}).text;
        }
        sqlite3_close(memory);
        return text;
    }

    std::span<const unsigned char> _bytes;
    std::uint64_t _count;
    std::size_t _size;
};

/// The sizes of page to try: the one that the header names, then the store's own, then every other. A damaged header
/// does not hide the rows.
std::vector<std::size_t> pageSizes(std::span<const unsigned char> bytes) {
    std::vector<std::size_t> sizes;
    if (bytes.size() >= pageSizeAt + 2) {
        std::size_t named = bigEndian16(&bytes[pageSizeAt]);
        if (named == 1)
            named = largestPage;
        if (named >= smallestPage && std::has_single_bit(named))
            sizes.push_back(named);
    }
    sizes.push_back(storesPage);
    for (std::size_t size = smallestPage; size <= largestPage; size *= 2)
        if (std::ranges::find(sizes, size) == sizes.end())
            sizes.push_back(size);
    return sizes;
}

} // namespace

void readDamaged(const std::string& file, Values& into) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t fileSize = bytes.size();
    const std::vector<std::size_t> sizes = pageSizes(bytes);
    bytes.resize((fileSize + largestPage - 1) / largestPage * largestPage);
    // Read as pages of the wrong size, the leaves give fewer rows, if any: a cell is taken only where its row is whole.
    std::vector<Row> rows;
    for (const std::size_t size : sizes)
        if (std::vector<Row> found = Pages(bytes, fileSize, size).rows(); found.size() > rows.size())
            rows = std::move(found);
    // The store writes each row anew under a higher number, so of two with one key the higher is the later.
    std::ranges::sort(rows, std::greater{}, &Row::number);
    for (Row& row : rows)
        into.try_emplace(std::move(row.key), std::move(row.value));
}

} // namespace scrapline::prefs
