#include "engine/anim/TweenSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/anim/AnimationStep.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Object.h"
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
    const std::size_t place = animators_.size();
    animatorPlace_[static_cast<std::size_t>(id)] = static_cast<std::uint32_t>(place);
    animators_.push_back({animator, {}});
    animatorInfo_.push_back({id, false});
    if (stepping_.size() * 64 <= place) stepping_.push_back(0);
    setStepping(place, true);
}

void TweenSystem::addAnimator(Animation* animation) {
    if (!animation || animation->animatorId_ >= 0) return;
    addAnimator(static_cast<Animator*>(animation));
    AnimatorEntry& entry = animators_.back();
    animatorInfo_.back().clip = true;
    // A stopped playback (a pooled unit's, taken again) brings only its time: the rest is read
    // only while a clip plays, and a play sets all of it anew.
    const ClipPlayback& own = animation->ownPlayback_;
    if (own.clip) {
        entry.playback = own;
    } else {
        entry.playback = ClipPlayback{};
        entry.playback.time = own.time;
    }
    entry.playback.lookAtTargets = true;
    animation->tweens_ = this;
}

ClipPlayback* TweenSystem::playbackOf(const Animator& animator) {
    if (animator.animatorId_ < 0) return nullptr;
    const std::size_t place = animatorPlace_[static_cast<std::size_t>(animator.animatorId_)];
    if (!animatorInfo_[place].clip) return nullptr;
    if (animatorInfo_[place].cohort >= 0) unpark(place);  // to be changed: it steps on its own
    return &animators_[place].playback;
}

const ClipPlayback* TweenSystem::readPlaybackOf(const Animator& animator) {
    if (animator.animatorId_ < 0) return nullptr;
    const std::size_t place = animatorPlace_[static_cast<std::size_t>(animator.animatorId_)];
    if (!animatorInfo_[place].clip) return nullptr;
    if (animatorInfo_[place].cohort >= 0) fillFromCohort(place);
    return &animators_[place].playback;
}

namespace {
// What a step changes in a playback, as a cohort's members share it.
void copySteps(ClipPlayback& to, const ClipPlayback& from) {
    to.time = from.time;
    std::copy(std::begin(from.keys), std::end(from.keys), std::begin(to.keys));
    to.placementChanges = from.placementChanges;
    to.alphaChanges = from.alphaChanges;
    to.alphaWritten = from.alphaWritten;
}

bool countsAlpha(const ClipPlayback& p) {
    return p.alpha == ClipPlayback::AlphaTarget::DrivenSprite || p.alpha == ClipPlayback::AlphaTarget::DrivenWidget;
}
}  // namespace

bool TweenSystem::onlyCounts(const ClipPlayback& p) {
    if (p.lookAtTargets) return false;
    const AnimationClip& c = *p.clip;
    const bool tracks[3] = {!c.position.empty(), !c.scale.empty(), !c.rotation.empty()};
    for (int i = 0; i < 3; ++i)
        if (tracks[i] && p.transforms[i] && !(p.readTracks & (1u << i))) return false;
    if (c.alpha.empty()) return true;
    return p.alpha == ClipPlayback::AlphaTarget::Nothing || countsAlpha(p);
}

