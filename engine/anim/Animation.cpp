#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/anim/AnimationStep.h"
#include "engine/anim/TweenSystem.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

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

Animation::Animation() {
    drivenAlpha_.owner = this;
    placement_.owner = this;
}

Animation::~Animation() {
    // Gone with its object: what it drove by reading, if it outlives this by a moment, is not
    // read from here again.
    if (drivenAlpha_.sprite) drivenAlpha_.sprite->drivenAlpha().drop();
    if (drivenAlpha_.widget) drivenAlpha_.widget->drivenAlpha().drop();
    for (Transform* t : placement_.driven)
        if (t && t->driver_ == &placement_) t->driver_ = nullptr;
}

std::uint8_t Animation::Placement::placementChanges() const {
    return std::as_const(*owner).playback().placementChanges;
}

void Animation::Placement::catchUp(Transform& transform) {
    // Read, not changed: a copy takes the sample's search hints.
    ClipPlayback p = std::as_const(*owner).playback();
    if (!p.clip) return;
    ClipSample sample;
    bool sampled = false;
    writeLastStep(p, transform, sample, sampled);
}

void Animation::Placement::writeLastStep(ClipPlayback& p, Transform& transform, ClipSample& sample, bool& sampled) {
    if (!sampled) sampleClip(*p.clip, std::min(p.time, p.clip->duration), p, sample);
    sampled = true;
    for (int i = 0; i < 3; ++i)
        if (driven[i] == &transform) writeTrack(transform, i, sample, owner->base_);
}

void Animation::Placement::transformGone(Transform& transform) {
    ClipPlayback& p = owner->playback();
    for (int i = 0; i < 3; ++i) {
        if (driven[i] == &transform) driven[i] = nullptr;
        if (p.transforms[i] == &transform) {
            p.transforms[i] = nullptr;
            p.readTracks = static_cast<std::uint8_t>(p.readTracks & ~(1u << i));
        }
    }
}

void Animation::writeTrack(Transform& t, int track, const ClipSample& s, const Base& base) {
    const std::uint8_t writes = s.writes;
    if (writes & ClipSample::kRelative) {
        if (track == 0 && (writes & ClipSample::kPosition)) {
            t.localPosition_.x = base.position.x + s.position.x;
            t.localPosition_.y = base.position.y + s.position.y;
            t.localPosition_.z = (writes & ClipSample::kPositionZ) ? base.position.z + s.position.z : base.position.z;
            return;
        }
        if (track == 1 && (writes & ClipSample::kScale)) {
            t.localScale_.x = base.scale.x * s.scale.x;
            t.localScale_.y = base.scale.y * s.scale.y;
            t.localScale_.z = (writes & ClipSample::kScaleZ) ? base.scale.z * s.scale.z : base.scale.z;
            return;
        }
    }
    if (track == 0 && (writes & ClipSample::kPosition)) {
        t.localPosition_.x = s.position.x;
        t.localPosition_.y = s.position.y;
        if (writes & ClipSample::kPositionZ) t.localPosition_.z = s.position.z;
    } else if (track == 1 && (writes & ClipSample::kScale)) {
        t.localScale_.x = s.scale.x;
        t.localScale_.y = s.scale.y;
        if (writes & ClipSample::kScaleZ) t.localScale_.z = s.scale.z;
    } else if (track == 2 && (writes & ClipSample::kRotation)) {
        t.localRotation_ = s.rotation;
    }
}

void Animation::writeReadTracks(ClipPlayback& p, const ClipSample& s, const Base& base) {
    for (int i = 0; i < 3; ++i) {
        Transform* t = p.transforms[i];
        if (!t || !(p.readTracks & (1u << i))) continue;
        writeTrack(*t, i, s, base);
        t->placementSeen_ = p.placementChanges;
    }
}

