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
    auto shared = std::make_shared<const AnimationClip>(std::move(clip));
    for (auto& c : clips_) {
        if (c->name == shared->name) {
            c = std::move(shared);
            return;
        }
    }
    clips_.push_back(std::move(shared));
}

const AnimationClip* Animation::clip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c->name == name) return c.get();
    return nullptr;
}

const std::string& Animation::defaultClip() const {
    static const std::string kNone;
    if (!defaultClip_.empty()) return defaultClip_;
    return clips_.empty() ? kNone : clips_.front()->name;
}

bool Animation::play() { return play(defaultClip()); }

bool Animation::play(std::string_view name) {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i]->name != name) continue;
        playing_ = static_cast<int>(i);
        time_ = 0.0f;
        groupFound_ = false;
        apply(*clips_[i], 0.0f);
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
    // The end method may change the clips (or play another one): hold this one while it runs.
    const std::shared_ptr<const AnimationClip> c = clips_[static_cast<std::size_t>(playing_)];
    apply(*c, c->duration);
    stop();
    sendEnd(*c);
    return true;
}

bool Animation::isPlaying(std::string_view name) const { return playing_ >= 0 && currentClip() == name; }

std::string_view Animation::currentClip() const {
    return playing_ >= 0 ? std::string_view(clips_[static_cast<std::size_t>(playing_)]->name) : std::string_view();
}

void Animation::advance(float scaledDelta, float unscaledDelta) {
    // Only advanced while registered, that is from onEnable to onDisable: active and enabled.
    if (playing_ < 0) return;
    const int index = playing_;
    const AnimationClip& c = *clips_[static_cast<std::size_t>(index)];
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
    const std::shared_ptr<const AnimationClip> ended = clips_[static_cast<std::size_t>(index)];
    sendEnd(*ended);
}

void Animation::apply(const AnimationClip& c, float t) {
    Transform& tr = object().transform();
    if (!c.position.empty()) tr.localPosition = AnimationClip::sample(c.position, t, tr.localPosition);
    if (!c.scale.empty()) tr.localScale = AnimationClip::sample(c.scale, t, tr.localScale);
    if (!c.rotation.empty()) tr.localRotation = AnimationClip::sample(c.rotation, t);
    if (!c.alpha.empty()) {
        float a = AnimationClip::sample(c.alpha, t);
        if (!groupFound_) findGroup();
        if (CanvasGroup* group = group_.get()) {
            group->alpha = a;
        } else {
            for (const auto& ref : widgets_)
                if (Widget* w = ref.get()) w->setAlpha(a);
            // World sprites (the battle's effects) fade by their colour's alpha.
            for (const auto& ref : sprites_)
                if (SpriteRenderer* s = ref.get()) {
                    Color c = s->color();
                    c.a = a;
                    s->setColor(c);
                }
        }
    }
}

void Animation::findGroup() {
    group_ = object().getComponent<CanvasGroup>();
    widgets_.clear();  // keeps its storage for the next play
    sprites_.clear();
    if (!group_)
        for (const auto& c : object().components()) {
            if (!c->alive()) continue;
            if (auto* w = dynamic_cast<Widget*>(c.get())) widgets_.emplace_back(w);
            if (auto* r = dynamic_cast<SpriteRenderer*>(c.get())) sprites_.emplace_back(r);
        }
    groupFound_ = true;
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
