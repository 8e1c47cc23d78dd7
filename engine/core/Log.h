#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// The kinds of log entries. Error and Exception are the ones the game treats as failures
// (the first of a run is reported as telemetry).
enum class LogKind { Error, Assert, Warning, Log, Exception };

const char* logKindName(LogKind kind);

struct LogEntry {
    LogKind kind = LogKind::Log;
    std::string message;
    std::string stackTrace;
    bool onMainThread = true;
};

// The process-wide log. Writing is safe from any thread. Listeners run synchronously, on the
// main thread only: an entry written on another thread is kept and echoed but reaches no
// listener. A listener may write to the log itself (that entry is delivered after the current
// one finishes; a listener is never re-entered).
class Log {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogKind kind)>;

    static void write(LogKind kind, std::string_view message, std::string_view stackTrace = {});
    static void error(std::string_view message) { write(LogKind::Error, message); }
    static void warning(std::string_view message) { write(LogKind::Warning, message); }
    static void info(std::string_view message) { write(LogKind::Log, message); }
    static void exception(std::string_view message, std::string_view stackTrace = {}) {
        write(LogKind::Exception, message, stackTrace);
    }

    // Returns a handle for removeListener. Listeners are called in the order they were added.
    static int addListener(Listener listener);
    static void removeListener(int handle);

    // The thread whose entries reach listeners. Defaults to the thread that loaded the program
    // (the first thread to touch the log); the engine sets it when it starts.
    static void setMainThread(std::thread::id id);
    static bool isMainThread();

    // Echo entries to stderr (on by default; tests switch it off to keep output readable).
    static void setEcho(bool echo);

    // The most recent entries (at most kKeptEntries), oldest first. For tests and the driver.
    static std::vector<LogEntry> entries();
    static std::size_t count(LogKind kind);
    static void clearEntries();

    static constexpr std::size_t kKeptEntries = 4096;
};

}  // namespace engine