void TweenSystem::park(std::size_t place) {
    const ClipPlayback& p = animators_[place].playback;
    const bool placement = p.readTracks != 0;
    const bool alpha = countsAlpha(p);
    const auto same = [&](const Cohort& k) {
        return k.clip == p.clip && std::bit_cast<std::uint32_t>(k.now.time) == std::bit_cast<std::uint32_t>(p.time) &&
               k.now.placementChanges == p.placementChanges && k.now.alphaChanges == p.alphaChanges &&
               std::bit_cast<std::uint32_t>(k.now.alphaWritten) == std::bit_cast<std::uint32_t>(p.alphaWritten) &&
               k.countsPlacement == placement && k.countsAlpha == alpha;
    };
    int joined = -1;
    for (const int k : recentCohorts_)
        if (k >= 0 && same(cohorts_[static_cast<std::size_t>(k)])) {
            joined = k;
            break;
        }
    if (joined < 0) {
        if (freeCohorts_.empty()) {
            joined = static_cast<int>(cohorts_.size());
            cohorts_.emplace_back();
        } else {
            joined = freeCohorts_.back();
            freeCohorts_.pop_back();
        }
        Cohort& k = cohorts_[static_cast<std::size_t>(joined)];
        k.clip = p.clip;
        k.now = p;
        k.before = p;
        k.countsPlacement = placement;
        k.countsAlpha = alpha;
        k.drivesOthers = false;
        recentCohorts_[nextRecent_] = joined;
        nextRecent_ = static_cast<std::uint8_t>((nextRecent_ + 1) % std::size(recentCohorts_));
    }
    Cohort& k = cohorts_[static_cast<std::size_t>(joined)];
    k.drivesOthers = k.drivesOthers || p.drivesOthers;
    AnimatorInfo& info = animatorInfo_[place];
    info.cohort = joined;
    info.previous = -1;
    info.next = k.first;
    if (k.first >= 0) animatorInfo_[animatorPlace_[static_cast<std::size_t>(k.first)]].previous = info.id;
    k.first = info.id;
    setStepping(place, false);
}

void TweenSystem::fillFromCohort(std::size_t place) {
    const Cohort& k = cohorts_[static_cast<std::size_t>(animatorInfo_[place].cohort)];
    // The pass has yet to reach the entry: it takes this frame's step there.
    copySteps(animators_[place].playback, inPass_ && place > passPlace_ ? k.before : k.now);
}

void TweenSystem::unpark(std::size_t place) {
    fillFromCohort(place);
    AnimatorInfo& info = animatorInfo_[place];
    const int index = info.cohort;
    Cohort& k = cohorts_[static_cast<std::size_t>(index)];
    if (info.previous >= 0) animatorInfo_[animatorPlace_[static_cast<std::size_t>(info.previous)]].next = info.next;
    else k.first = info.next;
    if (info.next >= 0) animatorInfo_[animatorPlace_[static_cast<std::size_t>(info.next)]].previous = info.previous;
    backInPass(place);
    if (k.first < 0) freeCohort(index);
}

void TweenSystem::backInPass(std::size_t place) {
    AnimatorInfo& info = animatorInfo_[place];
    info.cohort = -1;
    info.previous = info.next = -1;
    setStepping(place, true);
}

void TweenSystem::freeCohort(int index) {
    Cohort& k = cohorts_[static_cast<std::size_t>(index)];
    k.first = -1;
    k.clip = nullptr;
    freeCohorts_.push_back(index);
    for (int& recent : recentCohorts_)
        if (recent == index) recent = -1;
}

void TweenSystem::breakUp(int index) {
    Cohort& k = cohorts_[static_cast<std::size_t>(index)];
    for (int id = k.first; id >= 0;) {
        const std::size_t place = animatorPlace_[static_cast<std::size_t>(id)];
        copySteps(animators_[place].playback, k.now);
        id = animatorInfo_[place].next;
        backInPass(place);
    }
    freeCohort(index);
}

void TweenSystem::stepCohorts(bool someDied) {
    const Time& time = engine_->time();
    const float deltas[2] = {time.deltaTime(), time.unscaledDeltaTime()};
    for (std::size_t i = 0; i < cohorts_.size(); ++i) {
        Cohort& k = cohorts_[i];
        if (!k.clip) continue;
        const int index = static_cast<int>(i);
        // Each member looks whether the objects it drives died, in the pass.
        if (someDied && k.drivesOthers) {
            breakUp(index);
            continue;
        }
        // The step a member's would be (see Animation::writeSample), or the cohort breaks up
        // before it for the pass to take it.
        const AnimationClip& c = *k.clip;
        ClipPlayback s = k.now;
        s.time += deltas[static_cast<int>(c.clock)];
        if (s.time >= c.duration) {
            breakUp(index);
            continue;
        }
        const ClipSample& sample = Animation::sharedSample(c, s.time, s);
        if (k.countsPlacement && ((s.placementChanges + 1) & 127) == 0) {
            breakUp(index);
            continue;
        }
        if ((sample.writes & ClipSample::kAlpha) && sample.alpha != s.alphaWritten) {
            if (k.countsAlpha && ((s.alphaChanges + 1) & 127) == 0) {
                breakUp(index);
                continue;
            }
            s.alphaWritten = sample.alpha;
            if (k.countsAlpha) ++s.alphaChanges;
        }
        if (k.countsPlacement) ++s.placementChanges;
        k.before = k.now;
        k.now = s;
    }
}

