#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// What the desktop shows while a stand-in rewarded video "plays": a full-screen countdown.
// The SDK stand-ins start and end it (from any thread); the UI reads it each frame and draws
// the overlay while showing() holds.
class VideoOverlay {
public:
    // Starts a countdown of `seconds`; returns its id for end().
    std::uint64_t begin(double seconds);
    // Ends the countdown `id` (a newer one stays).
    void end(std::uint64_t id);
    // Ends whatever countdown shows: the game that played it is gone, and the overlay outlives
    // it (one per process).
    void endAll() { current_.store(0); }

    bool showing() const { return current_.load() != 0; }
    // Seconds left of the countdown shown, 0 when none.
    float secondsLeft() const;

private:
    std::atomic<std::uint64_t> current_{0};
    std::atomic<std::uint64_t> nextId_{0};
    std::atomic<std::int64_t> deadlineNs_{0};
};

// The overlay of the process, the one the stand-ins use unless given another.
VideoOverlay& videoOverlay();

}  // namespace engine
