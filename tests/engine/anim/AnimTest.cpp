#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TweenSystem.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::Driver;
using engine::testing::DriverOptions;

namespace {

// Stands in for a layer: counts the animation events it hears.
struct Layer : Component {
    std::vector<std::string> events;
    Layer() {
        bindMethod("openAni", [this] { events.push_back("openAni"); });
        bindMethod("onAniFinish", [this](const MethodArg& arg) { events.push_back("onAniFinish:" + arg.dump()); });
    }
    std::string_view typeName() const override { return "Layer"; }
};

constexpr const char* kTemplates = R"({"templates": {
  "PauseLayer": {"components": [{"type": "Canvas"}, {"type": "Layer"}, {"type": "Image"},
    {"type": "Animation", "clips": [
      {"name": "open", "duration": 0.3, "scale": [[0, 0.5, 0.5], [0.3, 1, 1]], "alpha": [[0, 0], [0.3, 1]],
       "onEnd": "openAni"},
      {"name": "pulse", "duration": 0.5, "clock": "scaled", "loop": true, "onEnd": {"method": "onAniFinish", "arg": 7}},
      {"name": "nobody", "duration": 0.1, "onEnd": "noSuchMethod"}]}]},
  "Number": {"components": [{"type": "Layer"}, {"type": "Animation", "clips": [
      {"name": "float", "duration": 1.0, "scale": [[0, 0.5, 0.5], [1, 1, 1]],
       "position": {"target": "Body/Text", "keys": [[0, 0, 0], [1, 0, 80]]},
       "alpha": {"target": "Glow", "keys": [[0, 1], [1, 0]]},
       "rotation": {"target": "Nope", "keys": [[0, 0], [1, 90]]},
       "onEnd": "openAni"}]}],
    "children": [{"name": "Body", "children": [{"name": "Text", "position": [5, 5, 3]}]},
                 {"name": "Glow", "components": [{"type": "SpriteRenderer"}]}]},
  "Spark": {"components": [{"type": "SpriteRenderer"}, {"type": "Animation", "clips": [
      {"name": "fly", "duration": 3.0, "position": [[0, 0, 0], [3, 300, 0]], "alpha": [[0, 1], [3, 0]],
       "onEnd": "ended"}]}]},
  "Flash": {"components": [{"type": "Animation", "clips": [
      {"name": "flash", "duration": 0.05, "scale": [[0, 1, 1], [0.05, 2, 2]], "onEnd": "ended"}]}]},
  "Rise": {"components": [{"type": "Animation", "clips": [
      {"name": "rise", "duration": 1.0, "position": {"target": "Text", "keys": [[0, 0, 0], [1, 0, 100]]}}]}],
    "children": [{"name": "Text"}]},
  "Drift": {"components": [{"type": "Animation", "clips": [
      {"name": "drift", "duration": 5.0, "position": [[0, 0, 0], [5, 500, 0]]}]}]},
  "Floater": {"position": [7, 0, 2], "scale": [3, 3, 1], "components": [{"type": "SpriteRenderer"}, {"type": "EndLog"},
    {"type": "Animation", "clips": [
      {"name": "float", "duration": 1.0, "relative": true, "position": [[0, 0, 0], [1, 0, 100]],
       "scale": [[0, 0.5, 0.5], [1, 1, 1]], "alpha": [[0, 1], [1, 0]], "onEnd": "ended"}]}]}
}})";

// Writes down, in a shared list, each end of its object's clip; runs `then` after.
struct EndLog : Component {
    std::vector<std::string>* ends = nullptr;
    std::function<void()> then;
    EndLog() {
        bindMethod("ended", [this] {
            ends->push_back(object().name());
            if (then) then();
        });
    }
    std::string_view typeName() const override { return "EndLog"; }
};

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearEntries();
        ComponentRegistry::global().add<Layer>("Layer");
        ComponentRegistry::global().add<EndLog>("EndLog");
        auto catalogue = std::make_shared<AssetCatalogue>();
        ASSERT_TRUE(catalogue->addFile(AssetKind::Template, kTemplates, "test.json"));
        d = std::make_unique<Driver>(DriverOptions{catalogue});
    }

    std::unique_ptr<Driver> d;
};

AnimationClip beat(float duration, bool loop) {
    AnimationClip c;
    c.name = "beat";
    c.duration = duration;
    c.loop = loop;
    c.endMethod = "ended";
    return c;
}

}  // namespace