void Animation::driveTransforms(ClipPlayback& p) {
    const AnimationClip& c = *p.clip;
    const bool tracks[3] = {!c.position.empty(), !c.scale.empty(), !c.rotation.empty()};
    for (int i = 0; i < 3; ++i) {
        Transform* t = p.transforms[i];
        if (!tracks[i] || !t) continue;
        // Another clip that drives the same transform this way keeps it; this one writes as it goes.
        if (t->driver_ && t->driver_ != &placement_) continue;
        if (!t->driver_) {
            t->driver_ = &placement_;
            t->placementSeen_ = p.placementChanges;
        }
        placement_.driven[i] = t;
        p.readTracks = static_cast<std::uint8_t>(p.readTracks | (1u << i));
    }
}

void Animation::releaseTransforms(ClipPlayback& p) {
    ClipSample sample;
    bool sampled = false;
    for (int i = 0; i < 3; ++i) {
        Transform* t = placement_.driven[i];
        if (!t) continue;
        if (t->driver_ == &placement_) {
            // The last step first, when the transform has not taken it.
            if (t->placementSeen_ != p.placementChanges && p.clip) placement_.writeLastStep(p, *t, sample, sampled);
            t->driver_ = nullptr;
        }
        for (int j = i; j < 3; ++j)
            if (placement_.driven[j] == t) placement_.driven[j] = nullptr;
    }
    p.readTracks = 0;
}

void Animation::letGo() {
    const bool alpha = drivenAlpha_.sprite || drivenAlpha_.widget;
    const bool transforms = placement_.driven[0] || placement_.driven[1] || placement_.driven[2];
    if (!alpha && !transforms) return;
    ClipPlayback& p = playback();
    if (drivenAlpha_.sprite) releaseSprite(p);
    if (drivenAlpha_.widget) releaseWidget(p);
    if (transforms) releaseTransforms(p);
}

std::uint8_t Animation::DrivenTarget::alphaChanges() const { return std::as_const(*owner).playback().alphaChanges; }

float Animation::DrivenTarget::drivenAlpha() const { return std::as_const(*owner).playback().alphaWritten; }

void Animation::DrivenTarget::targetGone(const void* gone) {
    if (gone != sprite && gone != widget) return;
    if (gone == sprite) sprite = nullptr;
    if (gone == widget) widget = nullptr;
    ClipPlayback& p = owner->playback();
    if ((p.alpha == ClipPlayback::AlphaTarget::DrivenSprite || p.alpha == ClipPlayback::AlphaTarget::DrivenWidget) &&
        p.alphaTarget == gone) {
        p.alpha = ClipPlayback::AlphaTarget::Nothing;
        p.alphaTarget = nullptr;
    }
    if (owner->alphaFound_.target == gone) owner->alphaFound_ = AlphaFound{};
}

template <class Target>
void Animation::driveByReading(ClipPlayback& p, Target*& driven, ClipPlayback::AlphaTarget byReading,
                               ClipPlayback::AlphaTarget byWriting) {
    auto* target = static_cast<Target*>(p.alphaTarget);
    if (driven && driven != target) releaseReading(p, driven, byReading, byWriting);
    // Another clip that drives the same one this way keeps it; this one writes as it goes.
    DrivenAlpha::Holder holder = target->drivenAlpha();
    if (holder.driver() && holder.driver() != &drivenAlpha_) return;
    driven = target;
    p.alpha = byReading;
    holder.drive(drivenAlpha_, p.alphaChanges);
}

template <class Target>
void Animation::releaseReading(ClipPlayback& p, Target*& driven, ClipPlayback::AlphaTarget byReading,
                               ClipPlayback::AlphaTarget byWriting) {
    if (!driven) return;
    driven->drivenAlpha().release(p.alphaChanges, p.alphaWritten);  // what it shows now stays
    driven = nullptr;
    if (p.alpha == byReading) p.alpha = byWriting;
}

void Animation::driveSprite(ClipPlayback& p) {
    driveByReading(p, drivenAlpha_.sprite, ClipPlayback::AlphaTarget::DrivenSprite, ClipPlayback::AlphaTarget::Sprite);
}

void Animation::releaseSprite(ClipPlayback& p) {
    releaseReading(p, drivenAlpha_.sprite, ClipPlayback::AlphaTarget::DrivenSprite, ClipPlayback::AlphaTarget::Sprite);
}

