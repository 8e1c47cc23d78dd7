#pragma once

// The per-frame step of a playing clip, for the TweenSystem's pass over every clip animation and
// for Animation itself: kept inline, as thousands of damage numbers and hit effects run it each
// frame. Include it only where the step runs.

#include <bit>
#include <cstdint>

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

// A clip's values at one time, for the tracks it has. `time` is kept as its bits: two animations
// whose times have the same bits get the same values.
struct ClipSample {
    const AnimationClip* clip = nullptr;  // null: holds nothing
    std::uint32_t timeBits = 0;
    AnimationClip::VectorSample position;
    AnimationClip::VectorSample scale;
    float rotation = 0.0f;
    float alpha = 0.0f;
};

[[gnu::always_inline]] inline void Animation::sampleClip(const AnimationClip& c, float t, ClipPlayback& p, ClipSample& s) {
    s.clip = &c;
    s.timeBits = std::bit_cast<std::uint32_t>(t);
    if (!c.position.empty()) s.position = AnimationClip::sampleVector(c.position, t, p.keys[0]);
    if (!c.scale.empty()) s.scale = AnimationClip::sampleVector(c.scale, t, p.keys[1]);
    if (!c.rotation.empty()) s.rotation = AnimationClip::sample(c.rotation, t, p.keys[2]);
    if (!c.alpha.empty()) s.alpha = AnimationClip::sample(c.alpha, t, p.keys[3]);
}

[[gnu::always_inline]] inline void Animation::writeSample(ClipPlayback& p, Animation& owner, const ClipSample& s,
                                                        bool lookAtTargets) {
    const AnimationClip& c = *p.clip;
    if (lookAtTargets && p.drivesOthers && !owner.watch_->alive) owner.dropGoneTargets(p);
    if (!c.position.empty() && p.transforms[0]) {
        Vec3& out = p.transforms[0]->localPosition;
        out.x = s.position.value.x;
        out.y = s.position.value.y;
        if (s.position.hasZ) out.z = s.position.value.z;
    }
    if (!c.scale.empty() && p.transforms[1]) {
        Vec3& out = p.transforms[1]->localScale;
        out.x = s.scale.value.x;
        out.y = s.scale.value.y;
        if (s.scale.hasZ) out.z = s.scale.value.z;
    }
    if (!c.rotation.empty() && p.transforms[2]) p.transforms[2]->localRotation = s.rotation;
    if (c.alpha.empty()) return;
    const float a = s.alpha;
    if (p.alpha == ClipPlayback::AlphaTarget::Unresolved) owner.findAlphaTarget(p);
    switch (p.alpha) {
        case ClipPlayback::AlphaTarget::Group:
            *static_cast<float*>(p.alphaTarget) = a;
            break;
        case ClipPlayback::AlphaTarget::Sprite:
            // World sprites (the battle's effects) fade by their colour's alpha.
            static_cast<SpriteRenderer*>(p.alphaTarget)->setAlpha(a);
            break;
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

[[gnu::always_inline]] inline void Animation::applyPlayback(ClipPlayback& p, Animation& owner, float t) {
    ClipSample s;
    sampleClip(*p.clip, t, p, s);
    writeSample(p, owner, s);
}

}  // namespace engine
