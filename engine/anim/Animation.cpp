#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "engine/anim/TweenSystem.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Every instance of a template reads the same clips: they share one read-only copy (by the
// clips' description), so that thousands of damage numbers and hit effects animating at once
// read the same few keyframes instead of a copy each.
using ClipList = std::vector<std::shared_ptr<const AnimationClip>>;

const ClipList& sharedClips(const nlohmann::json& description, ClipList read) {
    struct Known {
        nlohmann::json description;
        ClipList clips;
    };
    static std::mutex mutex;
    // By where the template keeps the description; the copy tells a reused address apart.
    static std::unordered_map<const nlohmann::json*, Known> known;
    std::lock_guard lock(mutex);
    auto it = known.find(&description);
    if (it == known.end()) it = known.emplace(&description, Known{description, std::move(read)}).first;
    else if (it->second.description != description) it->second = Known{description, std::move(read)};
    return it->second.clips;
}

}  // namespace

void Animation::addClip(AnimationClip clip) {
    auto shared = std::make_shared<const AnimationClip>(std::move(clip));
    for (auto& c : clips_) {
        if (c->name == shared->name) {
            c = std::move(shared);
            refreshPlaying();
            return;
        }
    }
    clips_.push_back(std::move(shared));
}

void Animation::refreshPlaying() {
    playingClip_ = playing_ >= 0 ? clips_[static_cast<std::size_t>(playing_)].get() : nullptr;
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
        playingClip_ = clips_[i].get();
        transform_ = &object().transform();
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
    playingClip_ = nullptr;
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
    if (!playingClip_) return;
    const int index = playing_;
    const AnimationClip& c = *playingClip_;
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
    Transform& tr = *transform_;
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
            // Read (and checked, with its errors logged) each time; kept once.
            ClipList read;
            for (std::size_t i = 0; i < clips->size(); ++i) {
                auto c = AnimationClip::fromJson((*clips)[i], reader.context() + ".clips[" + std::to_string(i) + "]");
                if (!c) continue;
                auto shared = std::make_shared<const AnimationClip>(std::move(*c));
                auto same = std::find_if(read.begin(), read.end(), [&](const auto& r) { return r->name == shared->name; });
                if (same != read.end()) *same = std::move(shared);
                else read.push_back(std::move(shared));
            }
            for (const auto& c : sharedClips(*clips, std::move(read))) {
                auto same = std::find_if(clips_.begin(), clips_.end(), [&](const auto& r) { return r->name == c->name; });
                if (same != clips_.end()) *same = c;
                else clips_.push_back(c);
            }
            refreshPlaying();
        }
    }
    if (reader.read("clip", defaultClip_) && !clip(defaultClip_)) {
        Log::error(reader.context() + ".clip: no clip named '" + defaultClip_ + "'");
        defaultClip_.clear();
    }
}

}  // namespace engine
