#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/AlphaDriver.h"

namespace engine {

class CanvasGroup;
struct ClipSample;
class SpriteRenderer;
class Transform;
class TweenSystem;
class Widget;

// Plays named clips on its object (a layer's opening, the tip's toast, a damage number's float).
// A clip drives the object's local position, scale, rotation and alpha (the object's CanvasGroup
// when it has one as the clip starts, else every widget and world sprite on it then); a track
// may drive an object under it instead, found by its path when the clip starts (a missing one is
// an error in the log, and its track is left out; one destroyed while the clip plays is let go
// of). An alpha that holds is written once as the hold begins, not every frame: a value other
// code gives it meanwhile stands until the clip's alpha moves again or the clip is played anew.
// The transforms the tracks drive, and a sprite on the object or a widget whose alpha they drive,
// take each step when they are read (Transform::driver, SpriteRenderer::drivenAlpha,
// Widget::drivenAlpha) rather than being written as it comes; what they show is the same, and a
// value other code gives them meanwhile stands until the clip's next step (for the alpha: its
// next change).
// When it reaches its end it sends its end method to the object (sendMessage: `openAni`,
// `closeAni`, `onAniFinish`, `onTipAniFinish`, ...); a looping clip sends it at the end of every
// round. Clips run on unscaled time unless they say "clock": "scaled", so UI animations finish
// while the game's time scale is 0.
//
// With `playOnEnable` (the default) the default clip starts from the beginning each time the
// object becomes active; so showing a layer replays its opening. Deactivating the object stops
// the clip where it is, with no end event. Needs a TweenSystem in the engine to advance.
//
// Template fields: "clips" (a list of clip descriptions, see AnimationClip), "clip" (the default
// clip's name; else the first clip), "playOnEnable".
class Animation : public Component, public Animator {
public:
    bool playOnEnable = true;

    void addClip(AnimationClip clip);
    const AnimationClip* clip(std::string_view name) const;
    const std::string& defaultClip() const;

    // Starts the clip from its beginning (the default clip without a name). False, with an
    // error in the log, when there is no such clip.
    bool play();
    bool play(std::string_view name);
    // Stops where it stands; no end event.
    void stop();
    // Jumps the playing clip to its end: its end values are applied and its end method is sent.
    // Returns false when nothing was playing.
    bool finish();

    // The placement a relative clip (see AnimationClip) moves and sizes the object from: its
    // position track adds to the base position, its scale track multiplies the base scale. The
    // base is the object's own placement as a relative clip first plays, until the owner sets it
    // here; it is kept from then on, so a replay starts from the same base whether or not the
    // object was placed anew meanwhile, and never adds a clip's offset twice. A pooled object
    // that is placed anew for each use sets the base then (its clip may have started already,
    // as the object was switched on): what the object shows follows at once. Writing the
    // object's transform while a relative clip drives it is overwritten by the clip's next
    // step, as with any clip. Set while no relative clip drives it, the object is placed there.
    void setBasePosition(Vec3 position);
    void setBaseScale(Vec3 scale);
    Vec3 basePosition() const { return base_.position; }
    Vec3 baseScale() const { return base_.scale; }

    bool isPlaying() const { return playing_ >= 0; }
    bool isPlaying(std::string_view name) const;
    // The playing clip's name and time; empty and 0 when stopped.
    std::string_view currentClip() const;
    float time() const;

    Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    ~Animation() override;

    void advance(float scaledDelta, float unscaledDelta) override;
    void onEnable() override;
    void onDisable() override;
    void readFields(FieldReader& reader) override;
    std::string_view typeName() const override { return "Animation"; }

private:
    friend class TweenSystem;

    // Where a relative clip's position and scale start from (see setBasePosition).
    struct Base {
        Vec3 position;
        Vec3 scale{1.0f, 1.0f, 1.0f};
        bool taken = false;  // set or taken from the object yet
    };

