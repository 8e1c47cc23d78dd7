#pragma once

#include <cstdint>

namespace engine {

// What fades a colour without writing it on every frame (a playing clip: thousands of hit effects
// and damage numbers fade at once): the sprite or widget that holds the colour asks it for the
// alpha when the colour is read.
class AlphaDriver {
public:
    // Moves on by one (wrapping) each time the alpha it gives changes.
    virtual std::uint8_t alphaChanges() const = 0;
    virtual float drivenAlpha() const = 0;
    // The sprite or widget it drives is being freed: the driver lets go of it.
    virtual void targetGone(const void* target) = 0;

protected:
    ~AlphaDriver() = default;
};

// A colour's alpha as its holder (a sprite, a widget) keeps it while a driver may drive it: the
// driver's latest, unless the holder's own alpha was set since the driver's last change, as if
// the driver wrote each change when it came. The driver hands over its change number as it
// starts, and its latest number and alpha as it lets go: the holder keeps the alpha it shows
// then.
class DrivenAlpha {
public:
    // The driver's latest into the holder's `alpha`, where it changed since the alpha was last
    // caught up or set.
    void catchUp(float& alpha) const {
        if (!driver_) return;
        const std::uint8_t changes = driver_->alphaChanges();
        if (changes == seen_) return;
        alpha = driver_->drivenAlpha();
        seen_ = changes;
    }
    // The holder's own alpha was just set: it stands until the driver's next change.
    void noteOwn() {
        if (driver_) seen_ = driver_->alphaChanges();
    }
    // For the holder being freed.
    void holderGone(const void* holder) {
        if (driver_) driver_->targetGone(holder);
    }

    // The driver's side: a holder's state with the alpha it belongs to (SpriteRenderer and
    // Widget hand it out as drivenAlpha()).
    struct Holder {
        DrivenAlpha& state;
        float& alpha;

        AlphaDriver* driver() const { return state.driver_; }
        void drive(AlphaDriver& driver, std::uint8_t changes) {
            state.catchUp(alpha);
            state.driver_ = &driver;
            state.seen_ = changes;
        }
        void release(std::uint8_t changes, float latest) {
            if (changes != state.seen_) alpha = latest;
            state.driver_ = nullptr;
        }
        // The driver writes its alpha now and then all the same, with its change number, so that
        // the number seen last is never a whole turn behind.
        void take(float latest, std::uint8_t changes) {
            alpha = latest;
            state.seen_ = changes;
        }
        // For a driver going away: lets go without reading it.
        void drop() { state.driver_ = nullptr; }
    };

private:
    AlphaDriver* driver_ = nullptr;
    mutable std::uint8_t seen_ = 0;  // the driver's change number the alpha stands at
};

}  // namespace engine
