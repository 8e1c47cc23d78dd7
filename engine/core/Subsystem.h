#pragma once

namespace engine {

class Engine;

// A service the engine steps at fixed points of every frame (physics, input, animation,
// rendering). Each hook runs at its place in the frame order described in Engine.h.
class Subsystem {
public:
    virtual ~Subsystem() = default;

    // Once, when added to the engine.
    virtual void attached(Engine& engine) {}
    // Each fixed step, after the components' physics-step hooks (the world steps and its
    // contacts are delivered here).
    virtual void physicsStep(float fixedDelta) {}
    // Pending pointer and key events reach their receivers.
    virtual void deliverInput() {}
    // Tweens and animation clips advance.
    virtual void animate() {}
    // Draws the frame (not called when nothing renders).
    virtual void render() {}
    // After the components' end-of-frame hooks.
    virtual void endOfFrame() {}
    // Before the engine frees everything at shutdown.
    virtual void shutdown() {}
};

}  // namespace engine