    // Where it stands: in the TweenSystem's list while registered, else its own. The first is
    // for changing it: a playback that steps in a cohort (see TweenSystem::Cohort) leaves it.
    ClipPlayback& playback();
    const ClipPlayback& playback() const;
    bool playAt(std::size_t index);
    // The playing clip as the list holds it.
    const std::shared_ptr<const AnimationClip>& playingShared() const;
    // After the clips or the default clip's name changed: which clip play() starts.
    void refreshDefault();
    // Applies the playing clip at `time`.
    void apply(float time);
    // Whether an object a track drives may have died since the targets were last looked at.
    bool targetsMayBeGone(const ClipPlayback& playback) const;
    // The clip reached its end in the frame that just advanced it: its end values and end
    // method, or the next round of a loop.
    void reachEnd();
    void sendEnd(const AnimationClip& clip);
    // What the alpha track drives: the object's CanvasGroup, else its widgets and sprites; looked up
    // once per play, not every frame.
    void findAlphaTarget(ClipPlayback& playback);
    // The objects the playing clip's tracks drive, looked up as it starts.
    void resolveTargets(ClipPlayback& playback);
    // A track's object was destroyed while the clip plays: its tracks are left out from now on.
    void dropGoneTargets(ClipPlayback& playback);
    void setWatch(ClipPlayback& playback, const LifeToken* watch);
    void writeAlphaToAll(float alpha);
    // A sprite on its own object, or a widget, that no other clip drives is driven by reading
    // (DrivenSprite, DrivenWidget): it asks for the alpha when its colour is read. Let go of as
    // the clip stops or is played anew, the sprite or widget keeping the alpha it shows then.
    void driveSprite(ClipPlayback& playback);
    void releaseSprite(ClipPlayback& playback);
    void driveWidget(ClipPlayback& playback);
    void releaseWidget(ClipPlayback& playback);
    // The same for either: `driven` is the one it drives so (or null), `byReading` the playback's
    // alpha target while it does and `byWriting` after.
    template <class Target>
    void driveByReading(ClipPlayback& playback, Target*& driven, ClipPlayback::AlphaTarget byReading,
                        ClipPlayback::AlphaTarget byWriting);
    template <class Target>
    void releaseReading(ClipPlayback& playback, Target*& driven, ClipPlayback::AlphaTarget byReading,
                        ClipPlayback::AlphaTarget byWriting);
    // What findAlphaTarget found is driven so when it can be (`onOther`: on another object).
    void driveFound(ClipPlayback& playback, bool onOther);
    // `Target`: the SpriteRenderer or Widget driven.
    template <class Target>
    static inline void countAlphaChange(ClipPlayback& playback);
    // The transforms its tracks drive are driven by reading (Transform::driver) unless another
    // clip drives one so: a step counts the change, and a transform read or written takes the
    // clip's latest step first. Every 128th step, and the steps an end or a loop writes, are
    // written all the same. Let go of as the clip stops or is played anew, each transform
    // keeping the placement it shows then.
    void driveTransforms(ClipPlayback& playback);
    void releaseTransforms(ClipPlayback& playback);
    // Both kinds of reading (sprite, transforms) let go of.
    void letGo();
    static inline void countPlacementChange(ClipPlayback& playback, const ClipSample& sample, const Base& base);
    // The object's placement becomes the base, unless one was taken or set before.
    void takeBase();
    // After the base of a track (0 position, 1 scale) changed: what the object shows follows it.
    void placeOnBase(int track);
    // Writes the tracks whose transforms are driven by reading, as a step that writes all would.
    static void writeReadTracks(ClipPlayback& playback, const ClipSample& sample, const Base& base);
    static void writeTrack(Transform& transform, int track, const ClipSample& sample, const Base& base);
    // After the clips changed: the playing clip may have been replaced under its name.
    void refreshPlaying();
    // Asks for what its clip's end is about to read (see TweenSystem::warmEnding), one step of
    // the road per call, each reading only what the step before asked for: 0 the rest of the
    // animation and its object, 1 the object's lists and its slot in its parent, who answers the
    // end method and what the tracks drive, 2 the object's components and children, 3 the rest of
    // those components and the children's lists, 4 the children's components.
    void warmEnd(int step) const;

    // The frame's step for a playing clip, in AnimationStep.h (the TweenSystem runs it for all
    // of them in one pass): false, with the time moved on and nothing applied, when the clip
    // reached its end.
    static inline bool step(ClipPlayback& playback, Animation& owner, float scaledDelta, float unscaledDelta);
    static inline void applyPlayback(ClipPlayback& playback, Animation& owner, float time);
    // Applying is sampling the clip at the time (the same values for every animation playing it
    // there) and writing the values to what this one drives: the TweenSystem samples once for all
    // the animations at the same point of the same clip in a frame.
    static inline void sampleClip(const AnimationClip& clip, float time, ClipPlayback& playback, ClipSample& out);
    // The clip's values at `time` from its last-sample slot, sampled into it first unless it
    // holds them already (the animations of one clip at one time take turns).
    static inline const ClipSample& sharedSample(const AnimationClip& clip, float time, ClipPlayback& playback);
    // `lookAtTargets`: whether the other objects the tracks drive may have died since the last
    // look (see TweenSystem::animate); they are let go of first when they did.
    static inline void writeSample(ClipPlayback& playback, Animation& owner, const ClipSample& sample,
                                   bool lookAtTargets = true);