TEST_F(AnimTest, OpeningClipEndsOnUnscaledTimeAtTimeScaleZeroAndCallsTheNamedMethod) {
    d->engine().time().setTimeScale(0.0f);  // the game is paused behind the layer
    Object* layerObject = d->spawn("PauseLayer");
    auto* layer = layerObject->getComponent<Layer>();
    auto* anim = layerObject->getComponent<Animation>();
    EXPECT_TRUE(anim->isPlaying("open")) << "plays when the object becomes active";
    EXPECT_FLOAT_EQ(layerObject->getComponent<Image>()->alpha(), 0.0f);

    d->steps(2, 0.1f);
    EXPECT_TRUE(layer->events.empty());
    EXPECT_NEAR(layerObject->transform().localScale().x, 0.5f + 0.5f * (0.2f / 0.3f), 1e-4f);
    d->step(0.1f);
    EXPECT_EQ(layer->events, (std::vector<std::string>{"openAni"}));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(layerObject->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(layerObject->getComponent<Image>()->alpha(), 1.0f);
    d->steps(5, 0.1f);
    EXPECT_EQ(layer->events.size(), 1u) << "once";

    // Hiding and showing the layer again replays its opening; stopping it sends nothing.
    layerObject->setActive(false);
    layerObject->setActive(true);
    EXPECT_TRUE(anim->isPlaying("open"));
    anim->stop();
    d->steps(5, 0.1f);
    EXPECT_EQ(layer->events.size(), 1u);
}

TEST_F(AnimTest, ScaledLoopWaitsWhilePausedAndEndsEveryRound) {
    Object* layerObject = d->spawn("PauseLayer");
    auto* layer = layerObject->getComponent<Layer>();
    auto* anim = layerObject->getComponent<Animation>();
    ASSERT_TRUE(anim->play("pulse"));
    d->engine().time().setTimeScale(0.0f);
    d->steps(10, 0.1f);
    EXPECT_FLOAT_EQ(anim->time(), 0.0f);
    d->engine().time().setTimeScale(1.0f);
    d->steps(11, 0.1f);
    EXPECT_EQ(layer->events, (std::vector<std::string>{"onAniFinish:7", "onAniFinish:7"}));
    EXPECT_TRUE(anim->isPlaying("pulse"));

    ASSERT_TRUE(anim->play("nobody"));
    d->step(0.2f);
    EXPECT_EQ(Log::count(LogKind::Error), 1u) << "an end event nothing hears is an error";
    EXPECT_FALSE(anim->play("missing"));
}

// Instances of one template read the same clips; a clip replaced on one of them, even the one
// it is playing, changes that instance alone.
TEST_F(AnimTest, AClipReplacedOnOneInstanceLeavesTheOthersOfItsTemplateAlone) {
    Object* first = d->spawn("PauseLayer");
    Object* second = d->spawn("PauseLayer");
    auto* replaced = first->getComponent<Animation>();
    auto* kept = second->getComponent<Animation>();
    ASSERT_TRUE(replaced->isPlaying("open"));
    ASSERT_TRUE(kept->isPlaying("open"));

    AnimationClip grow;
    grow.name = "open";
    grow.duration = 1.0f;
    grow.scale = {{0.0f, {2, 2, 1}, false}, {1.0f, {4, 4, 1}, false}};
    replaced->addClip(grow);
    d->step(0.1f);
    EXPECT_NEAR(first->transform().localScale().x, 2.0f + 2.0f * 0.1f, 1e-4f) << "the playing clip is the new one";
    EXPECT_NEAR(second->transform().localScale().x, 0.5f + 0.5f * (0.1f / 0.3f), 1e-4f);
    EXPECT_FLOAT_EQ(kept->clip("open")->duration, 0.3f);
    EXPECT_TRUE(kept->clip("open")->endMethod == "openAni");

    // A third instance still gets the template's clips.
    Object* third = d->spawn("PauseLayer");
    EXPECT_FLOAT_EQ(third->getComponent<Animation>()->clip("open")->duration, 0.3f);
    d->steps(3, 0.1f);
    EXPECT_EQ(second->getComponent<Layer>()->events, (std::vector<std::string>{"openAni"}));
    EXPECT_TRUE(first->getComponent<Layer>()->events.empty()) << "the new clip has no end method";
}

TEST_F(AnimTest, AnimationsOfOneClipShowTheirOwnPointOfItWhateverPlayedItBefore) {
    // Started a frame apart, each stands at its own time of the template's clip, next to the
    // other in the pass.
    Object* first = d->spawn("PauseLayer");
    d->step(0.1f);
    Object* second = d->spawn("PauseLayer");
    d->step(0.1f);
    const float openScale = 0.5f;
    EXPECT_NEAR(first->transform().localScale().x, openScale + 0.5f * (0.2f / 0.3f), 1e-4f);
    EXPECT_NEAR(second->transform().localScale().x, openScale + 0.5f * (0.1f / 0.3f), 1e-4f);

    // A copy of that clip with keys of its own, played from the start, shows its own keys at
    // the times the template's clip was shown at before.
    AnimationClip grow = *first->getComponent<Animation>()->clip("open");
    grow.scale = {{0.0f, {2, 2, 1}, false}, {0.3f, {4, 4, 1}, false}};
    Object* third = d->spawn("PauseLayer");
    third->getComponent<Animation>()->addClip(grow);
    Object* fourth = d->spawn("PauseLayer");
    d->step(0.1f);
    EXPECT_NEAR(third->transform().localScale().x, 2.0f + 2.0f * (0.1f / 0.3f), 1e-4f);
    EXPECT_NEAR(fourth->transform().localScale().x, openScale + 0.5f * (0.1f / 0.3f), 1e-4f);
    EXPECT_NEAR(second->transform().localScale().x, openScale + 0.5f * (0.2f / 0.3f), 1e-4f);
}

TEST_F(AnimTest, TweenStopsSilentlyWithItsOwner) {
    auto& tweens = d->tweens();
    Object* saw = Object::create("Saw");
    int completions = 0;
    tweens.moveLocal(*saw, {10, 0, 0}, 1.0f, {.onComplete = [&] { ++completions; }});
    d->steps(5, 0.1f);
    EXPECT_NEAR(saw->transform().localPosition().x, 5.0f, 1e-4f);
    saw->destroy();
    d->steps(10, 0.1f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.runningCount(), 0u);

    // killAll: the owner asks; and a completion that starts the next leg (a saw going back and forth).
    Object* other = Object::create("Other");
    std::function<void()> back;
    int legs = 0;
    back = [&] {
        ++legs;
        tweens.moveLocal(*other, {legs % 2 ? 0.0f : 4.0f, 0, 0}, 0.2f, {.onComplete = back});
    };
    tweens.moveLocal(*other, {4, 0, 0}, 0.2f, {.onComplete = back});
    d->steps(5, 0.1f);
    EXPECT_EQ(legs, 2);
    tweens.killAll(*other);
    d->steps(5, 0.1f);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(Log::count(LogKind::Exception), 0u);
}

TEST_F(AnimTest, TweensFollowTheirClock) {
    Object* curtain = Object::create("Curtain");
    auto* image = curtain->addComponent<Image>();
    image->setAlpha(0.0f);
    float moved = 0.0f;
    bool faded = false;
    d->engine().time().setTimeScale(0.0f);
    d->tweens().fade(*image, 1.0f, 0.35f, {.ease = Ease::OutQuad, .onComplete = [&] { faded = true; }});
    d->tweens().tweenFloat(*curtain, 0.0f, 1.0f, 0.35f, [&](float v) { moved = v; });
    d->steps(4, 0.1f);
    EXPECT_TRUE(faded) << "widget fades run on unscaled time";
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(moved, 0.0f) << "other tweens default to scaled time";
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::InOutSine, Ease::OutBack}) {
        EXPECT_NEAR(applyEase(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(applyEase(e, 1.0f), 1.0f, 1e-6f);
    }
}

TEST_F(AnimTest, TypewriterShowsCharactersInOrderWithTagsWhole) {
    Object* bubble = Object::create("Bubble");
    auto* text = bubble->addComponent<Text>();
    const std::string full = "<color=#ffcc00>金币</color>到手";
    bool done = false;
    d->tweens().typewriter(*text, full, 1.0f, {.onComplete = [&] { done = true; }});
    EXPECT_EQ(text->text(), "");
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        d->step(0.25f);
        shown.push_back(text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"<color=#ffcc00>金</color>", "<color=#ffcc00>金币</color>",
                                               "<color=#ffcc00>金币</color>到", full}));
    EXPECT_TRUE(done);
}

