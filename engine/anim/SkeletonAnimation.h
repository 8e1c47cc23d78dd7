#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The stand-in for a skeletal animation player (there are no skeletons): it keeps, per track,
// the animation set last, its loop flag and how long it has been playing on scaled time, and
// derives a small visual from track 0 for the world renderer to apply on top of the object's own
// placement: a bob while idle or running, a lunge while attacking, a grey sinking fade when
// dying. No game rule depends on its timing.
//
// Template fields: "animation" and "loop" (what track 0 plays from the start), "amplitude" (the
// size of the visual, in the object's local units).
class SkeletonAnimation : public Component, public Animator {
public:
    struct TrackState {
        std::string name;
        bool loop = false;
        // Seconds since it was set, on scaled time. A double: a looping idle shown for hours
        // (the hero on the role page) still takes every frame's step.
        double time = 0.0;
    };

    float amplitude = 0.1f;
    float timeScale = 1.0f;

    // Sets what a track plays, from its start (setting the same name again restarts it).
    void setAnimation(int track, std::string name, bool loop);
    // Null for a track that was never set.
    const TrackState* track(int index) const;
    // Track 0's animation name (empty when none) and loop flag.
    const std::string& animationName() const;
    bool loop() const;
    // How many times setAnimation was called (a restart counts).
    int changeCount() const { return changes_; }

    Vec2 visualOffset() const;
    Color tint() const;

    void advance(float scaledDelta, float unscaledDelta) override;
    void onEnable() override;
    void onDisable() override;
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "SkeletonAnimation"; }

private:
    std::vector<TrackState> tracks_;
    int changes_ = 0;
};

}  // namespace engine
