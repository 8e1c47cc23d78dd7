#pragma once

namespace engine {

// A component that the TweenSystem advances in the animation phase of every frame while it is
// registered (clip animations, the skeleton stand-in). It registers itself when enabled and
// unregisters when disabled, and picks the clock it follows from the two deltas.
class Animator {
public:
    virtual ~Animator() = default;
    virtual void advance(float scaledDelta, float unscaledDelta) = 0;

private:
    friend class TweenSystem;
    int animatorSlot_ = -1;  // index in the TweenSystem's list while registered
};

}  // namespace engine
