#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TweenSystem.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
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
      {"name": "nobody", "duration": 0.1, "onEnd": "noSuchMethod"}]}]}
}})";

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clearEntries();
        ComponentRegistry::global().add<Layer>("Layer");
        auto catalogue = std::make_shared<AssetCatalogue>();
        ASSERT_TRUE(catalogue->addFile(AssetKind::Template, kTemplates, "test.json"));
        d = std::make_unique<Driver>(DriverOptions{catalogue});
    }

    std::unique_ptr<Driver> d;
};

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
    EXPECT_NEAR(layerObject->transform().localScale.x, 0.5f + 0.5f * (0.2f / 0.3f), 1e-4f);
    d->step(0.1f);
    EXPECT_EQ(layer->events, (std::vector<std::string>{"openAni"}));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(layerObject->transform().localScale.x, 1.0f);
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
    EXPECT_NEAR(first->transform().localScale.x, 2.0f + 2.0f * 0.1f, 1e-4f) << "the playing clip is the new one";
    EXPECT_NEAR(second->transform().localScale.x, 0.5f + 0.5f * (0.1f / 0.3f), 1e-4f);
    EXPECT_FLOAT_EQ(kept->clip("open")->duration, 0.3f);
    EXPECT_TRUE(kept->clip("open")->endMethod == "openAni");

    // A third instance still gets the template's clips.
    Object* third = d->spawn("PauseLayer");
    EXPECT_FLOAT_EQ(third->getComponent<Animation>()->clip("open")->duration, 0.3f);
    d->steps(3, 0.1f);
    EXPECT_EQ(second->getComponent<Layer>()->events, (std::vector<std::string>{"openAni"}));
    EXPECT_TRUE(first->getComponent<Layer>()->events.empty()) << "the new clip has no end method";
}

TEST_F(AnimTest, TweenStopsSilentlyWithItsOwner) {
    auto& tweens = d->tweens();
    Object* saw = Object::create("Saw");
    int completions = 0;
    tweens.moveLocal(*saw, {10, 0, 0}, 1.0f, {.onComplete = [&] { ++completions; }});
    d->steps(5, 0.1f);
    EXPECT_NEAR(saw->transform().localPosition.x, 5.0f, 1e-4f);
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
}
