#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Animation;
class CanvasGroup;
class Object;
class Text;
class Widget;

using TweenId = std::uint64_t;

struct TweenOptions {
    Ease ease = Ease::Linear;
    // Unset: unscaled for widget tweens (fade, typewriter), scaled for the others.
    std::optional<TimeMode> clock;
    // Runs once after the final value is applied, under the failure guard. Never runs for a tween
    // that is killed or whose owner is destroyed.
    std::function<void()> onComplete;
};

// Value tweens and the driver of clip animations, in the animation phase of each frame (after
// the per-frame hooks). Each tween belongs to an owner object: when the owner is destroyed the
// tween stops silently, and killAll(owner) stops all of its tweens. A tween started during the
// animation phase (from a completion) first advances in the next frame. A tween's start value
// is taken when it is started.
class TweenSystem : public Subsystem {
public:
    // The general form: `apply` gets eased progress 0..1 each frame the tween advances.
    TweenId tween(Object& owner, float duration, std::function<void(float progress)> apply, TweenOptions options,
                  TimeMode defaultClock = TimeMode::Scaled);
    TweenId tweenFloat(Object& owner, float from, float to, float duration, std::function<void(float)> set,
                       TweenOptions options = {});
    // Moves the object's local position from where it is now to `to`.
    TweenId moveLocal(Object& object, Vec3 to, float duration, TweenOptions options = {});
    // Fades a widget's alpha (or a canvas group's) from its present value to `to`.
    TweenId fade(Widget& widget, float to, float duration, TweenOptions options = {});
    TweenId fade(CanvasGroup& group, float to, float duration, TweenOptions options = {});
    // Types `fullText` into the text over `duration`: characters appear in order, markup tags
    // are kept whole (see RichText::prefix) and the end shows `fullText` exactly.
    TweenId typewriter(Text& text, std::string fullText, float duration, TweenOptions options = {});

    // Stops a tween. With `complete` its final value is applied and its completion runs.
    void kill(TweenId id, bool complete = false);
    void killAll(const Object& owner, bool complete = false);
    bool isRunning(TweenId id) const;
    std::size_t runningCount() const;

    // Animators (see Animator), advanced in the order they were added; each knows its handle,
    // so adding and removing cost no search. A clip animation's playback moves into the list
    // while it is registered (see ClipPlayback) and back when it leaves. Removing one that is
    // not registered does nothing.
    void addAnimator(Animator* animator);
    void addAnimator(Animation* animation);
    void removeAnimator(Animator* animator);
    std::size_t animatorCount() const { return animators_.size() - animatorHoles_; }
    // A registered clip animation's playback, to change it; null for any other.
    ClipPlayback* playbackOf(const Animator& animator);
    // The same, only to read it: a playback that steps with others (see Cohort) stays with them.
    const ClipPlayback* readPlaybackOf(const Animator& animator);
    // Object::animatedDeaths() as the last pass over the animators began. While it still is the
    // count, a registered clip animation's targets are alive unless its playback is to look at
    // them anew (see animate).
    std::uint64_t animatedDeathsSeen() const { return seenAnimatedDeaths_; }

    void animate() override;
    void attached(Engine& engine) override { engine_ = &engine; }
    // Lets go of the animators still registered (their playback goes back to them).
    void shutdown() override;
    ~TweenSystem() override;

private:
    struct Tween {
        TweenId id = 0;
        Ref<Object> owner;
        float duration = 0.0f;
        float elapsed = 0.0f;
        TimeMode clock = TimeMode::Scaled;
        Ease ease = Ease::Linear;
        std::function<void(float)> apply;
        std::function<void()> onComplete;
        bool done = false;
    };

    Tween* findRunning(TweenId id);
    void finish(Tween& tween);

    // One registered animator, on one cache line of its own: the animation pass walks thousands
    // of them each frame. A clip animation's (its Animation reached from `animator`, see
    // AnimatorInfo) is advanced here from its playback, with no call into it until its clip ends;
    // any other through advance(), with the playback unused.
    struct alignas(64) AnimatorEntry {
        Animator* animator = nullptr;  // null: a hole, closed later
        ClipPlayback playback;
    };
    static_assert(sizeof(AnimatorEntry) == 64);
    // Beside each entry, what only adding, removing and closing holes read (and the pass, for an
    // entry with no clip playing).
    struct AnimatorInfo {
        int id = -1;
        bool clip = false;  // a clip animation: the animator is an Animation
        int cohort = -1;  // the cohort it steps with, if any
        // The cohort's members before and after it, by handle (-1: none).
        int previous = -1;
        int next = -1;
    };
    void releaseAnimators();
    void compactAnimators();