    // What a clip's start, its end and the switch-off read come first, beside the Animator's
    // handle, so that they take as few cache lines as they can. A pooled unit's animation starts
    // at its take, ends a second or so later and stops at the give-back right after: each of
    // those finds it cold, and the fewer lines each reads, the fewer wait for memory. So, in a
    // row: what all three read (its place in the TweenSystem, the playing and the default clip,
    // what it drives by reading), the clip and time of the own playback (all that a stop leaves
    // there, see TweenSystem::removeAnimator), then what only a start reads besides (what the
    // tracks found last), then what only an end reads (who answers the end method).
    //
    // Whether a track holds another object in trackTargets_ (so a clip that drives none need not
    // read them at its start).
    bool holdsTargets_ = false;
    int playing_ = -1;
    // The clip play() starts (the one defaultClip() names), kept here as well as in the list: each
    // take of a pooled unit starts it, and the list lies in a block of its own. -1 when none.
    int defaultIndex_ = -1;
    TweenSystem* tweens_ = nullptr;  // where it is registered, while it is (animatorId_)
    // That clip as the list holds it (null when none): an ending clip is held from here.
    std::shared_ptr<const AnimationClip> defaultPlay_;
    // The sprite or widget it drives by reading, and what that one asks.
    struct DrivenTarget final : AlphaDriver {
        Animation* owner = nullptr;
        SpriteRenderer* sprite = nullptr;  // while it drives one
        Widget* widget = nullptr;          // while it drives one
        std::uint8_t alphaChanges() const override;
        float drivenAlpha() const override;
        void targetGone(const void* gone) override;
    };
    DrivenTarget drivenAlpha_;
    // The transforms it drives by reading, and what they ask.
    struct Placement final : TransformDriver {
        Animation* owner = nullptr;
        Transform* driven[3] = {};  // per transform track, while its transform is driven so
        std::uint8_t placementChanges() const override;
        void catchUp(Transform& transform) override;
        void transformGone(Transform& transform) override;
        // Writes to the transform what the tracks driving it took at the clip's last step. One
        // sample serves every transform a let-go writes: `sampled` tells whether `sample` holds it.
        void writeLastStep(ClipPlayback& playback, Transform& transform, ClipSample& sample, bool& sampled);
    };
    Placement placement_;
    ClipPlayback ownPlayback_;
    // Read by a relative clip's end and by the owner's placing at a take, besides the playback.
    Base base_;
    // Set while a track drives another object (the playback's drivesOthers): its life token, so
    // that a destroyed one is let go of before it is freed (with several of them, one that always
    // asks the animation). Here rather than in the playback, which the TweenSystem walks every
    // frame: it is read only when the targets are looked at.
    const LifeToken* watch_ = nullptr;
    // What the alpha track found last, and on what object with how many components. An
    // object's components are only ever added to while it lives (they go with it), so the same
    // object with as many components gives the same answer: a pooled unit playing its clip on
    // every take does not look through its components again. The object is known by its token,
    // kept here, so another object at the same address is not taken for it.
    struct AlphaFound {
        std::shared_ptr<LifeToken> token;
        void* target = nullptr;
        std::uint32_t components = 0;
        ClipPlayback::AlphaTarget alpha = ClipPlayback::AlphaTarget::Unresolved;
    };
    bool alphaFoundStill(const Object& target) const;
    AlphaFound alphaFound_;
    // Per track of the playing clip: the other object it drives, while it does.
    Ref<Object> trackTargets_[AnimationClip::TrackCount];
    // Who answers the end method, kept from the last end (see Object::sendMessage).
    MessageReceivers endReceivers_;
    // Last, what a take, an end and a stop never read: the clips as they were set up (a take
    // plays the default clip from defaultPlay_), the default clip's name and what the alpha
    // track drives when there are several.
    //
    // Shared so that an ending clip stays whole while its end method runs, even when that method
    // replaces the clips: no copy per end.
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::string defaultClip_;
    // What the alpha track drives when there is no CanvasGroup and more than one of them (seldom
    // so). All are on its own object, so they live as long as it does.
    std::vector<Widget*> widgets_;
    std::vector<SpriteRenderer*> sprites_;
};

}  // namespace engine
