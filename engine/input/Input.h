#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

namespace engine {

// Key codes are SDL's: a letter key is its lower-case character ('p'); the rest use SDLK_*.
using KeyCode = int;

// Cancel: the touch was taken away (its window lost it) rather than lifted: the press ends
// where it was and clicks nothing.
enum class PointerPhase { Down, Move, Up, Cancel };

// One pointer (the mouse stands in for a finger). Positions are in UI canvas units.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
};

// Collects pointer, key and text events from the window (or a test) and hands them out in the
// input phase of the next frame. Events pushed during a frame are seen in the next one.
class Input : public Subsystem {
public:
    void pushPointer(PointerPhase phase, Vec2 canvasPosition);
    void pushKey(KeyCode key, bool down);
    void pushText(std::string utf8);

    // The events of this frame, in the order they came.
    const std::vector<PointerEvent>& pointerEvents() const { return framePointer_; }
    const std::string& textInput() const { return frameText_; }
    bool keyWentDown(KeyCode key) const { return frameDown_.contains(key); }
    bool keyHeld(KeyCode key) const { return held_.contains(key); }
    bool pointerHeld() const { return pointerHeld_; }
    Vec2 pointerPosition() const { return pointerPosition_; }

    void deliverInput() override;

private:
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    std::mutex mutex_;
    std::vector<PointerEvent> queuedPointer_;
    std::vector<KeyEvent> queuedKeys_;
    std::string queuedText_;

    std::vector<PointerEvent> framePointer_;
    std::set<KeyCode> frameDown_;
    std::set<KeyCode> held_;
    std::string frameText_;
    bool pointerHeld_ = false;
    Vec2 pointerPosition_;
};

}  // namespace engine
