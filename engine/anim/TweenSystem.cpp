#include "engine/anim/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {

TweenId TweenSystem::tween(Object& owner, float duration, std::function<void(float)> apply, TweenOptions options,
                           TimeMode defaultClock) {
    Tween t;
    t.id = nextId_++;
    t.owner = Ref<Object>(&owner);
    t.duration = std::max(0.0f, duration);
    t.clock = options.clock.value_or(defaultClock);
    t.ease = options.ease;
    t.apply = std::move(apply);
    t.onComplete = std::move(options.onComplete);
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

TweenId TweenSystem::tweenFloat(Object& owner, float from, float to, float duration, std::function<void(float)> set,
                                TweenOptions options) {
    return tween(owner, duration, [from, to, set = std::move(set)](float p) { set(from + (to - from) * p); },
                 std::move(options));
}

TweenId TweenSystem::moveLocal(Object& object, Vec3 to, float duration, TweenOptions options) {
    Vec3 from = object.transform().localPosition;
    Ref<Object> target(&object);
    return tween(object, duration, [target, from, to](float p) {
        if (Object* o = target.get()) o->transform().localPosition = from + (to - from) * p;
    }, std::move(options));
}

TweenId TweenSystem::fade(Widget& widget, float to, float duration, TweenOptions options) {
    Ref<Widget> target = widget.refAs<Widget>();
    float from = widget.alpha();
    return tween(widget.object(), duration, [target, from, to](float p) {
        if (Widget* w = target.get()) w->setAlpha(from + (to - from) * p);
    }, std::move(options), TimeMode::Unscaled);
}

TweenId TweenSystem::fade(CanvasGroup& group, float to, float duration, TweenOptions options) {
    Ref<CanvasGroup> target = group.refAs<CanvasGroup>();
    float from = group.alpha;
    return tween(group.object(), duration, [target, from, to](float p) {
        if (CanvasGroup* g = target.get()) g->alpha = from + (to - from) * p;
    }, std::move(options), TimeMode::Unscaled);
}

TweenId TweenSystem::typewriter(Text& text, std::string fullText, float duration, TweenOptions options) {
    Ref<Text> target = text.refAs<Text>();
    std::size_t total = RichText::visibleLength(fullText);
    text.setText({});
    return tween(text.object(), duration, [target, full = std::move(fullText), total](float p) {
        Text* t = target.get();
        if (!t) return;
        auto shown = static_cast<std::size_t>(std::floor(p * static_cast<float>(total) + 1e-4f));
        t->setText(p >= 1.0f ? full : RichText::prefix(full, shown));
    }, std::move(options), TimeMode::Unscaled);
}

TweenSystem::Tween* TweenSystem::findRunning(TweenId id) {
    for (auto& t : tweens_)
        if (t.id == id && !t.done) return &t;
    return nullptr;
}

void TweenSystem::finish(Tween& t) {
    t.done = true;
    bool applied = guarded("tween", [&] { t.apply(1.0f); });
    if (applied && t.onComplete) {
        auto done = std::move(t.onComplete);  // may start tweens: `t` may move
        guarded("tween completion", done);
    }
}

void TweenSystem::kill(TweenId id, bool complete) {
    Tween* t = findRunning(id);
    if (!t) return;
    if (complete && t->owner) finish(*t);
    else t->done = true;
}

void TweenSystem::killAll(const Object& owner, bool complete) {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].done || tweens_[i].owner.get() != &owner) continue;
        if (complete) finish(tweens_[i]);
        else tweens_[i].done = true;
    }
}

bool TweenSystem::isRunning(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id && !t.done && t.owner; });
}

std::size_t TweenSystem::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.done && t.owner; }));
}

void TweenSystem::addAnimator(Animator* animator) {
    if (!animator || animator->animatorSlot_ >= 0) return;
    animator->animatorSlot_ = static_cast<int>(animators_.size());
    animators_.push_back(animator);
}

void TweenSystem::removeAnimator(Animator* animator) {
    if (!animator || animator->animatorSlot_ < 0) return;
    const auto slot = static_cast<std::size_t>(animator->animatorSlot_);
    animator->animatorSlot_ = -1;
    if (slot >= animators_.size() || animators_[slot] != animator) return;
    // The others keep their places (and their order) until the holes are closed after the
    // animators have advanced.
    animators_[slot] = nullptr;
    ++animatorHoles_;
}

void TweenSystem::compactAnimators() {
    if (animatorHoles_ == 0) return;
    std::size_t out = 0;
    for (Animator* a : animators_) {
        if (!a) continue;
        a->animatorSlot_ = static_cast<int>(out);
        animators_[out++] = a;
    }
    animators_.resize(out);
    animatorHoles_ = 0;
}

void TweenSystem::animate() {
    if (!engine_) return;
    const Time& time = engine_->time();
    const float scaled = time.deltaTime();
    const float unscaled = time.unscaledDeltaTime();

    const std::size_t count = tweens_.size();  // tweens started below wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (tweens_[i].done) continue;
        if (!tweens_[i].owner) {
            tweens_[i].done = true;  // its owner is gone: stop silently
            continue;
        }
        Tween& t = tweens_[i];
        t.elapsed += t.clock == TimeMode::Scaled ? scaled : unscaled;
        if (t.duration <= 0.0f || t.elapsed >= t.duration) {
            finish(tweens_[i]);
            continue;
        }
        float p = applyEase(t.ease, t.elapsed / t.duration);
        if (!guarded("tween", [&] { t.apply(p); })) tweens_[i].done = true;  // a broken tween stops
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.done; });

    const std::size_t animatorCount = animators_.size();
    for (std::size_t i = 0; i < animatorCount; ++i)
        if (Animator* a = animators_[i]) guarded("animation", [&] { a->advance(scaled, unscaled); });
    compactAnimators();
}

}  // namespace engine
