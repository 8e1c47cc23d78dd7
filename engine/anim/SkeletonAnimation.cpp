/*
 * Keeps a clock per track and turns track 0's name and clock into an offset and a tint, computed
 * afresh at each call. While enabled it is registered with the TweenSystem, whose frame pass moves
 * the clocks on through advance. Setting an animation replaces the track's whole state, so the
 * visual starts again from time zero.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenSystem.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr int kMaxTracks = 8;

}  // namespace

void SkeletonAnimation::setAnimation(int track, std::string name, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        Log::error("SkeletonAnimation: no track " + std::to_string(track));
        return;
    }
    // Tracks skipped over get empty names, which track() reports as null: setting track 2 first
    // makes three entries, with 0 and 1 unset.
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<std::size_t>(track) + 1);
    tracks_[static_cast<std::size_t>(track)] = {std::move(name), loop, 0.0f};
    ++changes_;
}

// The result points into tracks_, so a setAnimation call that grows the list can invalidate it.
const SkeletonAnimation::TrackState* SkeletonAnimation::track(int index) const {
    if (index < 0 || index >= static_cast<int>(tracks_.size())) return nullptr;
    const TrackState& t = tracks_[static_cast<std::size_t>(index)];
    return t.name.empty() ? nullptr : &t;
}

const std::string& SkeletonAnimation::animationName() const {
    static const std::string kNone;
    const TrackState* t = track(0);
    return t ? t->name : kNone;
}

bool SkeletonAnimation::loop() const {
    const TrackState* t = track(0);
    return t && t->loop;
}

Vec2 SkeletonAnimation::visualOffset() const {
    const TrackState* t = track(0);
    if (!t) return {};
    const float a = amplitude;
    if (t->name == "idle") return {0.0f, a * 0.3f * static_cast<float>(std::sin(kTwoPi * t->time / 1.2))};
    // The absolute value turns each 0.4 s sine cycle into two upward bounces of 0.2 s.
    if (t->name == "run") return {0.0f, a * 0.6f * static_cast<float>(std::fabs(std::sin(kTwoPi * t->time / 0.4)))};
    // Half a sine wave: furthest out at 0.15 s, back at about zero from 0.3 s on.
    if (t->name == "attack") return {a * static_cast<float>(std::sin(3.14159265 * std::min(t->time / 0.3, 1.0))), 0.0f};
    if (t->name == "die") return {0.0f, -a * static_cast<float>(std::min(t->time / 0.5, 1.0))};
    return {};
}

Color SkeletonAnimation::tint() const {
    const TrackState* t = track(0);
    if (t && t->name == "die") {
        // At 0.25 s f is 0.5 and all four channels, alpha included, are 0.75; from 0.5 s they hold
        // at 0.5.
        const float f = static_cast<float>(std::min(t->time / 0.5, 1.0));
        return {1.0f - 0.5f * f, 1.0f - 0.5f * f, 1.0f - 0.5f * f, 1.0f - 0.5f * f};
    }
    if (t && t->name == "attack" && t->time < 0.15f) return {1.0f, 0.9f, 0.8f, 1.0f};
    return {1, 1, 1, 1};
}

void SkeletonAnimation::advance(float scaledDelta, float) {
    if (!isActiveAndEnabled()) return;
    for (auto& t : tracks_)
        if (!t.name.empty()) t.time += scaledDelta * timeScale;
}

void SkeletonAnimation::onEnable() {
    if (auto* tweens = engine().subsystem<TweenSystem>()) tweens->addAnimator(this);
}

void SkeletonAnimation::onDisable() {
    if (auto* tweens = engine().subsystem<TweenSystem>()) tweens->removeAnimator(this);
}

void SkeletonAnimation::readFields(FieldReader& reader) {
    std::string name;
    bool loopFlag = true;
    // Read before the name because setAnimation takes both; without a name the flag has no effect.
    reader.read("loop", loopFlag);
    if (reader.read("animation", name) && !name.empty()) setAnimation(0, std::move(name), loopFlag);
    reader.read("amplitude", amplitude);
}

}  // namespace engine
