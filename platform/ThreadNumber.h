#pragma once

#include <functional>
#include <thread>

// A number for the calling thread, for log lines that name the thread an SDK answered on.
inline int currentThreadNumber() {
    return static_cast<int>(std::hash<std::thread::id>{}(std::this_thread::get_id()) & 0x7fffffff);
}
