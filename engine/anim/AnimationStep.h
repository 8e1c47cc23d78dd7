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

[[gnu::always_inline]] inline void Animation::sampleClip(const AnimationClip& c, float t, ClipPlayback& p, ClipSample& s) {
    s.clip = &c;
    s.timeBits = std::bit_cast<std::uint32_t>(t);
    std::uint8_t writes = 0;
    if (!c.position.empty()) {
        const AnimationClip::VectorSample v = AnimationClip::sampleVector(c.position, t, p.keys[0]);
        s.position = v.value;
        writes |= v.hasZ ? ClipSample::kPosition | ClipSample::kPositionZ : ClipSample::kPosition;
    }
    if (!c.scale.empty()) {
        const AnimationClip::VectorSample v = AnimationClip::sampleVector(c.scale, t, p.keys[1]);
        s.scale = v.value;
        writes |= v.hasZ ? ClipSample::kScale | ClipSample::kScaleZ : ClipSample::kScale;
    }
    if (!c.rotation.empty()) {
        s.rotation = AnimationClip::sample(c.rotation, t, p.keys[2]);
        writes |= ClipSample::kRotation;
    }
    if (!c.alpha.empty()) {
        s.alpha = AnimationClip::sample(c.alpha, t, p.keys[3]);
        writes |= ClipSample::kAlpha;
    }
    if (c.relative) writes |= ClipSample::kRelative;
    s.writes = writes;
}

[[gnu::always_inline]] inline const ClipSample& Animation::sharedSample(const AnimationClip& c, float t, ClipPlayback& p) {
    ClipSample& s = c.lastSample.sample;
    if (!s.clip || s.timeBits != std::bit_cast<std::uint32_t>(t)) sampleClip(c, t, p, s);
    return s;
}

[[gnu::always_inline]] inline void Animation::writeSample(ClipPlayback& p, Animation& owner, const ClipSample& s,
                                                        bool lookAtTargets) {
    if (lookAtTargets && p.drivesOthers && !owner.watch_->alive) owner.dropGoneTargets(p);
    const std::uint8_t writes = s.writes;
    const std::uint8_t read = p.readTracks;  // those transforms are not written, see countPlacementChange
    // Most of the battle's clips drive only transforms that take their steps when read: one test.
    static_assert(ClipSample::kPosition == 1u << 0 && ClipSample::kScale == 1u << 1 && ClipSample::kRotation == 1u << 2,
                  "a sample's transform tracks and a playback's read tracks share their bits");
    if (const unsigned direct = writes & ClipSample::kTransformTracks & ~unsigned{read}) {
        if (writes & ClipSample::kRelative) {
            for (int track = 0; track < 3; ++track) {
                Transform* t = p.transforms[track];
                if (!(direct & (1u << track)) || !t) continue;
                t->localPosition();  // another clip's step that drives it by reading first, as below
                writeTrack(*t, track, s, owner.base_);
            }
        } else {
            if ((direct & ClipSample::kPosition) && p.transforms[0]) {
                Vec3& out = p.transforms[0]->localPosition();
                out.x = s.position.x;
                out.y = s.position.y;
                if (writes & ClipSample::kPositionZ) out.z = s.position.z;
            }
            if ((direct & ClipSample::kScale) && p.transforms[1]) {
                Vec3& out = p.transforms[1]->localScale();
                out.x = s.scale.x;
                out.y = s.scale.y;
                if (writes & ClipSample::kScaleZ) out.z = s.scale.z;
            }
            if ((direct & ClipSample::kRotation) && p.transforms[2]) p.transforms[2]->localRotation() = s.rotation;
        }
    }
    if (read) countPlacementChange(p, s, owner.base_);
    if (!(writes & ClipSample::kAlpha)) return;
    const float a = s.alpha;
    // An alpha that holds (a damage number stays opaque for most of its rise) is written once,
    // not every frame: it lies in another component than the transforms, a line of its own for
    // each of thousands of animations, and writing the same value again fetched that line for
    // nothing. So while the clip's alpha holds, a value other code gives the target stands until
    // the clip's alpha moves again (or the clip is played anew).
    if (a == p.alphaWritten) return;
    p.alphaWritten = a;
    // The battle's two, asked first: an effect's sprite, a number's text.
    if (p.alpha == ClipPlayback::AlphaTarget::DrivenSprite) {
        countAlphaChange<SpriteRenderer>(p);
        return;
    }
    if (p.alpha == ClipPlayback::AlphaTarget::DrivenWidget) {
        countAlphaChange<Widget>(p);
        return;
    }
    if (p.alpha == ClipPlayback::AlphaTarget::Sprite) {
        static_cast<SpriteRenderer*>(p.alphaTarget)->setAlpha(a);
        return;
    }
    if (p.alpha == ClipPlayback::AlphaTarget::Widget) {
        static_cast<Widget*>(p.alphaTarget)->setAlpha(a);
        return;
    }
    if (p.alpha == ClipPlayback::AlphaTarget::Unresolved) owner.findAlphaTarget(p);
    switch (p.alpha) {
        case ClipPlayback::AlphaTarget::Group:
            *static_cast<float*>(p.alphaTarget) = a;
            break;
        case ClipPlayback::AlphaTarget::Sprite:
            // World sprites (the battle's effects) fade by their colour's alpha.
            static_cast<SpriteRenderer*>(p.alphaTarget)->setAlpha(a);
            break;
        case ClipPlayback::AlphaTarget::DrivenSprite:
            countAlphaChange<SpriteRenderer>(p);
            break;
        case ClipPlayback::AlphaTarget::DrivenWidget:
            countAlphaChange<Widget>(p);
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

template <class Target>
[[gnu::always_inline]] inline void Animation::countAlphaChange(ClipPlayback& p) {
    // The sprite or widget is not written: it reads the alpha from here when its colour is read
    // (none is, in a battle run without a window). Every 128th change is written all the same, so
    // that the change number it saw last is never a whole turn of the count behind.
    if ((++p.alphaChanges & 127u) == 0)
        static_cast<Target*>(p.alphaTarget)->drivenAlpha().take(p.alphaWritten, p.alphaChanges);
}

[[gnu::always_inline]] inline void Animation::countPlacementChange(ClipPlayback& p, const ClipSample& s, const Base& base) {
    // The transforms are not written: each takes the step when it is read or written (none is,
    // for a damage number or a hit effect in a battle run without a window). Every 128th step is
    // written all the same, so that the change number each saw last is never a whole turn of the
    // count behind.
    if ((++p.placementChanges & 127u) == 0) writeReadTracks(p, s, base);
}

[[gnu::always_inline]] inline void Animation::applyPlayback(ClipPlayback& p, Animation& owner, float t) {
    ClipSample s;
    sampleClip(*p.clip, t, p, s);
    writeSample(p, owner, s);
}

}  // namespace engine