void Animation::driveWidget(ClipPlayback& p) {
    driveByReading(p, drivenAlpha_.widget, ClipPlayback::AlphaTarget::DrivenWidget, ClipPlayback::AlphaTarget::Widget);
}

void Animation::releaseWidget(ClipPlayback& p) {
    releaseReading(p, drivenAlpha_.widget, ClipPlayback::AlphaTarget::DrivenWidget, ClipPlayback::AlphaTarget::Widget);
}

void Animation::addClip(AnimationClip clip) {
    auto shared = std::make_shared<const AnimationClip>(std::move(clip));
    for (auto& c : clips_) {
        if (c->name == shared->name) {
            letGo();  // while the clip it replaces is still there to read
            c = std::move(shared);
            refreshDefault();
            refreshPlaying();
            return;
        }
    }
    clips_.push_back(std::move(shared));
    refreshDefault();
}

void Animation::refreshDefault() {
    defaultIndex_ = -1;
    const std::string& name = defaultClip();
    if (!name.empty())
        for (std::size_t i = 0; i < clips_.size(); ++i)
            if (clips_[i]->name == name) {
                defaultIndex_ = static_cast<int>(i);
                break;
            }
    if (defaultIndex_ >= 0) defaultPlay_ = clips_[static_cast<std::size_t>(defaultIndex_)];
    else defaultPlay_.reset();
}

const std::shared_ptr<const AnimationClip>& Animation::playingShared() const {
    return playing_ == defaultIndex_ ? defaultPlay_ : clips_[static_cast<std::size_t>(playing_)];
}

void Animation::refreshPlaying() {
    letGo();  // what the old clip drove keeps what it showed
    ClipPlayback& p = playback();
    p.clip = playing_ >= 0 ? clips_[static_cast<std::size_t>(playing_)].get() : nullptr;
    std::fill(std::begin(p.keys), std::end(p.keys), std::uint8_t{0});
    if (!p.clip) return;
    // The new clip may drive other objects than the one it replaced.
    resolveTargets(p);
    driveTransforms(p);
    p.alpha = ClipPlayback::AlphaTarget::Unresolved;
    p.alphaWritten = std::numeric_limits<float>::quiet_NaN();  // the new clip's target gets its first value
}

namespace {
// Watched while a clip drives several other objects: never alive, so the step asks the
// animation, which looks at each of them.
const LifeToken kAskEachTarget{false};
}  // namespace

void Animation::setWatch(ClipPlayback& p, const LifeToken* watch) {
    watch_ = watch;
    p.drivesOthers = watch != nullptr;
}

void Animation::resolveTargets(ClipPlayback& p) {
    const AnimationClip& c = *p.clip;
    Transform& own = object().transform();
    std::fill(std::begin(p.transforms), std::end(p.transforms), &own);
    // Every target is looked at here: only deaths from now on count.
    p.lookAtTargets = false;
    setWatch(p, nullptr);
    if (!c.drivesOthers()) {
        if (holdsTargets_)
            for (auto& target : trackTargets_)
                if (target.token()) target.reset();
        holdsTargets_ = false;
        return;
    }
    holdsTargets_ = true;
    const LifeToken* watch = nullptr;
    bool several = false;
    // Tracks mostly drive one object between them (a number's text rises, swells and fades):
    // a path the track before named is not looked up again.
    const std::string* lastPath = nullptr;
    Object* lastTarget = nullptr;
    for (int i = 0; i < AnimationClip::TrackCount; ++i) {
        const std::string& path = c.targets[i];
        Object* target = nullptr;
        if (!path.empty()) {
            target = lastPath && *lastPath == path ? lastTarget : object().find(path);
            lastPath = &path;
            lastTarget = target;
        }
        if (target && !target->alive()) target = nullptr;
        // The same object as the last play keeps its handle (no count taken and given back). Told
        // by its token, which only that object has, without reading the token itself.
        if (trackTargets_[i].token().get() != (target ? target->lifeToken().get() : nullptr))
            trackTargets_[i] = Ref<Object>(target);
        if (path.empty()) continue;
        if (!target) {
            Log::error("Animation on '" + object().path() + "': clip '" + c.name + "' drives '" + path +
                       "', which is not under the object");
            if (i < 3) p.transforms[i] = nullptr;
            continue;
        }
        target->markAnimated();  // its death is counted (see TweenSystem::animate)
        if (i < 3) p.transforms[i] = &target->transform();
        const LifeToken* token = target->lifeToken().get();
        if (!watch) watch = token;
        else if (watch != token) several = true;
    }
    setWatch(p, several ? &kAskEachTarget : watch);
}

