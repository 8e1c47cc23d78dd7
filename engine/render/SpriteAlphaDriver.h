#pragma once

#include <cstdint>

namespace engine {

class SpriteRenderer;

// What fades a sprite without writing its colour on every frame (a playing clip: thousands of hit
// effects fade at once): the sprite asks it for the alpha when its colour is read.
class SpriteAlphaDriver {
public:
    // Moves on by one (wrapping) each time the alpha it gives changes.
    virtual std::uint8_t alphaChanges() const = 0;
    virtual float drivenAlpha() const = 0;
    // The sprite is being freed while driven: the driver lets go of it.
    virtual void spriteGone(SpriteRenderer& sprite) = 0;

protected:
    ~SpriteAlphaDriver() = default;
};

}  // namespace engine
