#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/scene/BaseScene.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Template;
}  // namespace engine

// Switches scenes behind the root's curtain, one switch at a time:
//   request -> the old scene's onExitStart, the curtain fades in (0.35 s)
//   -> the old scene's onExitEnd (it is destroyed), the new template is loaded by its tag
//   -> it is instantiated under the root object and its init runs
//   -> when it calls ready: its onEnterStart, the curtain fades out (0.35 s) -> its onEnterEnd.
// The very first request loads at once. The fades run on unscaled time, so they finish while
// the game's time scale is 0. The curtain takes taps while it is closed or closing.
//
// A request for the tag requested last is ignored. A request made while a switch is bringing a
// scene in (from the request until that scene is ready) is kept, the latest one winning, and
// starts in the frame after the scene is ready, so never two scenes are alive. A request while
// the curtain is still opening closes it again from where it stands; the entering scene gets its
// onEnterEnd first, so every scene sees its hooks in order. A scene template that cannot be
// loaded (or has no BaseScene) is an error in the log: the switch ends behind the closed
// curtain, and the next request starts from there.
class SceneMgr : public engine::Lifetime {
public:
    static constexpr float kFadeSeconds = 0.35f;

    // The tag requested last (the current scene, or the one on its way in); empty before any.
    std::string toTag;
    // The tag of the scene left last; empty until a switch has left a scene.
    std::string lastTag;

    // Takes the image of the root's curtain.
    void init();
    void changeScene(const std::string& sceneTag);

    // The current scene: set from its instantiation until the curtain has closed on its exit.
    BaseScene* currentScene() const { return nowScene.get(); }
    // From a request until the new scene is ready (or its load failed).
    bool switching() const { return switching_; }

private:
    void beginSwitch(const std::string& sceneTag);
    void _onChangeAniStart();
    void _onChangeSceneStart();
    void onTemplateLoaded(std::shared_ptr<const engine::Template> tmpl);
    void _onChangeSceneEnd();
    void _onChangeAniEnd();
    // The switch is over (the scene is ready, or did not load): a kept request follows next frame.
    void endSwitch();
    void runQueued();
    // Ends the entering scene's fade-out at once, with its onEnterEnd.
    void finishEntering();
    // Fades the curtain from its present alpha to `to`, then runs `done`.
    void fadeCurtain(float to, std::function<void()> done);

    engine::Ref<BaseScene> nowScene;
    engine::Ref<engine::Image> curtainImg;
    bool switching_ = false;
    bool entering_ = false;  // ready, and the curtain still opening
    std::optional<std::string> queued_;
    engine::TweenId fade_ = 0;
};