void Animation::dropGoneTargets(ClipPlayback& p) {
    const AnimationClip& c = *p.clip;
    const LifeToken* watch = nullptr;
    bool several = false;
    for (int i = 0; i < AnimationClip::TrackCount; ++i) {
        Ref<Object>& target = trackTargets_[i];
        if (!target.token()) continue;
        if (target.get()) {
            const LifeToken* token = target.token().get();
            if (!watch) watch = token;
            else if (watch != token) several = true;
            continue;
        }
        Log::error("Animation on '" + object().path() + "': '" + c.targets[i] + "' was destroyed while clip '" +
                   c.name + "' played; the clip leaves it alone");
        target.reset();
        if (i < 3) {
            if (Transform* t = placement_.driven[i]) {
                placement_.driven[i] = nullptr;
                bool still = false;
                for (Transform* other : placement_.driven) still = still || other == t;
                if (!still && t->driver_ == &placement_) t->driver_ = nullptr;  // its object is gone
            }
            p.readTracks = static_cast<std::uint8_t>(p.readTracks & ~(1u << i));
            p.transforms[i] = nullptr;
        } else {
            releaseWidget(p);  // its object is dead but not freed yet
            widgets_.clear();
            sprites_.clear();
            alphaFound_.token.reset();
            p.alphaTarget = nullptr;
            p.alpha = ClipPlayback::AlphaTarget::Nothing;
        }
    }
    setWatch(p, several ? &kAskEachTarget : watch);
}

ClipPlayback& Animation::playback() {
    if (ClipPlayback* registered = animatorId() >= 0 ? tweens_->playbackOf(*this) : nullptr) return *registered;
    return ownPlayback_;
}

const ClipPlayback& Animation::playback() const {
    if (const ClipPlayback* registered = animatorId() >= 0 ? tweens_->readPlaybackOf(*this) : nullptr) return *registered;
    return ownPlayback_;
}

float Animation::time() const { return playback().time; }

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

bool Animation::play() {
    if (defaultIndex_ >= 0) return playAt(static_cast<std::size_t>(defaultIndex_));  // no search by name
    if (defaultClip_.empty() && !clips_.empty()) return playAt(0);
    return play(defaultClip());
}

bool Animation::playAt(std::size_t i) {
    letGo();
    playing_ = static_cast<int>(i);
    ClipPlayback& p = playback();
    p = ClipPlayback{};
    p.clip = playing_ == defaultIndex_ ? defaultPlay_.get() : clips_[i].get();
    if (p.clip->relative && !base_.taken) takeBase();
    resolveTargets(p);
    driveTransforms(p);
    // Every target was looked at just now. The clip's start is sampled once for all the
    // animations that start it in a row (a volley's damage numbers), as the pass samples it.
    writeSample(p, *this, sharedSample(*p.clip, 0.0f, p), false);
    return true;
}

void Animation::takeBase() {
    if (base_.taken) return;
    const Transform& t = object().transform();
    base_.position = t.localPosition();
    base_.scale = t.localScale();
    base_.taken = true;
}

void Animation::setBasePosition(Vec3 position) {
    takeBase();
    base_.position = position;
    placeOnBase(AnimationClip::Position);
}

void Animation::setBaseScale(Vec3 scale) {
    takeBase();
    base_.scale = scale;
    placeOnBase(AnimationClip::Scale);
}