void TweenSystem::findEnding(const float deltas[2], std::size_t count) {
    ending_.clear();
    nextEnding_ = 0;
    for (std::size_t w = 0; w < stepping_.size(); ++w)
        for (std::uint64_t bits = stepping_[w]; bits != 0; bits &= bits - 1) {
            const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            if (i >= count) return;
            const ClipPlayback& p = animators_[i].playback;
            if (p.clip && p.time + deltas[static_cast<int>(p.clip->clock)] >= p.clip->duration)
                ending_.push_back(static_cast<std::uint32_t>(i));
        }
}

void TweenSystem::warmEnding(std::size_t place) {
    // A clip's end reads its animation, the animation's object, the object's lists, components
    // and children, who answers the end method and what the tracks drive: each found through
    // the one before, and all of it at rest since the clip began (a volley's damage numbers end
    // together, a second after they came). The pass knows which entries end before the first
    // one does, so each end moves those after it one step further along that road, a few places
    // apart: what a step asks for has a few ends' time to come before the next step reads it. An
    // animation is read only while its entry says it is registered (so alive).
    while (nextEnding_ < ending_.size() && ending_[nextEnding_] <= place) ++nextEnding_;
    const auto owner = [&](std::size_t ahead) -> const Animation* {
        const std::size_t k = nextEnding_ + ahead;
        if (k >= ending_.size()) return nullptr;
        const std::size_t at = ending_[k];
        const Animator* a = animators_[at].animator;
        return a && animatorInfo_[at].clip ? static_cast<const Animation*>(a) : nullptr;
    };
    if (const Animation* a = owner(17)) prefetch(a);
    if (const Animation* a = owner(13)) a->warmEnd(0);
    if (const Animation* a = owner(9)) a->warmEnd(1);
    if (const Animation* a = owner(5)) a->warmEnd(2);
    if (const Animation* a = owner(2)) a->warmEnd(3);
    if (const Animation* a = owner(0)) a->warmEnd(4);
}

void TweenSystem::removeAnimator(Animator* animator) {
    if (!animator || animator->animatorId_ < 0) return;
    const int id = animator->animatorId_;
    const std::size_t place = animatorPlace_[static_cast<std::size_t>(id)];
    AnimatorEntry& entry = animators_[place];
    if (entry.animator != animator) return;
    AnimatorInfo& info = animatorInfo_[place];
    if (info.cohort >= 0) unpark(place);
    setStepping(place, false);
    if (info.clip) {
        // A stopped one (every give-back of a pooled unit stops its clip first) leaves only its
        // clip and time behind: nothing else of it is read until a play sets it anew.
        ClipPlayback& own = static_cast<Animation*>(animator)->ownPlayback_;
        if (entry.playback.clip) {
            own = entry.playback;
        } else {
            own.clip = nullptr;
            own.time = entry.playback.time;
        }
    }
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
    std::fill(stepping_.begin(), stepping_.end(), std::uint64_t{0});
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        if (!animators_[i].animator) continue;
        if (out != i) {
            animators_[out] = animators_[i];
            animatorInfo_[out] = animatorInfo_[i];
        }
        animatorPlace_[static_cast<std::size_t>(animatorInfo_[out].id)] = static_cast<std::uint32_t>(out);
        if (animatorInfo_[out].cohort < 0) setStepping(out, true);
        ++out;
    }
    animators_.resize(out);
    animatorInfo_.resize(out);
    stepping_.resize((out + 63) / 64);
    animatorHoles_ = 0;
}

