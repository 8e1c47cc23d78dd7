#pragma once

// The per-frame step of a playing clip, for the TweenSystem's pass over every clip animation and
// for Animation itself: kept inline, as thousands of damage numbers and hit effects run it each
// frame. Include it only where the step runs.

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"

namespace engine {

[[gnu::always_inline]] inline bool Animation::step(ClipPlayback& p, Animation& owner, float scaledDelta, float unscaledDelta) {
    const AnimationClip& c = *p.clip;
    p.time += c.clock == TimeMode::Scaled ? scaledDelta : unscaledDelta;
    if (p.time >= c.duration) return false;
    applyPlayback(p, owner, p.time);
    return true;
}

[[gnu::always_inline]] inline void Animation::applyPlayback(ClipPlayback& p, Animation& owner, float t) {
    const AnimationClip& c = *p.clip;
    if (p.watch && !p.watch->alive) owner.dropGoneTargets(p);
    if (!c.position.empty() && p.transforms[0]) AnimationClip::sampleInto(c.position, t, p.transforms[0]->localPosition, p.keys[0]);
    if (!c.scale.empty() && p.transforms[1]) AnimationClip::sampleInto(c.scale, t, p.transforms[1]->localScale, p.keys[1]);
    if (!c.rotation.empty() && p.transforms[2]) p.transforms[2]->localRotation = AnimationClip::sample(c.rotation, t, p.keys[2]);
    if (c.alpha.empty()) return;
    const float a = AnimationClip::sample(c.alpha, t, p.keys[3]);
    if (p.alpha == ClipPlayback::AlphaTarget::Unresolved) owner.findAlphaTarget(p);
    switch (p.alpha) {
        case ClipPlayback::AlphaTarget::Group:
            *static_cast<float*>(p.alphaTarget) = a;
            break;
        case ClipPlayback::AlphaTarget::Sprite: {
            // World sprites (the battle's effects) fade by their colour's alpha.
            auto* sprite = static_cast<SpriteRenderer*>(p.alphaTarget);
            Color color = sprite->color();
            color.a = a;
            sprite->setColor(color);
            break;
        }
        case ClipPlayback::AlphaTarget::Widget:
            static_cast<Widget*>(p.alphaTarget)->setAlpha(a);
            break;
        case ClipPlayback::AlphaTarget::Several:
            owner.writeAlphaToAll(a);
            break;
        case ClipPlayback::AlphaTarget::Unresolved:
        case ClipPlayback::AlphaTarget::Nothing:
            break;
    }
}

inline void Animation::prefetch(const ClipPlayback& p) {
    if (!p.clip) return;
    // (Kept free of further conditions: GCC 12 drops prefetches nested deeper.)
    // (A missing track's transform is null: prefetching null is harmless.)
    Transform* const moved = p.transforms[0];
    Transform* const scaled = p.transforms[1];
    __builtin_prefetch(moved ? &moved->localPosition : nullptr, 1);
    __builtin_prefetch(scaled ? &scaled->localScale.z : nullptr, 1);
    __builtin_prefetch(p.alphaLine, 1);
    __builtin_prefetch(p.watch);
}

}  // namespace engine