void Animation::placeOnBase(int track) {
    // Read, not changed: a playback stepping with others stays with them.
    const ClipPlayback& p = std::as_const(*this).playback();
    const AnimationClip* c = p.clip;
    Transform* t = c && c->relative && !(track == AnimationClip::Position ? c->position : c->scale).empty()
                       ? p.transforms[track]
                       : nullptr;
    if (!t) {
        // Nothing relative drives it: the object stands on the base itself.
        Transform& own = object().transform();
        if (track == AnimationClip::Position) own.localPosition() = base_.position;
        else own.localScale() = base_.scale;
        return;
    }
    if (t->driver_ == &placement_ && placement_.driven[track] == t) {
        // Driven by reading: it takes the clip's step anew, on this base, when it is next read.
        t->placementSeen_ = static_cast<std::uint8_t>(p.placementChanges - 1);
        return;
    }
    // Written as the clip goes: the step it stands at, on this base.
    ClipPlayback copy = p;  // the sample's search hints are this one's
    ClipSample sample;
    sampleClip(*c, std::min(copy.time, c->duration), copy, sample);
    t->localPosition();  // another clip's step that drives it by reading first
    writeTrack(*t, track, sample, base_);
}

bool Animation::play(std::string_view name) {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i]->name == name) return playAt(i);
    Log::error("Animation on '" + (objectPtr() ? object().path() : std::string("?")) + "': no clip '" +
               std::string(name) + "'");
    return false;
}

void Animation::stop() {
    letGo();
    playing_ = -1;
    ClipPlayback& p = playback();
    p.clip = nullptr;
    p.time = 0.0f;
}

bool Animation::finish() {
    if (playing_ < 0) return false;
    // The end method may change the clips (or play another one): hold this one while it runs.
    const std::shared_ptr<const AnimationClip> c = playingShared();
    apply(c->duration);
    stop();
    sendEnd(*c);
    return true;
}

bool Animation::isPlaying(std::string_view name) const { return playing_ >= 0 && currentClip() == name; }

std::string_view Animation::currentClip() const {
    return playing_ >= 0 ? std::string_view(clips_[static_cast<std::size_t>(playing_)]->name) : std::string_view();
}

void Animation::advance(float scaledDelta, float unscaledDelta) {
    // The TweenSystem runs the same step itself for the animations registered with it.
    ClipPlayback& p = playback();
    if (!p.clip || step(p, *this, scaledDelta, unscaledDelta)) return;
    reachEnd();
}

void Animation::reachEnd() {
    const AnimationClip& c = *playback().clip;
    // Who answers the end method has rested since the last end: asked for now, it comes while
    // the end values are written.
    if (!c.endMethod.empty()) endReceivers_.prefetch();
    if (!c.loop || c.duration <= 0.0f) {
        finish();
        return;
    }
    ClipPlayback& p = playback();
    p.time = std::fmod(p.time, c.duration);
    apply(p.time);
    const std::shared_ptr<const AnimationClip> ended = playingShared();
    sendEnd(*ended);
}

void Animation::apply(float t) {
    ClipPlayback& p = playback();
    ClipSample sample;
    sampleClip(*p.clip, t, p, sample);
    writeSample(p, *this, sample, targetsMayBeGone(p));
    // An end's or a loop's values are written as well: the clip may stop right after them.
    if (p.readTracks) writeReadTracks(p, sample, base_);
}

bool Animation::targetsMayBeGone(const ClipPlayback& p) const {
    // Registered, it goes by the TweenSystem's count of the deaths of driven objects, as the
    // pass does: an end writes its values without reading a target's token when none died.
    return p.lookAtTargets || animatorId() < 0 || Object::animatedDeaths() != tweens_->animatedDeathsSeen();
}

bool Animation::alphaFoundStill(const Object& target) const {
    return alphaFound_.token.get() == target.lifeToken().get() && target.alive() &&
           target.components().size() == alphaFound_.components;
}

