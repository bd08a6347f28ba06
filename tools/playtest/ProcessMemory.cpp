/*
 * Reads two memory figures of this process, one from the kernel and one from the C library's
 * allocator, in millions of bytes.
 */
#include "tools/playtest/ProcessMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace scrapline {
namespace {

constexpr double bytesPerMegabyte = 1e6;

} // namespace

double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields are total and resident size in pages. If reading fails the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / bytesPerMegabyte;
}

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks mapped on their own are counted apart from the arenas, so both are added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / bytesPerMegabyte;
}

} // namespace scrapline
