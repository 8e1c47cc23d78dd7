#pragma once

#include <cstdint>
#include <limits>

namespace engine {

class Transform;
struct AnimationClip;
struct LifeToken;

// A component that the TweenSystem advances in the animation phase of every frame while it is
// registered (clip animations, the skeleton stand-in). It registers itself when enabled and
// unregisters when disabled, and picks the clock it follows from the two deltas.
class Animator {
public:
    virtual ~Animator() = default;
    virtual void advance(float scaledDelta, float unscaledDelta) = 0;

protected:
    int animatorId() const { return animatorId_; }

private:
    friend class TweenSystem;
    int animatorId_ = -1;  // the TweenSystem's handle while registered
};

// Where a clip animation stands in its clip and what the clip drives. While the animation is
// registered it lives in the TweenSystem's list, so that a crowded frame (thousands of damage
// numbers and hit effects) advances them all without reaching into each component: in one pass
// over packed records, and those that stand at one point of one clip and write nothing as they
// step, as one (see TweenSystem::Cohort).
struct ClipPlayback {
    // What the alpha track writes, found once per play when the clip first needs it.
    enum class AlphaTarget : std::uint8_t {
        Unresolved,
        Nothing,
        Group,   // target: the CanvasGroup's alpha (a float)
        Widget,  // target: the one Widget
        Sprite,  // target: the one SpriteRenderer (its colour's alpha)
        // target: the one SpriteRenderer, on the animation's own object, which asks for its alpha
        // when its colour is read (see SpriteRenderer::drivenAlpha): only the changes are counted
        DrivenSprite,
        // target: the one Widget, which asks for its alpha when its colour is read (see
        // Widget::drivenAlpha): only the changes are counted
        DrivenWidget,
        Several  // the animation's lists of widgets and sprites
    };

    // The clip and the time first: all that a stopped playback holds (see
    // TweenSystem::removeAnimator), so its move out of the list and back writes and reads little.
    const AnimationClip* clip = nullptr;  // null when stopped
    float time = 0.0f;
    // Per track (position, scale, rotation, alpha): the key the last sample started from, where
    // the next search starts (time mostly moves on by one frame). Only a start: a clip with more
    // keys than fit begins the search at the last one that does.
    std::uint8_t keys[4] = {};
    // What the position, scale and rotation tracks drive: the animation's own transform or the
    // one of the object a track names; null for a track whose object is missing or gone.
    Transform* transforms[3] = {};
    void* alphaTarget = nullptr;
    AlphaTarget alpha = AlphaTarget::Unresolved;
    // Whether a track drives another object: its death is watched by the animation (see
    // Animation::dropGoneTargets), which the step asks only then.
    bool drivesOthers : 1 = false;
    // Set as the playback moves into the TweenSystem's list: its next step looks whether the
    // other objects died, whatever died meanwhile, as it was away from the list (see
    // TweenSystem::animate). Looking at the targets anew as a clip starts clears it.
    bool lookAtTargets : 1 = false;
    // Per transform track (bit 0 position, 1 scale, 2 rotation): its transform is driven by
    // reading (see Animation::driveTransforms), so a step counts the change instead of writing it.
    std::uint8_t readTracks : 3 = 0;
    // The number of the last step that changed the placement of those transforms (wrapping),
    // which each of them compares with the one it saw.
    std::uint8_t placementChanges = 0;
    // For a DrivenSprite or DrivenWidget: the number of the last change of the alpha (wrapping),
    // which the sprite or widget compares with the one it saw.
    std::uint8_t alphaChanges = 0;
    // The alpha this playback last wrote to its target (NaN: none since the play began or the
    // target was looked for anew). An alpha that holds is not written again, see writeSample.
    float alphaWritten = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace engine
