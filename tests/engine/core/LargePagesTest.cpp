#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

struct Region {
    bool found = false;
    bool heap = false;           // the brk heap (not an allocator's own mappings)
    bool largePages = false;     // marked for large pages (the "hg" flag)
};

// The mapping that holds `p`, from the process's own map.
Region regionOf(const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    std::ifstream smaps("/proc/self/smaps");
    Region region;
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-') {
            if (region.found) break;  // the holder's entry has ended
            inside = from <= at && at < to;
            if (inside) {
                region.found = true;
                region.heap = line.find("[heap]") != std::string::npos;
            }
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            region.largePages = line.find(" hg") != std::string::npos;
        }
    }
    return region;
}

bool systemLendsLargePages() {
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(mode, text);
    return text.find("[madvise]") != std::string::npos || text.find("[always]") != std::string::npos;
}

}  // namespace

// A battle's pools fill the heap as they grow; what they grew into is on large pages from the
// end of that frame.
TEST(LargePagesTest, TheHeapThatAFrameGrewIsMarkedForLargePagesAtItsEnd) {
    if (!systemLendsLargePages()) GTEST_SKIP() << "this system lends no large pages";
    Engine engine;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 1200; ++i) blocks.push_back(std::make_unique<char[]>(64 * 1024));  // 75 MiB
    const char* newest = blocks.back().get();
    const Region before = regionOf(newest);
    if (!before.found || !before.heap) GTEST_SKIP() << "the allocator does not grow the brk heap here";
    EXPECT_FALSE(before.largePages);
    engine.frame(1.0f / 60.0f);
    EXPECT_TRUE(regionOf(newest).largePages);
    EXPECT_TRUE(regionOf(blocks.front().get()).largePages);
}
