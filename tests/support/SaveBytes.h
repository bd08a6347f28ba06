#pragma once

// Saves made as the game's store makes them, and their bytes, for the tests of the reading of a damaged file.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace scrapline {

using Texts = std::vector<std::pair<std::string, std::string>>;

/// A store made as the game makes its own, of those rows in that order, at that page size. Returns its bytes.
std::string storeOf(const std::string& file, const Texts& rows, int pageSize = 4096);

/// A file laid out as the store's, made by hand: two copies of `UserData`, "older" on the first leaf and "newer" on
/// the last, a value that goes on to overflow pages (`long`) and a number (`GlobalVolume`) beside the older, and that
/// many rows of 200 bytes (`filler 1` on) between, enough for several leaves.
std::string twoCopiesStore(const std::string& file, int fillers);

/// A text of that length in which no stretch of a dozen characters comes again.
std::string counting(const std::string& name, std::size_t length);

/// The rows of a save like a long-played one, whose player record and vehicle rows go on to overflow pages.
Texts overflowingSave();

std::size_t bigEndian16(const std::string& bytes, std::size_t at);
void putBigEndian16(std::string& bytes, std::size_t at, std::size_t value);

/// The first byte of a page that is a leaf of the table.
constexpr char leafPage = 0x0d;

/// The pages, from 0, that are leaves of the table.
std::vector<std::size_t> leavesOf(const std::string& bytes, std::size_t pageSize = 4096);

} // namespace scrapline
