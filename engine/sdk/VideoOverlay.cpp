/*
 * Keeps one countdown in atomics: an id, where 0 means none, and a deadline on the steady clock,
 * so changes to the wall clock do not move it.
 */
#include "engine/sdk/VideoOverlay.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::uint64_t VideoOverlay::begin(double seconds) {
    const std::uint64_t id = ++nextId_;
    // Stored before the id, so a reader that sees the new id does not pair it with the earlier
    // deadline.
    deadlineNs_.store(nowNs() + static_cast<std::int64_t>(seconds * 1e9));
    current_.store(id);
    return id;
}

void VideoOverlay::end(std::uint64_t id) {
    std::uint64_t expected = id;
    // After begin() gave 1 and then 2, end(1) finds 2 here and changes nothing.
    current_.compare_exchange_strong(expected, 0);
}

float VideoOverlay::secondsLeft() const {
    if (!showing()) return 0.0f;
    // Stops at 0 once the deadline passes; the countdown still shows until it is ended.
    return static_cast<float>(std::max<std::int64_t>(0, deadlineNs_.load() - nowNs())) / 1e9f;
}

VideoOverlay& videoOverlay() {
    static VideoOverlay overlay;
    return overlay;
}

}  // namespace engine