void Animation::findAlphaTarget(ClipPlayback& p) {
    const bool other = !p.clip->targets[AnimationClip::Alpha].empty();
    Object* target = other ? trackTargets_[AnimationClip::Alpha].get() : &object();
    if (target && alphaFoundStill(*target)) {
        p.alpha = alphaFound_.alpha;
        p.alphaTarget = alphaFound_.target;
        driveFound(p, other);
        return;  // widgets_ and sprites_ are still what was found
    }
    widgets_.clear();  // keeps its storage for the next play
    sprites_.clear();
    p.alphaTarget = nullptr;
    p.alpha = ClipPlayback::AlphaTarget::Nothing;
    alphaFound_.token.reset();
    if (!target) return;
    if (auto* group = target->getComponent<CanvasGroup>()) {
        p.alphaTarget = &group->alpha;
        p.alpha = ClipPlayback::AlphaTarget::Group;
    } else {
        for (const auto& c : target->components()) {
            if (!c->alive()) continue;
            if (auto* w = dynamic_cast<Widget*>(c.get())) widgets_.push_back(w);
            if (auto* r = dynamic_cast<SpriteRenderer*>(c.get())) sprites_.push_back(r);
        }
        if (widgets_.size() + sprites_.size() > 1) {
            p.alpha = ClipPlayback::AlphaTarget::Several;
        } else if (!widgets_.empty()) {
            p.alphaTarget = widgets_.front();
            p.alpha = ClipPlayback::AlphaTarget::Widget;
        } else if (!sprites_.empty()) {
            p.alphaTarget = sprites_.front();
            p.alpha = ClipPlayback::AlphaTarget::Sprite;
        }
    }
    alphaFound_.token = target->lifeToken();
    alphaFound_.components = static_cast<std::uint32_t>(target->components().size());
    alphaFound_.alpha = p.alpha;
    alphaFound_.target = p.alphaTarget;
    driveFound(p, other);
}

void Animation::driveFound(ClipPlayback& p, bool onOther) {
    if (p.alpha == ClipPlayback::AlphaTarget::Sprite && !onOther) driveSprite(p);
    else if (p.alpha == ClipPlayback::AlphaTarget::Widget) driveWidget(p);
}

void Animation::writeAlphaToAll(float a) {
    for (Widget* w : widgets_) w->setAlpha(a);
    for (SpriteRenderer* s : sprites_) s->setAlpha(a);
}

void Animation::warmEnd(int step) const {
    const Object& o = object();
    switch (step) {
        case 0: {
            prefetchRest();
            const char* at = reinterpret_cast<const char*>(&o);
            for (std::size_t line = 0; line < sizeof(Object); line += 64) prefetch(at + line);
            break;
        }
        case 1:
            o.prefetchLists();
            o.prefetchPlaceInParent();
            endReceivers_.prefetch();
            for (const Transform* t : placement_.driven) prefetch(t);
            prefetch(drivenAlpha_.widget);
            prefetch(drivenAlpha_.sprite);
            break;
        case 2:
            o.prefetchComponents();
            o.prefetchChildren();
            break;
        case 3:
            o.prefetchComponentRest();
            o.prefetchChildLists();
            break;
        default:
            o.prefetchChildComponents();
            break;
    }
}

void Animation::sendEnd(const AnimationClip& c) {
    if (c.endMethod.empty()) return;
    if (!object().sendMessage(endReceivers_, c.endMethod, c.endArg))
        Log::error("Animation on '" + object().path() + "': clip '" + c.name + "' ends with '" + c.endMethod +
                   "', which nothing on the object has");
}

void Animation::onEnable() {
    if (auto* tweens = engine().subsystem<TweenSystem>()) tweens->addAnimator(this);  // as a clip animation
    else Log::warning("Animation on '" + object().path() + "': no TweenSystem in the engine, so it will not advance");
    if (playOnEnable && defaultIndex_ >= 0) play();  // defaultClip() names one
}

void Animation::onDisable() {
    stop();
    if (animatorId() >= 0) tweens_->removeAnimator(this);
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
            letGo();  // while the clips it may replace are still there to read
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
    refreshDefault();
}

}  // namespace engine
