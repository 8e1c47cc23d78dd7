/*
 * Queues events under a lock and, once per deliverInput call, moves them into the frame's state.
 * The accessors read that state without the lock, so they belong on the thread that delivers.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::pushPointer(PointerPhase phase, Vec2 canvasPosition) {
    std::lock_guard lock(mutex_);
    queuedPointer_.push_back({phase, canvasPosition});
}

void Input::pushKey(KeyCode key, bool down) {
    std::lock_guard lock(mutex_);
    queuedKeys_.push_back({key, down});
}

void Input::pushText(std::string utf8) {
    std::lock_guard lock(mutex_);
    queuedText_ += utf8;
}

void Input::deliverInput() {
    std::vector<KeyEvent> keys;
    {
        std::lock_guard lock(mutex_);
        framePointer_ = std::move(queuedPointer_);
        // A moved-from container holds an unspecified value, so it is emptied explicitly.
        queuedPointer_.clear();
        keys = std::move(queuedKeys_);
        queuedKeys_.clear();
        frameText_ = std::move(queuedText_);
        queuedText_.clear();
    }
    frameDown_.clear();
    for (const auto& k : keys) {
        if (k.down) {
            // Repeated downs of a held key are not new presses. A down and up in one frame still
            // sets frameDown_, though the key ends up not held.
            if (!held_.contains(k.key)) frameDown_.insert(k.key);
            held_.insert(k.key);
        } else {
            held_.erase(k.key);
        }
    }
    for (const auto& p : framePointer_) {
        pointerPosition_ = p.position;
        if (p.phase == PointerPhase::Down) pointerHeld_ = true;
        if (p.phase == PointerPhase::Up || p.phase == PointerPhase::Cancel) pointerHeld_ = false;
    }
}

}  // namespace engine
