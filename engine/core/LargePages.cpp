#include "engine/core/LargePages.h"

#include <cstdint>  // also tells which C library this is

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#endif

namespace engine::large_pages {

#if defined(__linux__) && defined(__GLIBC__)
namespace {

constexpr std::uintptr_t kPage = 4096;
bool g_prepared = false;
std::uintptr_t g_advisedEnd = 0;  // the heap is marked up to here (0: not yet)

std::uintptr_t heapTop() { return reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kPage - 1); }

// Where the heap begins, from the process's own map; 0 when it has none yet.
std::uintptr_t heapStart() {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return 0;
    std::uintptr_t start = 0;
    char line[512];
    while (std::fgets(line, sizeof line, maps))
        if (std::strstr(line, "[heap]")) {
            unsigned long long from = 0;
            if (std::sscanf(line, "%llx-", &from) == 1) start = static_cast<std::uintptr_t>(from);
            break;
        }
    std::fclose(maps);
    return start;
}

void advise(std::uintptr_t from, std::uintptr_t to) {
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace

void prepare() {
    if (g_prepared) return;
    g_prepared = true;
    // Grow by 32 MiB at a time and keep what was grown: a battle's pools fill one step after
    // another instead of a sliver at a time, and blocks up to 32 MiB (the big lists) come from
    // the marked heap too. Setting these also fixes glibc's otherwise sliding thresholds.
    mallopt(M_TOP_PAD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    const std::uintptr_t start = heapStart();
    const std::uintptr_t top = heapTop();
    if (start && top > start) advise(start, top);
    g_advisedEnd = top;
}

void adviseGrowth() {
    if (!g_prepared) return;
    const std::uintptr_t top = heapTop();
    if (top == g_advisedEnd) return;
    if (top > g_advisedEnd) advise(g_advisedEnd, top);
    g_advisedEnd = top;  // after a trim, the next growth is marked from here
}

#else

void prepare() {}
void adviseGrowth() {}

#endif

}  // namespace engine::large_pages
