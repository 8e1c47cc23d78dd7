/*
 * Keeps one log for the whole process: a write stores the entry in a bounded history, echoes it to
 * stderr if asked, and hands it to the listeners when it comes from the main thread. All of this
 * shares a single state behind one mutex. The mutex is held only to touch that state, not while
 * printing or while listeners run.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct ListenerSlot {
    int handle;
    Log::Listener listener;
};

struct LogState {
    std::mutex mutex;
    std::deque<LogEntry> kept;
    std::vector<ListenerSlot> listeners;
    int nextHandle = 1;
    std::thread::id mainThread = std::this_thread::get_id();
    bool echo = true;
    // Entries written by listeners while a delivery runs; delivered after it.
    std::deque<LogEntry> pending;
    bool delivering = false;
};

// Built on the first call, whose thread becomes the main thread until setMainThread says
// otherwise.
LogState& state() {
    static LogState s;
    return s;
}

// The outermost call drains the queue; a call made by a listener only appends and returns. If a
// listener writes B while A is delivered, the remaining listeners still get A before B goes to
// anyone.
void deliver(LogState& s, LogEntry entry) {
    std::vector<ListenerSlot> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (s.delivering) {
            s.pending.push_back(std::move(entry));
            return;
        }
        s.delivering = true;
        s.pending.push_back(std::move(entry));
    }
    for (;;) {
        LogEntry next;
        {
            std::lock_guard lock(s.mutex);
            // Tested and cleared under one lock, so no entry can be queued between finding the
            // queue empty and ending the delivery.
            if (s.pending.empty()) {
                s.delivering = false;
                return;
            }
            next = std::move(s.pending.front());
            s.pending.pop_front();
            // A fresh copy for each entry lets listeners run unlocked, so they can add, remove or
            // write without deadlocking on the mutex. One removed meanwhile still gets the current
            // entry.
            listeners = s.listeners;
        }
        for (auto& slot : listeners) {
            try {
                slot.listener(next.message, next.stackTrace, next.kind);
            } catch (...) {
                // A failing listener must not take the log down with it.
                std::fputs("log: a listener threw; entry dropped for it\n", stderr);
            }
        }
    }
}

}  // namespace

const char* logKindName(LogKind kind) {
    switch (kind) {
        case LogKind::Error: return "error";
        case LogKind::Assert: return "assert";
        case LogKind::Warning: return "warning";
        case LogKind::Log: return "log";
        case LogKind::Exception: return "exception";
    }
    return "log";
}

void Log::write(LogKind kind, std::string_view message, std::string_view stackTrace) {
    LogState& s = state();
    LogEntry entry{kind, std::string(message), std::string(stackTrace), false};
    bool echo;
    {
        std::lock_guard lock(s.mutex);
        entry.onMainThread = std::this_thread::get_id() == s.mainThread;
        s.kept.push_back(entry);
        // The 4097th entry pushes out the oldest.
        if (s.kept.size() > kKeptEntries) s.kept.pop_front();
        echo = s.echo;
    }
    if (echo) {
        std::fprintf(stderr, "[%s] %s\n", logKindName(kind), entry.message.c_str());
        if (!entry.stackTrace.empty()) std::fprintf(stderr, "%s\n", entry.stackTrace.c_str());
    }
    // Must come last, since the entry is moved away here and the echo above reads it.
    if (entry.onMainThread) deliver(s, std::move(entry));
}

int Log::addListener(Listener listener) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Handles count up from 1, and removing a listener does not free its number.
    int handle = s.nextHandle++;
    s.listeners.push_back({handle, std::move(listener)});
    return handle;
}

void Log::removeListener(int handle) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [handle](const ListenerSlot& slot) { return slot.handle == handle; });
}

void Log::setMainThread(std::thread::id id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.mainThread = id;
}

bool Log::isMainThread() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return std::this_thread::get_id() == s.mainThread;
}

void Log::setEcho(bool echo) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

std::vector<LogEntry> Log::entries() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return {s.kept.begin(), s.kept.end()};
}

// Covers the kept history only, so entries pushed out or cleared no longer count.
std::size_t Log::count(LogKind kind) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::size_t n = 0;
    for (const auto& e : s.kept) n += e.kind == kind ? 1 : 0;
    return n;
}

void Log::clearEntries() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.kept.clear();
}

}  // namespace engine