TEST_F(AnimTest, SkeletonStandInRecordsTrackZeroOnScaledTime) {
    Object* hero = Object::create("Hero");
    auto* skeleton = hero->addComponent<SkeletonAnimation>();
    skeleton->setAnimation(0, "run", true);
    d->steps(3, 0.1f);
    EXPECT_EQ(skeleton->animationName(), "run");
    EXPECT_TRUE(skeleton->loop());
    EXPECT_NEAR(skeleton->track(0)->time, 0.3f, 1e-4f);
    skeleton->setAnimation(0, "die", false);
    d->engine().time().setTimeScale(0.0f);
    d->steps(3, 0.1f);
    EXPECT_EQ(skeleton->track(0)->time, 0.0f);
    EXPECT_FALSE(skeleton->loop());
    EXPECT_EQ(skeleton->changeCount(), 2);
    EXPECT_EQ(skeleton->track(1), nullptr);

    // Shown for two days on end (a hero idling on the role page), a frame still moves it on.
    skeleton->setAnimation(0, "idle", true);
    d->engine().time().setTimeScale(1.0f);
    for (int frame = 0; frame < 2 * 24 * 3600 * 60; ++frame) skeleton->advance(1.0f / 60.0f, 1.0f / 60.0f);
    const double before = skeleton->track(0)->time;
    skeleton->advance(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_NEAR(skeleton->track(0)->time - before, 1.0 / 60.0, 1e-6);
}

// Clip animations advance in the order they started playing on an active object; one that leaves
// while the others advance is skipped, one that joins waits for the next frame, and a failing end
// method stops none of the others.
TEST_F(AnimTest, ClipAnimationsEndInTheOrderTheyJoinedWhateverJoinsOrLeavesMeanwhile) {
    std::vector<std::string> ends;
    std::vector<Object*> beats;
    auto make = [&](const std::string& name, bool active = true) {
        Object* o = Object::create(name);
        o->setActive(active);
        o->addComponent<EndLog>()->ends = &ends;
        auto* anim = o->addComponent<Animation>();
        anim->addClip(beat(0.1f, true));
        if (active) anim->play();
        beats.push_back(o);
        return o;
    };
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"}) make(name);
    d->step(0.1f);
    EXPECT_EQ(ends, (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H"}));

    // A's end takes E off and brings in a new one; C's end fails.
    Object* late = make("N", false);
    beats[0]->getComponent<EndLog>()->then = [&] {
        beats[4]->setActive(false);
        late->setActive(true);
    };
    beats[2]->getComponent<EndLog>()->then = [] { throw std::runtime_error("broken end"); };
    ends.clear();
    d->step(0.1f);
    EXPECT_EQ(ends, (std::vector<std::string>{"A", "B", "C", "D", "F", "G", "H"}));
    EXPECT_EQ(Log::count(LogKind::Exception), 1u);

    // Many leave at once (their places are closed up); one comes back, behind the others.
    beats[0]->getComponent<EndLog>()->then = nullptr;
    beats[2]->getComponent<EndLog>()->then = nullptr;
    for (int i : {1, 2, 3, 5}) beats[static_cast<std::size_t>(i)]->setActive(false);
    beats[2]->setActive(true);
    ends.clear();
    d->step(0.1f);
    EXPECT_EQ(ends, (std::vector<std::string>{"A", "G", "H", "N", "C"}));
    EXPECT_EQ(d->tweens().animatorCount(), 5u);
    ends.clear();
    d->step(0.1f);
    EXPECT_EQ(ends, (std::vector<std::string>{"A", "G", "H", "N", "C"}));
}

// Each end reaches whoever has the end method then: a component attached since the last end, a
// method bound or rebound since, and one bound or attached by an earlier receiver of the same end.
TEST_F(AnimTest, AnEndMethodReachesWhoeverHasItAtThatEnd) {
    struct Hearer : Component {
        std::vector<std::string>* heard = nullptr;
        std::function<void()> then;
        void hear(std::string label) {
            bindMethod("ended", [this, label] {
                heard->push_back(label);
                if (auto next = then) next();
            });
        }
    };
    std::vector<std::string> heard;
    Object* o = Object::create("Beat");
    auto* first = o->addComponent<Hearer>();
    first->heard = &heard;
    first->hear("first");
    auto* anim = o->addComponent<Animation>();
    anim->addClip(beat(0.1f, true));
    anim->play();
    auto* quiet = o->addComponent<Hearer>();  // has no end method yet
    quiet->heard = &heard;
    auto endOnce = [&] {
        heard.clear();
        d->step(0.1f);
        return heard;
    };
    using Heard = std::vector<std::string>;
    EXPECT_EQ(endOnce(), (Heard{"first"}));
    EXPECT_EQ(endOnce(), (Heard{"first"}));

    auto* second = o->addComponent<Hearer>();
    second->heard = &heard;
    second->hear("second");
    EXPECT_EQ(endOnce(), (Heard{"first", "second"})) << "attached since the last end";
    first->hear("first again");
    EXPECT_EQ(endOnce(), (Heard{"first again", "second"})) << "rebound since the last end";

    // The first receiver binds the method on a later component and attaches one more hearer.
    first->then = [&] {
        first->then = nullptr;
        quiet->hear("quiet");
        auto* late = o->addComponent<Hearer>();
        late->heard = &heard;
        late->hear("late");
    };
    EXPECT_EQ(endOnce(), (Heard{"first again", "quiet", "second", "late"}));
    EXPECT_EQ(endOnce(), (Heard{"first again", "quiet", "second", "late"}));

    // One that rebinds itself while it runs finishes as it was and is heard anew next time.
    second->then = [&] {
        second->then = nullptr;
        second->hear("second again");
    };
    EXPECT_EQ(endOnce(), (Heard{"first again", "quiet", "second", "late"}));
    EXPECT_EQ(endOnce(), (Heard{"first again", "quiet", "second again", "late"}));
    EXPECT_EQ(Log::count(LogKind::Error), 0u);
}

// A clip keeps its place when it is played on an inactive object and goes on from there once the
// object shows; a loop samples its keys afresh each round.
TEST_F(AnimTest, APlayedClipCarriesOnAcrossActivationAndALoopSamplesEachRoundAfresh) {
    Object* saw = Object::create("Saw");
    saw->setActive(false);
    auto* anim = saw->addComponent<Animation>();
    anim->playOnEnable = false;
    AnimationClip swing;
    swing.name = "swing";
    swing.duration = 1.0f;
    swing.loop = true;
    swing.clock = TimeMode::Scaled;
    swing.position = {{0.0f, {0, 0, 0}, false}, {0.5f, {10, 0, 0}, false}, {1.0f, {0, 0, 0}, false}};
    anim->addClip(swing);
    saw->transform().localPosition() = {3, 3, 7};
    ASSERT_TRUE(anim->play("swing"));
    EXPECT_EQ(saw->transform().localPosition(), (Vec3{0, 0, 7})) << "applied at once; without z in the keys z stays";
    d->steps(2, 0.2f);
    EXPECT_FLOAT_EQ(anim->time(), 0.0f) << "not advanced while inactive";

    saw->setActive(true);  // with playOnEnable off the clip goes on from where it is
    EXPECT_TRUE(anim->isPlaying("swing"));
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
        d->step(0.3f);
        xs.push_back(saw->transform().localPosition().x);
    }
    const std::vector<float> expected{6, 8, 2, 4, 10};  // 0.3, 0.6, 0.9, 0.2 and 0.5 into a round
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f) << i;
    EXPECT_NEAR(anim->time(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(saw->transform().localPosition().z, 7.0f);
}

// The alpha track drives the object's CanvasGroup when it has one; otherwise every widget and
// world sprite on the object (a sprite keeps its colour).
TEST_F(AnimTest, AlphaTrackDrivesTheGroupElseEveryWidgetAndSpriteOnTheObject) {
    AnimationClip fade;
    fade.name = "fade";
    fade.duration = 1.0f;
    fade.alpha = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    auto animate = [&](Object* o) {
        auto* anim = o->addComponent<Animation>();
        anim->addClip(fade);
        anim->play();
    };

    Object* panel = Object::create("Panel");
    auto* group = panel->addComponent<CanvasGroup>();
    auto* panelImage = panel->addComponent<Image>();
    animate(panel);

    Object* flash = Object::create("Flash");
    auto* sprite = flash->addComponent<SpriteRenderer>();
    sprite->setColor({1.0f, 0.5f, 0.25f, 1.0f});
    animate(flash);

    Object* badge = Object::create("Badge");
    auto* first = badge->addComponent<Image>();
    auto* second = badge->addComponent<Image>();
    auto* badgeSprite = badge->addComponent<SpriteRenderer>();
    animate(badge);

    d->steps(3, 0.25f);
    EXPECT_NEAR(group->alpha, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(panelImage->alpha(), 1.0f) << "the group fades it";
    EXPECT_NEAR(sprite->color().a, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(sprite->color().g, 0.5f);
    for (float a : {first->alpha(), second->alpha(), badgeSprite->color().a}) EXPECT_NEAR(a, 0.25f, 1e-4f);
    d->step(0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "its end value";
    EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
    EXPECT_FLOAT_EQ(second->alpha(), 0.0f);

    // Played again, the same components are driven; ones added since are looked at too.
    auto* flashImage = flash->addComponent<Image>();
    auto* lateGroup = badge->addComponent<CanvasGroup>();
    for (Object* o : {panel, flash, badge}) o->getComponent<Animation>()->play();
    d->step(0.25f);
    EXPECT_NEAR(group->alpha, 0.75f, 1e-4f);
    EXPECT_NEAR(sprite->color().a, 0.75f, 1e-4f);
    EXPECT_NEAR(flashImage->alpha(), 0.75f, 1e-4f) << "a sprite and an image now: both";
    EXPECT_NEAR(lateGroup->alpha, 0.75f, 1e-4f) << "the group, once there, takes the fade";
    EXPECT_FLOAT_EQ(first->alpha(), 0.0f);
}

// An alpha that holds is written as the hold begins, not on every frame of it; a play writes
// its first value whatever was written before, and so does a clip replaced while it plays,
// to the object it drives.
TEST_F(AnimTest, AHeldAlphaIsWrittenAsItsHoldBeginsAndEachPlayWritesItsFirstValue) {
    AnimationClip blink;
    blink.name = "blink";
    blink.duration = 1.0f;
    blink.alpha = {{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    Object* lamp = Object::create("Lamp");
    auto* image = lamp->addComponent<Image>();
    Object* glow = Object::create("Glow");
    glow->setParent(lamp, false);
    auto* glowImage = glow->addComponent<Image>();
    auto* anim = lamp->addComponent<Animation>();
    anim->addClip(blink);
    ASSERT_TRUE(anim->play());
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);

    image->setAlpha(0.3f);  // another hand, during the hold
    d->step(0.25f);
    EXPECT_FLOAT_EQ(image->alpha(), 0.3f) << "the held value is not written again";
    d->step(0.5f);
    EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f) << "the fade is written";

    d->step(0.5f);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f) << "its end value";
    ASSERT_TRUE(anim->play());
    d->step(0.1f);
    image->setAlpha(0.3f);
    ASSERT_TRUE(anim->play());
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f) << "played anew: its first value, the same as the last one written";

    // The same clip, its alpha now driving the glow: the glow gets the held value at once.
    glowImage->setAlpha(0.0f);
    blink.targets[AnimationClip::Alpha] = "Glow";
    anim->addClip(blink);
    d->step(0.1f);
    EXPECT_FLOAT_EQ(glowImage->alpha(), 1.0f);
}

// A playing clip's placement and sprite alpha are what its latest step gave them whenever they
// are read, however long they went unread (as many steps as a small change count holds); another
// hand's value stands until the clip's next step, a second clip that drives the same transform
// writes over the first as its steps come after, and a stop keeps what was shown last.
TEST_F(AnimTest, WhatAClipDrivesShowsItsLatestStepWhenReadAndAnotherHandsValueStandsUntilTheNext) {
    Object* spark = Object::create("Spark");
    auto* sprite = spark->addComponent<SpriteRenderer>();
    sprite->setColor({1.0f, 0.5f, 0.25f, 1.0f});
    Object* trail = Object::create("Trail", spark);
    auto* anim = spark->addComponent<Animation>();
    AnimationClip fly;
    fly.name = "fly";
    fly.duration = 10.0f;
    fly.position = {{0.0f, {0, 0, 0}}, {10.0f, {100, 0, 0}}};
    fly.scale = {{0.0f, {1, 1, 1}}, {10.0f, {21, 21, 1}}};
    fly.targets[AnimationClip::Scale] = "Trail";
    fly.alpha = {{0.0f, 1.0f}, {10.0f, 0.0f}};
    anim->addClip(fly);
    ASSERT_TRUE(anim->play());

    auto expectAt = [&](float t, const char* when) {
        EXPECT_NEAR(spark->transform().localPosition().x, 10.0f * t, 1e-3f) << when;
        EXPECT_NEAR(spark->transform().position().x, 10.0f * t, 1e-3f) << when;
        EXPECT_NEAR(trail->transform().localScale().x, 1.0f + 2.0f * t, 1e-3f) << when;
        EXPECT_NEAR(trail->transform().lossyScale().y, 1.0f + 2.0f * t, 1e-3f) << when;
        EXPECT_NEAR(sprite->color().a, 1.0f - t / 10.0f, 1e-4f) << when;
    };
    // The play's first value and 255 steps: a count of changes that wrapped where it started.
    d->steps(255, 0.01f);
    expectAt(anim->time(), "255 steps unread");
    EXPECT_FLOAT_EQ(sprite->color().g, 0.5f) << "only the alpha is the clip's";

    spark->transform().localPosition().y = 5.0f;
    sprite->setAlpha(0.3f);
    EXPECT_FLOAT_EQ(spark->transform().localPosition().y, 5.0f) << "another hand's, until the next step";
    EXPECT_FLOAT_EQ(sprite->color().a, 0.3f);
    d->step(0.01f);
    EXPECT_FLOAT_EQ(spark->transform().localPosition().y, 0.0f) << "the clip's again";
    expectAt(anim->time(), "the step after");

    // The trail's own clip, started later, steps after the spark's and so writes over it.
    auto* own = trail->addComponent<Animation>();
    own->playOnEnable = false;
    AnimationClip swell;
    swell.name = "swell";
    swell.duration = 10.0f;
    swell.scale = {{0.0f, {7, 7, 1}}, {10.0f, {7, 7, 1}}};
    own->addClip(swell);
    ASSERT_TRUE(own->play());
    d->steps(3, 0.01f);
    EXPECT_FLOAT_EQ(trail->transform().localScale().x, 7.0f);
    own->stop();
    d->step(0.01f);
    EXPECT_NEAR(trail->transform().localScale().x, 1.0f + 2.0f * anim->time(), 1e-3f) << "the spark's alone again";

    const float stoppedAt = anim->time();
    spark->setActive(false);  // stops the clip where it is
    d->steps(20, 0.01f);
    expectAt(stoppedAt, "stopped");
    sprite->setAlpha(0.6f);
    trail->transform().localScale() = {2, 2, 1};
    d->steps(5, 0.01f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.6f) << "nothing drives it now";
    EXPECT_FLOAT_EQ(trail->transform().localScale().x, 2.0f);

    spark->setActive(true);  // plays again from the start
    expectAt(0.0f, "played again");
    d->steps(50, 0.01f);
    trail->destroy();  // the clip goes on without it
    d->steps(50, 0.01f);
    EXPECT_NEAR(spark->transform().localPosition().x, 10.0f * anim->time(), 1e-3f);
    EXPECT_NEAR(sprite->color().a, 1.0f - anim->time() / 10.0f, 1e-4f);
    spark->destroy();
    d->step(0.01f);
}

// A damage number's clip fades its text, a widget on another object, without writing it on each
// step: read, it shows the latest step however long it went unread; another hand's value stands
// until the clip's alpha next changes; a stop keeps what was shown last. The text's object may
// go before the clip ends, and the animation before the text.
TEST_F(AnimTest, AClipFadesAWidgetUnderItByReadingAndEitherMayGoFirst) {
    AnimationClip fade;
    fade.name = "fade";
    fade.duration = 10.0f;
    fade.alpha = {{0.0f, 1.0f}, {10.0f, 0.0f}};
    fade.targets[AnimationClip::Alpha] = "Text";
    auto number = [&](const char* name) {
        Object* root = Object::create(name);
        auto* text = Object::create("Text", root)->addComponent<Text>();
        text->setColor({1.0f, 0.0f, 1.0f, 1.0f});
        auto* anim = root->addComponent<Animation>();
        anim->addClip(fade);
        EXPECT_TRUE(anim->play());
        return std::pair{anim, text};
    };
    auto [anim, text] = number("Number");
    d->steps(255, 0.01f);  // a count of changes that wrapped where it started
    EXPECT_NEAR(text->alpha(), 1.0f - anim->time() / 10.0f, 1e-4f) << "255 steps unread";
    EXPECT_FLOAT_EQ(text->color().r, 1.0f) << "only the alpha is the clip's";
    EXPECT_FLOAT_EQ(text->color().g, 0.0f);

    text->setColor({0.0f, 1.0f, 0.0f, 0.3f});  // another hand
    EXPECT_FLOAT_EQ(text->alpha(), 0.3f);
    d->step(0.01f);
    EXPECT_NEAR(text->alpha(), 1.0f - anim->time() / 10.0f, 1e-4f) << "the clip's again at its next change";
    EXPECT_FLOAT_EQ(text->color().g, 1.0f) << "the other hand's colour stays";

    const float stoppedAt = anim->time();
    anim->stop();
    d->steps(5, 0.01f);
    EXPECT_NEAR(text->alpha(), 1.0f - stoppedAt / 10.0f, 1e-4f) << "stopped: what it showed last";
    text->setAlpha(0.6f);
    d->steps(5, 0.01f);
    EXPECT_FLOAT_EQ(text->alpha(), 0.6f) << "nothing drives it now";

    // The text's object goes while the clip fades it: the clip goes on without it.
    ASSERT_TRUE(anim->play());
    d->steps(3, 0.01f);
    text->object().destroy();
    d->steps(3, 0.01f);
    EXPECT_TRUE(anim->isPlaying());
    anim->stop();  // lets go of nothing: the text went

    // The animation's object goes first: the text keeps the last step it was given.
    auto [gone, kept] = number("Other");
    Object* keeper = Object::create("Keeper");
    kept->object().setParent(keeper, false);
    d->steps(100, 0.01f);
    gone->object().destroy();
    d->step(0.01f);
    EXPECT_NEAR(kept->alpha(), 0.9f, 1e-4f);
    kept->setAlpha(0.5f);
    EXPECT_FLOAT_EQ(kept->alpha(), 0.5f);
}

// A track may drive an object under the animation's own, named by its path: one clip scales the
// number, raises its text and fades its glow. A missing object is an error and its track is left
// out; one destroyed while the clip plays is let go of, and the rest of the clip goes on.
TEST_F(AnimTest, TracksDriveTheObjectsTheyNameUnderTheAnimation) {
    Object* number = d->spawn("Number");
    Object* text = number->find("Body/Text");
    Object* glow = number->find("Glow");
    auto* sprite = glow->getComponent<SpriteRenderer>();
    EXPECT_EQ(Log::count(LogKind::Error), 1u) << "no 'Nope' under the number";
    EXPECT_EQ(text->transform().localPosition(), (Vec3{0, 0, 3})) << "without z in the keys z stays";
    EXPECT_FLOAT_EQ(number->transform().localScale().x, 0.5f);

    d->steps(2, 0.25f);
    EXPECT_NEAR(text->transform().localPosition().y, 40.0f, 1e-4f);
    EXPECT_NEAR(number->transform().localScale().x, 0.75f, 1e-4f);
    EXPECT_NEAR(sprite->color().a, 0.5f, 1e-4f);
    EXPECT_EQ(number->transform().localPosition(), (Vec3{0, 0, 0})) << "its own object is not moved";
    EXPECT_FLOAT_EQ(number->transform().localRotation(), 0.0f);
    EXPECT_EQ(number->find("Body")->transform().localPosition(), (Vec3{0, 0, 0}));

    glow->destroy();
    d->step(0.25f);
    EXPECT_EQ(Log::count(LogKind::Error), 2u) << "the glow went while the clip played";
    EXPECT_NEAR(text->transform().localPosition().y, 60.0f, 1e-4f);
    d->step(0.25f);
    EXPECT_EQ(number->getComponent<Layer>()->events, (std::vector<std::string>{"openAni"}));
    EXPECT_FLOAT_EQ(text->transform().localPosition().y, 80.0f);
    EXPECT_FLOAT_EQ(number->transform().localScale().x, 1.0f);

    // Played again, it finds its objects afresh.
    auto* anim = number->getComponent<Animation>();
    ASSERT_TRUE(anim->play("float"));
    EXPECT_FLOAT_EQ(text->transform().localPosition().y, 0.0f);
    EXPECT_EQ(Log::count(LogKind::Error), 4u) << "neither 'Glow' nor 'Nope' is there";
    anim->finish();
    EXPECT_FLOAT_EQ(text->transform().localPosition().y, 80.0f);

    // A track that names no object, or has no keys, is an error and left out.
    Log::clearEntries();
    const auto bad = AnimationClip::fromJson(nlohmann::json::parse(R"({"name": "x", "duration": 1,
        "position": {"keys": [[0, 1, 1]]}, "scale": {"target": "A"}, "alpha": {"target": "A", "keys": [[0, 1]], "ease": 1}})"),
                                             "t");
    ASSERT_TRUE(bad.has_value());
    EXPECT_TRUE(bad->position.empty());
    EXPECT_TRUE(bad->scale.empty());
    EXPECT_EQ(bad->targets[AnimationClip::Alpha], "A");
    EXPECT_TRUE(bad->targets[AnimationClip::Position].empty());
    EXPECT_EQ(Log::count(LogKind::Error), 3u);
}

// An object a track drives is let go of once it died, wherever its animation stood when it did:
// later in the same pass, earlier in it (the death comes from an end method further on), or off
// the list (played while its object was hidden) and back.
TEST_F(AnimTest, ADrivenObjectThatDiesIsLetGoOfWhereverItsAnimationStood) {
    std::vector<std::string> ends;
    auto make = [&](const std::string& name, float duration) {
        Object* o = Object::create(name);
        Object::create("Glow", o)->addComponent<SpriteRenderer>();
        o->addComponent<EndLog>()->ends = &ends;
        auto* anim = o->addComponent<Animation>();
        anim->playOnEnable = false;
        AnimationClip c = beat(duration, false);
        c.alpha = {{0.0f, 1.0f}, {duration, 0.0f}};
        c.targets[AnimationClip::Alpha] = "Glow";
        anim->addClip(c);
        anim->play();
        return o;
    };
    const std::string gone = "was destroyed while clip";
    auto goneErrors = [&] {
        std::size_t n = 0;
        for (const auto& e : Log::entries())
            if (e.kind == LogKind::Error && e.message.find(gone) != std::string::npos) ++n;
        return n;
    };

    Object* before = make("Before", 1.0f);
    Object* ender = make("Ender", 0.1f);
    Object* after = make("After", 1.0f);
    Object* away = make("Away", 1.0f);
    d->step(0.05f);
    away->setActive(false);  // which stops its clip: played again while hidden, it waits
    away->getComponent<Animation>()->play();
    away->find("Glow")->destroy();
    d->steps(2, 0.01f);  // passes without it that look at everything, then ones that need not
    EXPECT_EQ(goneErrors(), 0u);

    ender->getComponent<EndLog>()->then = [&] {
        before->find("Glow")->destroy();
        after->find("Glow")->destroy();
    };
    d->step(0.05f);  // the ender ends between them
    EXPECT_EQ(ends, (std::vector<std::string>{"Ender"}));
    EXPECT_EQ(goneErrors(), 1u) << "the one after it, in the same pass";
    d->step(0.05f);
    EXPECT_EQ(goneErrors(), 2u) << "the one before it, in the next";

    away->setActive(true);  // goes on where it stood
    d->step(0.05f);
    EXPECT_EQ(goneErrors(), 3u) << "the one that was away";
    d->steps(20, 0.05f);
    EXPECT_EQ(ends, (std::vector<std::string>{"Ender", "Before", "After", "Away"}));
    EXPECT_EQ(goneErrors(), 3u);

    // One whose object dies just before its clip ends, in the pass or by finish(): the end's
    // values leave it alone as well.
    Object* last = make("Last", 0.1f);
    d->step(0.05f);
    last->find("Glow")->destroy();
    d->step(0.06f);
    EXPECT_EQ(goneErrors(), 4u);
    Object* finished = make("Finished", 1.0f);
    d->step(0.05f);
    finished->find("Glow")->destroy();
    EXPECT_TRUE(finished->getComponent<Animation>()->finish());
    EXPECT_EQ(goneErrors(), 5u);
    EXPECT_EQ(ends, (std::vector<std::string>{"Ender", "Before", "After", "Away", "Last", "Finished"}));
}

// A volley's sparks play one clip from one frame on: they step as one, yet each shows its own
// point of the clip when read (however long unread), stops or plays anew on its own, and ends
// in the order it joined among animations that step apart.
TEST_F(AnimTest, AnimationsAtOnePointOfOneClipStepAsOneYetEachShowsStopsAndEndsOnItsOwn) {
    std::vector<std::string> ends;
    auto spark = [&](const std::string& name) {
        Object* o = d->spawn("Spark");
        o->setName(name);
        o->addComponent<EndLog>()->ends = &ends;
        return o;
    };
    // The same timing, but its alpha fades a sprite under it, which it writes on every step.
    auto writer = [&](const std::string& name) {
        Object* o = Object::create(name);
        Object::create("Glow", o)->addComponent<SpriteRenderer>();
        o->addComponent<EndLog>()->ends = &ends;
        AnimationClip c = beat(3.0f, false);
        c.alpha = {{0.0f, 1.0f}, {3.0f, 0.0f}};
        c.targets[AnimationClip::Alpha] = "Glow";
        auto* anim = o->addComponent<Animation>();
        anim->addClip(c);
        anim->play();
        return o;
    };
    std::vector<Object*> first = {spark("A1"), writer("W"), spark("A2"), spark("A3")};
    // Moved only: its count of changes goes round on its own.
    Object* drift = d->spawn("Drift");
    d->spawn("Drift");
    d->step(0.01f);
    std::vector<Object*> second = {spark("B1"), spark("B2")};
    auto expectShown = [](Object* o, const char* when) {
        const float t = o->getComponent<Animation>()->time();
        EXPECT_NEAR(o->transform().localPosition().x, 100.0f * t, 1e-3f) << o->name() << " " << when;
        EXPECT_NEAR(o->getComponent<SpriteRenderer>()->color().a, 1.0f - t / 3.0f, 1e-4f) << o->name() << " " << when;
    };

    // A whole turn of the change counts since the play's first value, unread, and past it.
    d->steps(254, 0.01f);
    EXPECT_NEAR(drift->transform().localPosition().x, 100.0f * drift->getComponent<Animation>()->time(), 1e-3f);
    d->steps(5, 0.01f);
    for (Object* o : {first[0], first[2], second[0]}) expectShown(o, "unread");
    EXPECT_FLOAT_EQ(first[0]->getComponent<Animation>()->time(), first[3]->getComponent<Animation>()->time());
    EXPECT_NEAR(first[0]->getComponent<Animation>()->time() - second[1]->getComponent<Animation>()->time(), 0.01f, 1e-4f);

    // One stops, one plays anew; the others go on.
    first[2]->getComponent<Animation>()->stop();
    const Vec3 stoppedAt = first[2]->transform().localPosition();
    second[1]->getComponent<Animation>()->play();
    d->steps(20, 0.01f);
    EXPECT_EQ(first[2]->transform().localPosition().x, stoppedAt.x);
    for (Object* o : {first[0], first[3], second[0], second[1]}) expectShown(o, "after the stop");
    EXPECT_NEAR(second[1]->getComponent<Animation>()->time(), 0.2f, 1e-3f);

    // The first volley ends in one frame, in the order it joined, the one that writes among them.
    for (int i = 0; i < 100 && ends.empty(); ++i) d->step(0.01f);
    EXPECT_EQ(ends, (std::vector<std::string>{"A1", "W", "A3"}));
    EXPECT_NEAR(first[0]->transform().localPosition().x, 300.0f, 1e-3f) << "the end's values";
    ends.clear();
    d->step(0.01f);
    EXPECT_EQ(ends, (std::vector<std::string>{"B1"}));
    ends.clear();
    for (int i = 0; i < 300 && ends.empty(); ++i) d->step(0.01f);
    EXPECT_EQ(ends, (std::vector<std::string>{"B2"}));
    EXPECT_NEAR(second[0]->getComponent<Animation>()->time(), 0.0f, 1e-6f);
}

// An end method that plays other animations again finds them where the pass stands: one the pass
// has passed has taken this frame's step and waits for the next; one it has yet to reach has not,
// and takes it there.
TEST_F(AnimTest, AnEndThatPlaysOthersAgainFindsThemWhereThePassStands) {
    std::vector<std::string> ends;
    Object* before = d->spawn("Spark");
    Object* flash = d->spawn("Flash");
    Object* after = d->spawn("Spark");
    auto* log = flash->addComponent<EndLog>();
    log->ends = &ends;
    float beforeAtEnd = -1.0f;
    float afterAtEnd = -1.0f;
    log->then = [&] {
        beforeAtEnd = before->getComponent<Animation>()->time();
        afterAtEnd = after->getComponent<Animation>()->time();
        before->getComponent<Animation>()->play();
        after->getComponent<Animation>()->play();
    };
    for (int i = 0; i < 20 && ends.empty(); ++i) d->step(0.01f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_GT(afterAtEnd, 0.0f);
    EXPECT_FLOAT_EQ(afterAtEnd + 0.01f, beforeAtEnd);
    EXPECT_EQ(before->getComponent<Animation>()->time(), 0.0f);
    EXPECT_FLOAT_EQ(after->getComponent<Animation>()->time(), 0.01f);
    d->step(0.01f);
    EXPECT_FLOAT_EQ(before->getComponent<Animation>()->time(), 0.01f);
    EXPECT_FLOAT_EQ(after->getComponent<Animation>()->time(), 0.02f);
    EXPECT_NEAR(after->transform().localPosition().x, 2.0f, 1e-4f);
}

// Numbers that rise as one: the text of one of them goes while they rise. That one says so and
// goes on without it; the others rise on.
TEST_F(AnimTest, OneOfAnimationsSteppingAsOneLosesWhatItDrivesAndTheOthersRiseOn) {
    std::vector<Object*> rises;
    for (int i = 0; i < 3; ++i) rises.push_back(d->spawn("Rise"));
    d->steps(10, 0.01f);
    rises[1]->find("Text")->destroy();
    d->steps(10, 0.01f);
    std::size_t gone = 0;
    for (const auto& e : Log::entries())
        if (e.kind == LogKind::Error && e.message.find("was destroyed while clip") != std::string::npos) ++gone;
    EXPECT_EQ(gone, 1u);
    EXPECT_NEAR(rises[0]->find("Text")->transform().localPosition().y, 20.0f, 1e-3f);
    EXPECT_NEAR(rises[2]->find("Text")->transform().localPosition().y, 20.0f, 1e-3f);
    EXPECT_TRUE(rises[1]->getComponent<Animation>()->isPlaying());
    d->steps(90, 0.01f);
    for (Object* o : rises) EXPECT_FALSE(o->getComponent<Animation>()->isPlaying());
}

// A relative clip moves and sizes its object from a base: the placement it had as the clip first
// played, then whatever its owner sets. A pooled number switched on (its clip starting) and placed
// after shows its float from the new place at once, a replay starts from the base again rather
// than from where the last one ended, and the alpha is the clip's own, as for any clip.
TEST_F(AnimTest, ARelativeClipMovesAndSizesFromItsBaseAndAReplayStartsFromItAgain) {
    std::vector<std::string> ends;
    Object* floater = d->spawn("Floater");
    floater->getComponent<EndLog>()->ends = &ends;
    auto* anim = floater->getComponent<Animation>();
    auto* sprite = floater->getComponent<SpriteRenderer>();
    const Transform& t = floater->transform();
    struct Shown {
        Vec3 position, scale;
        float alpha;
    };
    auto expectShown = [&](const Shown& e, const std::string& when) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR((&t.localPosition().x)[i], (&e.position.x)[i], 1e-3f) << when << ", position " << i;
            EXPECT_NEAR((&t.localScale().x)[i], (&e.scale.x)[i], 1e-4f) << when << ", scale " << i;
        }
        EXPECT_NEAR(sprite->color().a, e.alpha, 1e-4f) << when;
    };
    expectShown({{7, 0, 2}, {1.5f, 1.5f, 1}, 1}, "the template's placement is the first base");
    d->steps(5, 0.1f);
    expectShown({{7, 50, 2}, {2.25f, 2.25f, 1}, 0.5f}, "half way");

    // Placed anew while it plays (by reading: the steps are not written as they come).
    anim->setBasePosition({-10, 20, 4});
    anim->setBaseScale({2, 4, 1});
    EXPECT_EQ(anim->basePosition(), (Vec3{-10, 20, 4}));
    expectShown({{-10, 70, 4}, {1.5f, 3, 1}, 0.5f}, "on the new base at once");
    d->steps(5, 0.1f);
    EXPECT_EQ(ends, (std::vector<std::string>{"Floater"}));
    expectShown({{-10, 120, 4}, {2, 4, 1}, 0}, "the end's values, on the base");

    ASSERT_TRUE(anim->play());
    expectShown({{-10, 20, 4}, {1, 2, 1}, 1}, "a replay starts from the base, not from the last end");
    anim->finish();

    // The pool's way: switched off, switched on (the clip plays), placed, then left unread for
    // more steps than its count of changes holds.
    for (const Vec3 at : {Vec3{100, -50, 0}, Vec3{-30, 5, 1}}) {
        floater->setActive(false);
        floater->setActive(true);
        anim->setBasePosition(at);
        anim->setBaseScale({1, 1, 1});
        expectShown({at, {0.5f, 0.5f, 1}, 1}, "taken again");
        d->steps(300, 0.003f);
        const float time = anim->time();
        ASSERT_GT(time, 0.8f);
        expectShown({at + Vec3{0, 100 * time, 0}, {0.5f + 0.5f * time, 0.5f + 0.5f * time, 1}, 1 - time}, "300 steps on");
    }

    // Placed while nothing plays, the object stands on the base.
    anim->stop();
    anim->setBasePosition({1, 2, 3});
    EXPECT_EQ(t.localPosition(), (Vec3{1, 2, 3}));

    // A relative clip's position and scale are its own object's.
    Log::clearEntries();
    const auto bad = AnimationClip::fromJson(nlohmann::json::parse(R"({"name": "x", "duration": 1, "relative": true,
        "position": {"target": "A", "keys": [[0, 1, 1]]}, "alpha": {"target": "A", "keys": [[0, 1]]}})"), "t");
    ASSERT_TRUE(bad.has_value());
    EXPECT_TRUE(bad->relative);
    EXPECT_TRUE(bad->position.empty());
    EXPECT_EQ(bad->targets[AnimationClip::Alpha], "A");
    EXPECT_EQ(Log::count(LogKind::Error), 1u);
}