void TweenSystem::releaseAnimators() {
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        AnimatorEntry& entry = animators_[i];
        if (!entry.animator) continue;
        if (animatorInfo_[i].cohort >= 0) fillFromCohort(i);
        if (animatorInfo_[i].clip) static_cast<Animation*>(entry.animator)->ownPlayback_ = entry.playback;
        entry.animator->animatorId_ = -1;
    }
    animators_.clear();
    animatorInfo_.clear();
    animatorPlace_.clear();
    freeAnimatorIds_.clear();
    animatorHoles_ = 0;
    stepping_.clear();
    cohorts_.clear();
    freeCohorts_.clear();
    std::fill(std::begin(recentCohorts_), std::end(recentCohorts_), -1);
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
    // effects) is driven by reading: their steps are counted, and a transform or sprite takes its
    // clip's latest step when it is read (see Animation::driveTransforms), so the pass does not
    // reach into them all over the heap. Those clips step in cohorts (see Cohort), before the
    // pass; the pass walks the other entries, in order, and each that only counts from now on
    // joins a cohort after its step. Animations of the same clip started in the same frame stand
    // at the same time: the clip keeps its last sample, and the next ones at that time use it
    // again without sampling.
    //
    // A track that drives another object than the animation's own looks whether that object died
    // before it writes to it. Those objects are marked (Object::markAnimated) and their deaths
    // counted, so while none died since the last pass that looked, none needs a look. An entry
    // that joined the list again looks anyway: it may have been away during that pass.
    const std::uint64_t deathsAtStart = Object::animatedDeaths();
    const float deltas[2] = {scaled, unscaled};
    static_assert(static_cast<int>(TimeMode::Scaled) == 0 && static_cast<int>(TimeMode::Unscaled) == 1);
    bool someDied = Object::animatedDeaths() != seenAnimatedDeaths_;
    stepCohorts(someDied);
    const std::size_t animatorCount = animators_.size();  // animators added below wait for the next frame
    findEnding(deltas, animatorCount);
    // Read through a pointer of its own, taken again after each call out of the pass (an end or
    // another animator may add animators, and so move the list): the pass's stores of small
    // counts would otherwise have the list's start read again for every entry.
    AnimatorEntry* entries = animators_.data();
    inPass_ = true;
    const std::size_t words = (animatorCount + 63) / 64;
    for (std::size_t w = 0; w < words; ++w) {
        // The places of this word the pass has yet to reach. A call out may take an entry out of
        // a cohort (or leave a hole): the word is read again after each entry.
        std::uint64_t ahead = w + 1 < words || animatorCount % 64 == 0 ? ~std::uint64_t{0}
                                                                       : (std::uint64_t{1} << (animatorCount % 64)) - 1;
        for (std::uint64_t bits; (bits = stepping_[w] & ahead) != 0;) {
            const int bit = std::countr_zero(bits);
            ahead &= ~((std::uint64_t{2} << bit) - 1);
            const std::size_t i = w * 64 + static_cast<std::size_t>(bit);
            passPlace_ = i;
            AnimatorEntry& entry = entries[i];
            if (!entry.animator) continue;
            ClipPlayback& p = entry.playback;
            // A clip playing: the entry is a clip animation's (another animator's playback stays empty).
            if (p.clip) {
                Animation* owner = static_cast<Animation*>(entry.animator);
                const AnimationClip& c = *p.clip;
                p.time += deltas[static_cast<int>(c.clock)];
                if (p.time >= c.duration) {
                    warmEnding(i);
                    guarded("animation", [owner] { owner->reachEnd(); });
                    entries = animators_.data();
                    someDied = Object::animatedDeaths() != seenAnimatedDeaths_;
                    continue;
                }
                Animation::writeSample(p, *owner, Animation::sharedSample(c, p.time, p), someDied || p.lookAtTargets);
                // Stored only when set: every store waits in line behind the ones to lines not yet here.
                if (p.lookAtTargets) p.lookAtTargets = false;
                if (onlyCounts(p)) park(i);
            } else if (!animatorInfo_[i].clip) {
                Animator* a = entry.animator;
                guarded("animation", [&] { a->advance(scaled, unscaled); });
                entries = animators_.data();
                someDied = Object::animatedDeaths() != seenAnimatedDeaths_;
            }
        }
    }
    inPass_ = false;
    // Deaths during the pass may have come after the entries they concern: those look next time.
    seenAnimatedDeaths_ = deathsAtStart;
    compactAnimators();
}

}  // namespace engine
