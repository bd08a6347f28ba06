#pragma once

// The chains of overflow pages of a damaged file, for its reading (PrefsSalvage.h).

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace scrapline::prefs {

/// The pages of a file as the links at their starts chain them, and which of them records have taken. A chain is
/// whole where each page that its record needs is in the file, none comes twice and none has been taken by another
/// record; each page serves the first record whose whole chain asks for it.
///
/// Whether a chain is whole is told without walking it, so a chain that fails costs nothing however long it is, and
/// however many others have failed over the same pages before it: each page links to one other, so the pages form
/// trees whose roots are the pages that link out of the file, or a loop. A chain is a path towards a root, and it
/// fails where it is longer than the path (going once round the loop), or where a page on it has been taken, which a
/// tree over the order of the pages tells in steps of the logarithm of their number. So the reading takes time in step
/// with the pages and the records, whatever the file holds, and a record whose own chain is whole is read whatever
/// came before it.
class OverflowChains {
public:
    /// Of the pages from 2 to `count`; `link` gives the number at the start of each.
    OverflowChains(std::uint64_t count, const std::function<std::uint64_t(std::uint64_t)>& link);

    /// The `needed` pages of the chain that begins at `first`, in order, where the chain is whole; they are then
    /// taken. Otherwise none, and nothing is taken.
    std::optional<std::vector<std::uint64_t>> take(std::uint64_t first, std::uint64_t needed);

private:
    /// How many pages the chain from the page goes through before it leaves the file or comes back to one.
    std::uint64_t length(std::uint64_t page) const;
    /// One more than the depth of the deepest page taken on the path from the page to its root; 0 where none is.
    std::uint64_t deepestTaken(std::uint64_t page) const;
    void markTaken(std::uint64_t page);

    std::uint64_t _count;
    /// Of each page: the one it links to, 0 where that is none of the file's.
    std::vector<std::uint64_t> _next;
    /// The trees: each page's root, its distance from it, and its place and the end of its subtree in their order.
    std::vector<std::uint64_t> _root, _depth, _order, _end;
    /// Of a page on a loop, whose root is the loop's page that the search came to first, the depth of the first page
    /// of the loop that the path from it meets; of other pages, none.
    std::vector<std::int64_t> _loopAt;
    /// Of each root of a loop, the number of pages on it; 0 for a page that links out of the file.
    std::vector<std::uint64_t> _loopLength;
    /// Over the order of the pages: the deepest taken page whose subtree covers each range, plus one.
    std::vector<std::uint64_t> _taken;
    std::size_t _leaves = 1;
};

} // namespace scrapline::prefs
