#include "engine/anim/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationStep.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/core/Prefetch.h"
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
    Vec3 from = object.transform().localPosition();
    Ref<Object> target(&object);
    return tween(object, duration, [target, from, to](float p) {
        if (Object* o = target.get()) o->transform().localPosition() = from + (to - from) * p;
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
    if (!animator || animator->animatorId_ >= 0) return;
    int id;
    if (freeAnimatorIds_.empty()) {
        id = static_cast<int>(animatorPlace_.size());
        animatorPlace_.push_back(0);
    } else {
        id = freeAnimatorIds_.back();
        freeAnimatorIds_.pop_back();
    }
    animator->animatorId_ = id;
    animatorPlace_[static_cast<std::size_t>(id)] = static_cast<std::uint32_t>(animators_.size());
    animators_.push_back({animator, {}});
    animatorInfo_.push_back({id, false});
}

void TweenSystem::addAnimator(Animation* animation) {
    if (!animation || animation->animatorId_ >= 0) return;
    addAnimator(static_cast<Animator*>(animation));
    AnimatorEntry& entry = animators_.back();
    animatorInfo_.back().clip = true;
    entry.playback = animation->ownPlayback_;
    entry.playback.lookAtTargets = true;
    animation->tweens_ = this;
}

ClipPlayback* TweenSystem::playbackOf(const Animator& animator) {
    if (animator.animatorId_ < 0) return nullptr;
    const std::size_t place = animatorPlace_[static_cast<std::size_t>(animator.animatorId_)];
    return animatorInfo_[place].clip ? &animators_[place].playback : nullptr;
}

void TweenSystem::removeAnimator(Animator* animator) {
    if (!animator || animator->animatorId_ < 0) return;
    const int id = animator->animatorId_;
    const std::size_t place = animatorPlace_[static_cast<std::size_t>(id)];
    AnimatorEntry& entry = animators_[place];
    if (entry.animator != animator) return;
    AnimatorInfo& info = animatorInfo_[place];
    if (info.clip) static_cast<Animation*>(animator)->ownPlayback_ = entry.playback;
    animator->animatorId_ = -1;
    freeAnimatorIds_.push_back(id);
    // The others keep their places (and their order) until the holes are closed, after the
    // animators have advanced and only once there are many.
    entry = AnimatorEntry{};
    info = AnimatorInfo{};
    ++animatorHoles_;
}

void TweenSystem::compactAnimators() {
    // Closing the holes moves every entry behind the first one: worth it once they take a
    // good part of the list, not for the few animations that end each frame.
    if (animatorHoles_ == 0 || animatorHoles_ * 4 < animators_.size()) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        if (!animators_[i].animator) continue;
        if (out != i) {
            animators_[out] = animators_[i];
            animatorInfo_[out] = animatorInfo_[i];
        }
        animatorPlace_[static_cast<std::size_t>(animatorInfo_[out].id)] = static_cast<std::uint32_t>(out);
        ++out;
    }
    animators_.resize(out);
    animatorInfo_.resize(out);
    animatorHoles_ = 0;
}

void TweenSystem::releaseAnimators() {
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        AnimatorEntry& entry = animators_[i];
        if (!entry.animator) continue;
        if (animatorInfo_[i].clip) static_cast<Animation*>(entry.animator)->ownPlayback_ = entry.playback;
        entry.animator->animatorId_ = -1;
    }
    animators_.clear();
    animatorInfo_.clear();
    animatorPlace_.clear();
    freeAnimatorIds_.clear();
    animatorHoles_ = 0;
}

void TweenSystem::shutdown() { releaseAnimators(); }

TweenSystem::~TweenSystem() { releaseAnimators(); }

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

    // Clip animations advance right here from their packed playback; only one whose clip ends
    // (its end values, its end method) or another kind of animator is called, under the guard.
    // Most of what the battle's clips drive (the transforms and sprites of damage numbers and hit
    // effects) is driven by reading: their steps are counted in the entries here, and a transform
    // or sprite takes its clip's latest step when it is read (see Animation::driveTransforms),
    // so the pass does not reach into them all over the heap. What is written here (a number's
    // text fading, a clip that shares its transform with another) waits on its lines; fetching
    // the lines those writes reach a few entries ahead only made that slower, as the fetches then
    // queue behind each other instead of behind the writes.
    //
    // The entries themselves are read in order, a 64-byte line each (over a megabyte for a
    // crowded battle's twenty thousand), and the pass does so little with most of them that it
    // waited on each entry's line as it came: the walk asks for the entry 128 places ahead (8 KiB).
    // Nearer (16, 32, 64) left more of the wait, each step measured inside one process.
    // Animations of the same clip started in the same frame stand at the same time (the damage
    // numbers of a volley, its hit effects, which take turns down the list): the clip keeps its
    // last sample, and the next entries at that time use it again without sampling.
    //
    // A track that drives another object than the animation's own looks whether that object died
    // before it writes to it. Those objects are marked (Object::markAnimated) and their deaths
    // counted, so while none died since the last pass that looked, none needs a look. An entry
    // that joined the list again looks anyway: it may have been away during that pass.
    const std::uint64_t deathsAtStart = Object::animatedDeaths();
    const float deltas[2] = {scaled, unscaled};
    static_assert(static_cast<int>(TimeMode::Scaled) == 0 && static_cast<int>(TimeMode::Unscaled) == 1);
    bool someDied = Object::animatedDeaths() != seenAnimatedDeaths_;
    const std::size_t animatorCount = animators_.size();  // animators added below wait for the next frame
    // Read through a pointer of its own, taken again after each call out of the pass (an end or
    // another animator may add animators, and so move the list): the pass's stores of small
    // counts would otherwise have the list's start read again for every entry.
    AnimatorEntry* entries = animators_.data();
    constexpr std::size_t kEntriesAhead = 128;
    for (std::size_t i = 0; i < animatorCount; ++i) {
        if (i + kEntriesAhead < animatorCount) prefetch(&entries[i + kEntriesAhead]);
        AnimatorEntry& entry = entries[i];
        if (!entry.animator) continue;
        ClipPlayback& p = entry.playback;
        // A clip playing: the entry is a clip animation's (another animator's playback stays empty).
        if (p.clip) {
            Animation* owner = static_cast<Animation*>(entry.animator);
            const AnimationClip& c = *p.clip;
            p.time += deltas[static_cast<int>(c.clock)];
            if (p.time >= c.duration) {
                guarded("animation", [owner] { owner->reachEnd(); });
                entries = animators_.data();
                someDied = Object::animatedDeaths() != seenAnimatedDeaths_;
                continue;
            }
            Animation::writeSample(p, *owner, Animation::sharedSample(c, p.time, p), someDied || p.lookAtTargets);
            // Stored only when set: every store waits in line behind the ones to lines not yet here.
            if (p.lookAtTargets) p.lookAtTargets = false;
        } else if (!animatorInfo_[i].clip) {
            Animator* a = entry.animator;
            guarded("animation", [&] { a->advance(scaled, unscaled); });
            entries = animators_.data();
            someDied = Object::animatedDeaths() != seenAnimatedDeaths_;
        }
    }
    // Deaths during the pass may have come after the entries they concern: those look next time.
    seenAnimatedDeaths_ = deathsAtStart;
    compactAnimators();
}

}  // namespace engine
