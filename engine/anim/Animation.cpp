#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/anim/TweenSystem.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"

namespace engine {

void Animation::addClip(AnimationClip clip) {
    for (auto& c : clips_) {
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

const AnimationClip* Animation::clip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

const std::string& Animation::defaultClip() const {
    static const std::string kNone;
    if (!defaultClip_.empty()) return defaultClip_;
    return clips_.empty() ? kNone : clips_.front().name;
}

bool Animation::play() { return play(defaultClip()); }

bool Animation::play(std::string_view name) {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name != name) continue;
        playing_ = static_cast<int>(i);
        time_ = 0.0f;
        apply(clips_[i], 0.0f);
        return true;
    }
    Log::error("Animation on '" + (objectPtr() ? object().path() : std::string("?")) + "': no clip '" +
               std::string(name) + "'");
    return false;
}

void Animation::stop() {
    playing_ = -1;
    time_ = 0.0f;
}

bool Animation::finish() {
    if (playing_ < 0) return false;
    // The end method may change the clips (or play another one): work on a copy.
    const AnimationClip c = clips_[static_cast<std::size_t>(playing_)];
    apply(c, c.duration);
    stop();
    sendEnd(c);
    return true;
}

bool Animation::isPlaying(std::string_view name) const { return playing_ >= 0 && currentClip() == name; }

std::string_view Animation::currentClip() const {
    return playing_ >= 0 ? std::string_view(clips_[static_cast<std::size_t>(playing_)].name) : std::string_view();
}

void Animation::advance(float scaledDelta, float unscaledDelta) {
    if (playing_ < 0 || !isActiveAndEnabled()) return;
    const int index = playing_;
    const AnimationClip& c = clips_[static_cast<std::size_t>(index)];
    time_ += c.clock == TimeMode::Scaled ? scaledDelta : unscaledDelta;
    if (time_ < c.duration) {
        apply(c, time_);
        return;
    }
    if (!c.loop || c.duration <= 0.0f) {
        finish();
        return;
    }
    time_ = std::fmod(time_, c.duration);
    apply(c, time_);
    const AnimationClip ended = c;
    sendEnd(ended);
}

void Animation::apply(const AnimationClip& c, float t) {
    Transform& tr = object().transform();
    if (!c.position.empty()) tr.localPosition = AnimationClip::sample(c.position, t, tr.localPosition);
    if (!c.scale.empty()) tr.localScale = AnimationClip::sample(c.scale, t, tr.localScale);
    if (!c.rotation.empty()) tr.localRotation = AnimationClip::sample(c.rotation, t);
    if (!c.alpha.empty()) {
        float a = AnimationClip::sample(c.alpha, t);
        if (auto* group = object().getComponent<CanvasGroup>()) {
            group->alpha = a;
        } else {
            for (Widget* w : object().getComponents<Widget>()) w->setAlpha(a);
            // World sprites (the battle's effects) fade by their colour's alpha.
            for (SpriteRenderer* s : object().getComponents<SpriteRenderer>()) {
                Color c = s->color();
                c.a = a;
                s->setColor(c);
            }
        }
    }
}

void Animation::sendEnd(const AnimationClip& c) {
    if (c.endMethod.empty()) return;
    if (!object().sendMessage(c.endMethod, c.endArg))
        Log::error("Animation on '" + object().path() + "': clip '" + c.name + "' ends with '" + c.endMethod +
                   "', which nothing on the object has");
}

void Animation::onEnable() {
    if (auto* tweens = engine().subsystem<TweenSystem>()) tweens->addAnimator(this);
    else Log::warning("Animation on '" + object().path() + "': no TweenSystem in the engine, so it will not advance");
    if (playOnEnable && !defaultClip().empty()) play();
}

void Animation::onDisable() {
    stop();
    if (auto* tweens = engine().subsystem<TweenSystem>()) tweens->removeAnimator(this);
}

void Animation::readFields(FieldReader& reader) {
    reader.read("playOnEnable", playOnEnable);
    if (const auto* clips = reader.raw("clips")) {
        if (!clips->is_array()) {
            Log::error(reader.context() + ".clips: expected a list of clips");
        } else {
            for (std::size_t i = 0; i < clips->size(); ++i)
                if (auto c = AnimationClip::fromJson((*clips)[i], reader.context() + ".clips[" + std::to_string(i) + "]"))
                    addClip(std::move(*c));
        }
    }
    if (reader.read("clip", defaultClip_) && !clip(defaultClip_)) {
        Log::error(reader.context() + ".clip: no clip named '" + defaultClip_ + "'");
        defaultClip_.clear();
    }
}

}  // namespace engine
