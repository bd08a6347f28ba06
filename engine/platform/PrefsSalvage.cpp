#include "engine/platform/PrefsSalvage.h"

#include "engine/platform/PrefsChains.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

namespace scrapline::prefs {

namespace {

// The numbers of the database file format that the reading of leaves needs.
constexpr std::size_t pageSizeAt = 16, leafHeaderSize = 8;
constexpr std::size_t firstFreeblockAt = 1, cellCountAt = 3, contentStartAt = 5, fragmentsAt = 7;
constexpr std::size_t smallestPage = 512, largestPage = 65536;
/// The size of the pages that the store writes, which SQLite picks when it makes a file.
constexpr std::size_t storesPage = 4096;
constexpr unsigned char tableLeaf = 0x0d;
constexpr int longestVarint = 9;
/// SQLite gives no cell fewer bytes than a freeblock needs.
constexpr std::size_t smallestCell = 4;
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
    for (int length = 1; place < end; ++length) {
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

/// Which of two rows of one key is taken: one on a leaf that is laid out whole, whose cells are the leaf's own, over
/// one on a damaged leaf, which may be a stretch of bytes that damage made look like a cell; then the one written
/// later.
struct Rank {
    bool sure = false;
    /// The store writes each row anew under a higher number, so of two with one key the higher is the later.
    std::int64_t number = 0;
    bool operator<(const Rank& other) const { return std::pair(sure, number) < std::pair(other.sure, other.number); }
};

/// A row as it stands in a cell of a leaf of the table.
struct Row {
    Rank rank;
    std::string key;
    Value value;
};

/// The later row of each key found so far.
class LaterRows {
public:
    /// Whether a row of the key of at least that rank is known, so that one of the rank can be passed over.
    bool hasLater(std::string_view key, Rank rank) const {
        const auto found = _rows.find(key);
        return found != _rows.end() && !(found->second.first < rank);
    }

    /// Of two rows of the same rank, the first read stays.
    void offer(Row row) {
        const auto place = _rows.lower_bound(row.key);
        if (place == _rows.end() || place->first != row.key)
            _rows.emplace_hint(place, std::move(row.key), std::pair(row.rank, std::move(row.value)));
        else if (place->second.first < row.rank)
            place->second = {row.rank, std::move(row.value)};
    }

    /// In the order of the keys, so that each goes in at once behind those before it.
    void into(Values& values) {
        while (!_rows.empty()) {
            auto row = _rows.extract(_rows.begin());
            values.try_emplace(values.lower_bound(row.key()), std::move(row.key()), std::move(row.mapped().second));
        }
    }

private:
    std::map<std::string, std::pair<Rank, Value>, std::less<>> _rows;
};

/// Numbers as a sound store gives them as texts: SQLite's own words, from one connection for the whole reading.
class NumberTexts {
public:
    NumberTexts() = default;
    NumberTexts(const NumberTexts&) = delete;
    NumberTexts& operator=(const NumberTexts&) = delete;
    ~NumberTexts() {
        _asText.reset();
        sqlite3_close(_memory);
    }

    std::string operator()(double number) {
        if (!_asText) {
            sqlite3_open(":memory:", &_memory);
            _asText = std::make_unique<Statement>(_memory, "SELECT CAST(?1 AS TEXT)");
        }
        _asText->reset();
        _asText->bind(1, number);
        return _asText->step() == SQLITE_ROW ? _asText->column(0).value_or(Value{}).text : std::string();
    }

private:
    sqlite3* _memory = nullptr;
    std::unique_ptr<Statement> _asText;
};

/// What the header of a record says, where it is that of a row of the store: two columns, a text key, and a text or
/// a floating-point number, whose sizes add up to the record's.
struct Shape {
    std::size_t headerSize, keySize, valueSize;
    bool isText;
};

/// The shape of a record of `size` bytes, from as much of its start as the bytes hold.
std::optional<Shape> shapeOf(std::span<const unsigned char> start, std::uint64_t size) {
    const unsigned char* place = start.data();
    const unsigned char* end = place + start.size();
    const std::optional<std::uint64_t> headerSize = varint(place, end);
    // A header that does not cover its own size, or that runs past the bytes, is none.
    if (!headerSize || *headerSize < static_cast<std::uint64_t>(place - start.data()) || *headerSize > start.size())
        return std::nullopt;
    const unsigned char* header = start.data() + *headerSize;
    const std::optional<std::uint64_t> keyType = varint(place, header);
    const std::optional<std::uint64_t> valueType = varint(place, header);
    if (!keyType || !valueType || place != header || *keyType < firstTextType || *keyType % 2 == 0)
        return std::nullopt;
    const bool isText = *valueType >= firstTextType && *valueType % 2 == 1;
    if (!isText && *valueType != floatType)
        return std::nullopt;
    const std::uint64_t keySize = (*keyType - firstTextType) / 2;
    const std::uint64_t valueSize = isText ? (*valueType - firstTextType) / 2 : sizeof(double);
    if (keySize > size || valueSize > size || *headerSize + keySize + valueSize != size)
        return std::nullopt;
    return Shape{*headerSize, keySize, valueSize, isText};
}

/// The row of a whole record of that shape.
Row rowOf(std::span<const unsigned char> record, const Shape& shape, NumberTexts& numberTexts) {
    Row row;
    const unsigned char* key = record.data() + shape.headerSize;
    row.key.assign(reinterpret_cast<const char*>(key), shape.keySize);
    const unsigned char* value = key + shape.keySize;
    if (shape.isText) {
        row.value.text.assign(reinterpret_cast<const char*>(value), shape.valueSize);
    } else {
        row.value.number = std::bit_cast<double>(bigEndian(value, sizeof(double)));
        row.value.text = numberTexts(*row.value.number);
    }
    return row;
}

/// A cell of a leaf, as far as its bytes on the leaf tell.
struct Cell {
    /// Its bytes on the leaf: the sizes, what of the record the leaf holds, and the number of its first overflow
    /// page, if any.
    std::size_t begin, end;
    Rank rank;
    std::uint64_t recordSize;
    /// What of the record the leaf holds.
    std::span<const unsigned char> local;
    std::uint64_t firstOverflow;
};

/// The file's bytes as pages of one size. The store writes no reserved bytes at the end of a page, so all of a page
/// holds the table, whatever the header says of that.
class Pages {
public:
    /// The bytes go on with zeros to the end of the largest page, as SQLite reads a page that the file cuts short.
    Pages(std::span<const unsigned char> bytes, std::size_t fileSize, std::size_t size)
        : _bytes(bytes), _count((fileSize + size - 1) / size), _size(size) {}

    /// How many cells the pages hold that are laid out as leaves of the table exactly as SQLite writes them at this
    /// size.
    std::size_t cellsOfSoundLeaves() const {
        std::size_t cells = 0;
        for (std::uint64_t number = 2; number <= _count; ++number)
            cells += cellsOfSoundLeaf(page(number));
        return cells;
    }

    /// The later row of each key, of every page that is laid out as a leaf of the table, whatever leads to it or
    /// not. Some are of pages no longer in use, which hold older copies of rows.
    void rows(LaterRows& rows) const {
        NumberTexts numberTexts;
        // A record that goes on to overflow pages is read after all others, so that the later of two copies, which
        // may have been given the pages that the earlier one had, takes them first.
        std::vector<Cell> overflowing;
        for (std::uint64_t number = 2; number <= _count; ++number)
            for (Cell& cell : cellsOnLeaf(page(number))) {
                if (cell.firstOverflow == 0) {
                    if (const auto shape = shapeOf(cell.local, cell.recordSize))
                        rows.offer(with(cell.rank, rowOf(cell.local, *shape, numberTexts)));
                } else {
                    overflowing.push_back(cell);
                }
            }
        std::ranges::stable_sort(overflowing, [](const Cell& one, const Cell& other) { return other.rank < one.rank; });
        if (overflowing.empty())
            return;
        OverflowChains chains(_count,
                              [this](std::uint64_t number) { return bigEndian(page(number).data(), pageNumberSize); });
        std::vector<unsigned char> record;
        for (const Cell& cell : overflowing) {
            const std::optional<Shape> shape = shapeOf(cell.local, cell.recordSize);
            if (!shape)
                continue;
            if (const std::size_t keyEnd = shape->headerSize + shape->keySize;
                keyEnd <= cell.local.size() &&
                rows.hasLater(std::string_view(reinterpret_cast<const char*>(cell.local.data()) + shape->headerSize,
                                               shape->keySize),
                              cell.rank))
                continue;
            if (gather(cell, chains, record))
                rows.offer(with(cell.rank, rowOf(record, *shape, numberTexts)));
        }
    }

private:
    /// The bytes of a page, by its number from 1; none past the file's end.
    std::span<const unsigned char> page(std::uint64_t number) const {
        if (number == 0 || number > _count)
            return {};
        return _bytes.subspan((number - 1) * _size, _size);
    }

    static Row with(Rank rank, Row row) {
        row.rank = rank;
        return row;
    }

    /// How much of a record of that size the file format keeps on a table's leaf.
    std::uint64_t onLeaf(std::uint64_t size) const {
        const std::size_t most = _size - 35, least = (_size - 12) * 32 / 255 - 23;
        if (size <= most)
            return size;
        const std::uint64_t surplus = least + (size - least) % (_size - pageNumberSize);
        return surplus <= most ? surplus : least;
    }

    /// The cell that begins at `at` on the leaf, where its bytes on the leaf lie within the page.
    std::optional<Cell> cellAt(std::span<const unsigned char> leaf, std::size_t at) const {
        const unsigned char* place = leaf.data() + at;
        const unsigned char* end = leaf.data() + leaf.size();
        const std::optional<std::uint64_t> size = varint(place, end);
        const std::optional<std::uint64_t> number = varint(place, end);
        if (!size || !number)
            return std::nullopt;
        const std::uint64_t local = onLeaf(*size);
        const bool overflows = local < *size;
        const std::size_t room = static_cast<std::size_t>(end - place);
        if (local > room || (overflows && local + pageNumberSize > room))
            return std::nullopt;
        Cell cell{at,
                  static_cast<std::size_t>(place - leaf.data()) + local + (overflows ? pageNumberSize : 0),
                  {false, static_cast<std::int64_t>(*number)},
                  *size,
                  std::span(place, local),
                  overflows ? bigEndian(place + local, pageNumberSize) : 0};
        cell.end = std::max(cell.end, cell.begin + smallestCell);
        return cell;
    }

    /// The cells that the pointers of a page that looks like a leaf name, each once, in the order in which they lie.
    /// Cells that overlap one before them are left out: in a sound leaf none do, and so no byte of the page is read
    /// for more than one row.
    std::vector<Cell> cellsOnLeaf(std::span<const unsigned char> leaf) const {
        std::vector<Cell> cells;
        if (leaf.size() < leafHeaderSize || leaf[0] != tableLeaf)
            return cells;
        const std::size_t count = bigEndian16(&leaf[cellCountAt]);
        std::vector<std::size_t> starts;
        for (std::size_t cell = 0; cell < count && leafHeaderSize + 2 * cell + 2 <= leaf.size(); ++cell)
            // SQLite takes a cell's place modulo the size of the page, and so reads past damage to its high bits.
            starts.push_back(bigEndian16(&leaf[leafHeaderSize + 2 * cell]) & (_size - 1));
        std::ranges::sort(starts);
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        const bool sure = cellsOfSoundLeaf(leaf) > 0;
        std::size_t free = 0;
        for (const std::size_t at : starts) {
            if (at < free)
                continue;
            if (std::optional<Cell> cell = cellAt(leaf, at); cell && shapeOf(cell->local, cell->recordSize)) {
                free = cell->end;
                cell->rank.sure = sure;
                cells.push_back(*cell);
            }
        }
        return cells;
    }

    /// The number of cells of a page that is laid out as a leaf of the table exactly as SQLite writes one at this
    /// size, or 0: every byte of the page is accounted for, by the header, the pointers, the gap before the cells,
    /// the cells that the pointers name, the freeblocks and the count of the free bytes between them, and no two of
    /// those overlap. Read at another size, a leaf never is. A cell's place is taken modulo the size, as SQLite takes
    /// it.
    std::size_t cellsOfSoundLeaf(std::span<const unsigned char> leaf) const {
        if (leaf.size() < leafHeaderSize || leaf[0] != tableLeaf)
            return 0;
        const std::size_t count = bigEndian16(&leaf[cellCountAt]);
        std::size_t contentStart = bigEndian16(&leaf[contentStartAt]);
        if (contentStart == 0)
            contentStart = largestPage;
        if (leafHeaderSize + 2 * count > contentStart || contentStart > _size)
            return 0;
        std::vector<std::pair<std::size_t, std::size_t>> used;
        for (std::size_t cell = 0; cell < count; ++cell) {
            const std::size_t at = bigEndian16(&leaf[leafHeaderSize + 2 * cell]) & (_size - 1);
            if (at < contentStart)
                return 0;
            const std::optional<Cell> found = cellAt(leaf, at);
            if (!found || found->end > _size)
                return 0;
            used.emplace_back(found->begin, found->end);
        }
        // Freeblocks follow one another up the page.
        for (std::size_t block = bigEndian16(&leaf[firstFreeblockAt]); block != 0;) {
            if (block < contentStart || block + smallestCell > _size)
                return 0;
            const std::size_t next = bigEndian16(&leaf[block]), size = bigEndian16(&leaf[block + 2]);
            if (size < smallestCell || block + size > _size || (next != 0 && next < block + size))
                return 0;
            used.emplace_back(block, block + size);
            block = next;
        }
        std::ranges::sort(used);
        std::size_t covered = 0, free = contentStart;
        for (const auto& [begin, end] : used) {
            if (begin < free)
                return 0;
            covered += end - begin;
            free = end;
        }
        return _size - contentStart - covered == leaf[fragmentsAt] ? count : 0;
    }

    /// The whole record of the cell, where the chain of overflow pages that it goes on to is whole as far as the
    /// record needs, whatever its last page says.
    bool gather(const Cell& cell, OverflowChains& chains, std::vector<unsigned char>& record) const {
        const std::uint64_t rest = cell.recordSize - cell.local.size(), onPage = _size - pageNumberSize;
        const std::optional<std::vector<std::uint64_t>> pages =
            chains.take(cell.firstOverflow, rest / onPage + (rest % onPage != 0 ? 1 : 0));
        if (!pages)
            return false;
        record.assign(cell.local.begin(), cell.local.end());
        for (const std::uint64_t number : *pages) {
            const std::span<const unsigned char> overflow = page(number);
            const std::size_t count = std::min<std::uint64_t>(cell.recordSize - record.size(), onPage);
            record.insert(record.end(), overflow.begin() + pageNumberSize,
                          overflow.begin() + static_cast<std::ptrdiff_t>(pageNumberSize + count));
        }
        return true;
    }

    std::span<const unsigned char> _bytes;
    std::uint64_t _count;
    std::size_t _size;
};

/// The size of the pages: the one at which the file has the most cells on leaves laid out exactly as SQLite writes
/// them, which a leaf is at the size it was written at and at no other. Where none is, or two sizes tie, the one
/// that the header names, then the store's own.
std::size_t pageSizeOf(std::span<const unsigned char> bytes, std::size_t fileSize) {
    std::vector<std::size_t> sizes;
    if (fileSize >= pageSizeAt + 2) {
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
    std::size_t best = sizes.front(), mostCells = 0;
    for (const std::size_t size : sizes)
        if (const std::size_t cells = Pages(bytes, fileSize, size).cellsOfSoundLeaves(); cells > mostCells) {
            best = size;
            mostCells = cells;
        }
    return best;
}

} // namespace

void readDamaged(std::span<const unsigned char> file, Values& into) {
    // Room for the zeros after a page that the file cuts short.
    std::vector<unsigned char> bytes((file.size() + largestPage - 1) / largestPage * largestPage);
    std::ranges::copy(file, bytes.begin());
    LaterRows rows;
    Pages(bytes, file.size(), pageSizeOf(bytes, file.size())).rows(rows);
    rows.into(into);
}

void readDamaged(const std::string& file, Values& into) {
    std::error_code unreadable;
    const std::uintmax_t size = std::filesystem::file_size(file, unreadable);
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes(unreadable ? 0 : size);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    readDamaged(bytes, into);
}

} // namespace scrapline::prefs
