/*
 * Turns the page links of a damaged file into trees, so that a chain of overflow pages can be
 * accepted or refused before it is walked. The constructor cuts the loops, numbers each tree
 * depth-first so that a subtree is one unbroken range of `_order`, and sizes `_taken`, a segment
 * tree over those numbers. `take` checks a request against `length` and `deepestTaken`, and only
 * then follows `_next` and calls `markTaken`. What one call takes is refused to later ones, so the
 * order of calls matters.
 */
#include "engine/platform/PrefsChains.h"

#include <algorithm>
#include <utility>

namespace scrapline::prefs {

OverflowChains::OverflowChains(std::uint64_t count, const std::function<std::uint64_t(std::uint64_t)>& link)
    : _count(count), _next(count + 1), _root(count + 1), _depth(count + 1), _order(count + 1), _end(count + 1),
      _loopAt(count + 1, -1), _loopLength(count + 1) {
    // A link to 0, to page 1 or past `count` stays 0, which ends a chain.
    for (std::uint64_t page = 2; page <= count; ++page)
        if (const std::uint64_t next = link(page); next >= 2 && next <= count)
            _next[page] = next;

    // Each loop is cut where a search first comes back to it, and that page is the root of the loop's tree.
    std::vector<std::uint64_t> parent = _next;
    std::vector<bool> onLoop(count + 1);
    enum : unsigned char { unseen, onPath, done };
    std::vector<unsigned char> state(count + 1, unseen);
    std::vector<std::uint64_t> path;
    for (std::uint64_t start = 2; start <= count; ++start) {
        path.clear();
        std::uint64_t page = start;
        for (; page != 0 && state[page] == unseen; page = _next[page]) {
            state[page] = onPath;
            path.push_back(page);
        }
        // An `onPath` page means that this search closed a loop; a `done` one belongs to an
        // earlier search, whose loop is already cut. Only `parent` is cut: `_next` keeps the link,
        // by which `take` goes round.
        if (page != 0 && state[page] == onPath) {
            const auto loop = std::ranges::find(path, page);
            parent[page] = 0;
            _loopLength[page] = static_cast<std::uint64_t>(path.end() - loop);
            for (auto each = loop; each != path.end(); ++each)
                onLoop[*each] = true;
        }
        for (const std::uint64_t each : path)
            state[each] = done;
    }

    // The pages that link to each, then each tree in depth-first order.
    std::vector<std::uint64_t> firstChild(count + 2), children(count + 1);
    // A counting sort: after the sums, the children of `p` lie from `firstChild[p]` up to, not
    // including, `firstChild[p + 1]`.
    for (std::uint64_t page = 2; page <= count; ++page)
        ++firstChild[parent[page] + 1];
    for (std::uint64_t page = 1; page <= count + 1; ++page)
        firstChild[page] += firstChild[page - 1];
    std::vector<std::uint64_t> filled(firstChild.begin(), firstChild.end() - 1);
    for (std::uint64_t page = 2; page <= count; ++page)
        if (parent[page] != 0)
            children[filled[parent[page]]++] = page;
    std::uint64_t time = 0;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> stack;
    for (std::uint64_t root = 2; root <= count; ++root) {
        if (parent[root] != 0)
            continue;
        _root[root] = root;
        _order[root] = time++;
        _loopAt[root] = onLoop[root] ? 0 : -1;
        stack.emplace_back(root, firstChild[root]);
        while (!stack.empty()) {
            auto& [page, child] = stack.back();
            if (child == firstChild[page + 1]) {
                _end[page] = time;
                stack.pop_back();
                continue;
            }
            // Copied first, since the push below may move the stack's storage and leave `page` and
            // `child` dangling.
            const std::uint64_t above = page, next = children[child++];
            _root[next] = root;
            _depth[next] = _depth[above] + 1;
            _order[next] = time++;
            _loopAt[next] = onLoop[next] ? static_cast<std::int64_t>(_depth[next]) : _loopAt[above];
            stack.emplace_back(next, firstChild[next]);
        }
    }
    while (_leaves < time)
        _leaves *= 2;
    _taken.assign(2 * _leaves, 0);
}

std::uint64_t OverflowChains::length(std::uint64_t page) const {
    const std::uint64_t root = _root[page];
    if (_loopLength[root] == 0)
        return _depth[page] + 1;
    // With links 5→3→4→2→3, the search from 2 makes 2 the root; page 5 has depth 3 and meets the
    // loop at depth 2, so 3 - 2 + 3 = 4 pages.
    return _depth[page] - static_cast<std::uint64_t>(_loopAt[page]) + _loopLength[root];
}

std::uint64_t OverflowChains::deepestTaken(std::uint64_t page) const {
    std::uint64_t deepest = 0;
    for (std::size_t node = _leaves + _order[page]; node > 0; node /= 2)
        deepest = std::max(deepest, _taken[node]);
    return deepest;
}

void OverflowChains::markTaken(std::uint64_t page) {
    // Every page of its subtree has it on the path to the root.
    const std::uint64_t mark = _depth[page] + 1;
    // An odd `begin` or `end` marks a node whose parent would reach outside the subtree, so that
    // node is marked itself.
    for (std::size_t begin = _leaves + _order[page], end = _leaves + _end[page]; begin < end; begin /= 2, end /= 2) {
        if (begin % 2 == 1) {
            _taken[begin] = std::max(_taken[begin], mark);
            ++begin;
        }
        if (end % 2 == 1) {
            --end;
            _taken[end] = std::max(_taken[end], mark);
        }
    }
}

std::optional<std::vector<std::uint64_t>> OverflowChains::take(std::uint64_t first, std::uint64_t needed) {
    if (first < 2 || first > _count || needed > length(first))
        return std::nullopt;
    // The chain goes up its tree from `first`, and on round the loop, if it has one, from the page that the root
    // links to.
    const std::uint64_t depth = _depth[first], taken = deepestTaken(first);
    // From depth 5, three pages use depths 5 to 3: a taken page at depth 2 gives 3 + 3 = 6, which
    // passes, and one at depth 3 gives 7, which fails.
    if (needed <= depth + 1) {
        if (taken + needed > depth + 1)
            return std::nullopt;
    } else if (const std::uint64_t round = _next[_root[first]];
               taken > 0 || deepestTaken(round) + (needed - depth - 1) > _depth[round] + 1) {
        return std::nullopt;
    }
    std::vector<std::uint64_t> pages;
    pages.reserve(needed);
    for (std::uint64_t page = first; pages.size() < needed; page = _next[page]) {
        pages.push_back(page);
        markTaken(page);
    }
    return pages;
}

} // namespace scrapline::prefs