    // Clip animations that write nothing as they step (what they drive takes their steps when it
    // is read, see ClipPlayback::readTracks and AlphaTarget::DrivenSprite) and stand at the same
    // point of the same clip (a volley's damage numbers, its hit effects) step the same way on
    // every frame: their times, sample hints and change counts stay equal. They step together, as
    // a cohort, and the pass leaves their entries alone: a crowded battle's thousands of them cost
    // a step per cohort. A cohort breaks up, its members back in the pass as the step found them,
    // wherever a member's own step would do more than count: at the clip's end, at every 128th
    // change (which is written), and when an object that a member's tracks drive may have died.
    // A playback that is changed leaves its cohort; one that is read gets the cohort's latest.
    struct Cohort {
        const AnimationClip* clip = nullptr;  // null: a free slot
        ClipPlayback now;     // what the members' playbacks hold after the last step
        ClipPlayback before;  // what they held before it, for a member taken out later in the pass
        bool countsPlacement = false;  // the members' transforms are driven by reading
        bool countsAlpha = false;      // so is their alpha
        bool drivesOthers = false;     // a member's track drives another object
        int first = -1;                // the first member's handle (see AnimatorInfo::next)
    };
    // Whether the entry's next steps would only count (so it may step with a cohort).
    static bool onlyCounts(const ClipPlayback& playback);
    void park(std::size_t place);
    // Takes the entry out of its cohort, with the cohort's latest (or, for an entry the pass has
    // yet to reach, what the cohort held before this frame's step), back into the pass.
    void unpark(std::size_t place);
    // Writes the cohort's state into a member's playback, as unpark would, leaving it parked.
    void fillFromCohort(std::size_t place);
    // The entry's links to a cohort cleared, and the pass steps it again.
    void backInPass(std::size_t place);
    // Every member back into the pass as the cohort stands now, and the cohort freed.
    void breakUp(int cohort);
    // The slot of a cohort without members, for the next one.
    void freeCohort(int cohort);
    void stepCohorts(bool someDied);
    // The places of the entries whose clips end in this pass (see animate), and the look-ahead
    // that each end gives those after it.
    void findEnding(const float deltas[2], std::size_t count);
    void warmEnding(std::size_t place);
    void setStepping(std::size_t place, bool stepping) {
        const std::uint64_t bit = std::uint64_t{1} << (place % 64);
        if (stepping) stepping_[place / 64] |= bit;
        else stepping_[place / 64] &= ~bit;
    }

    Engine* engine_ = nullptr;
    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;

    std::vector<AnimatorEntry> animators_;  // in registration order, with holes
    std::vector<AnimatorInfo> animatorInfo_;  // one per entry, in the same places
    std::size_t animatorHoles_ = 0;
    // Handle -> place in animators_: the holes are closed without touching the animators.
    std::vector<std::uint32_t> animatorPlace_;
    std::vector<int> freeAnimatorIds_;
    // Object::animatedDeaths() as the last pass that looked at every target began.
    std::uint64_t seenAnimatedDeaths_ = 0;

    // One bit per entry: set for those the pass steps (not a hole, not in a cohort).
    std::vector<std::uint64_t> stepping_;
    std::vector<Cohort> cohorts_;
    std::vector<int> freeCohorts_;
    // The cohorts last started: a volley's numbers and effects come in turns, each joining one of
    // these (-1: none).
    int recentCohorts_[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    std::uint8_t nextRecent_ = 0;
    // While the pass runs: the place it has reached.
    bool inPass_ = false;
    std::size_t passPlace_ = 0;
    // The entries the pass will find at their clip's end, in place order, and the first of them
    // after the place the pass has reached.
    std::vector<std::uint32_t> ending_;
    std::size_t nextEnding_ = 0;
};

}  // namespace engine
