/*
 * Runs each scene switch as a chain of callbacks: close the curtain, drop the old scene, load the
 * template, run init, wait for ready, open the curtain. changeScene either starts the chain or
 * parks the tag in queued_. switching_ spans the chain up to endSwitch, while entering_ covers the
 * opening fade. Scene hooks run inside engine::guarded, so the switch goes on when one of them
 * fails. Callbacks hold a Ref to the manager and do nothing once it has gone.
 */
#include "app/scene/SceneMgr.h"

#include "app/Game.h"
#include "app/Root.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void SceneMgr::init() {
    Root* root = Game::root.get();
    engine::Object* curtain = root ? root->curtain.get() : nullptr;
    curtainImg = curtain ? curtain->getComponent<engine::Image>() : nullptr;
    if (!curtainImg) engine::Log::error("SceneMgr: the root has no curtain image; scenes switch without a fade");
}

void SceneMgr::changeScene(const std::string& sceneTag) {
    // While A is coming in with B queued, another request for B is ignored; one for A replaces B,
    // and runQueued then drops it because it equals toTag.
    const std::string& requestedLast = queued_ ? *queued_ : toTag;
    if (sceneTag == requestedLast) return;
    if (switching_) {
        queued_ = sceneTag;
        return;
    }
    beginSwitch(sceneTag);
}

void SceneMgr::beginSwitch(const std::string& sceneTag) {
    // The scene still fading in gets its onEnterEnd now, before _onChangeAniStart sends it
    // onExitStart.
    if (entering_) finishEntering();
    toTag = sceneTag;
    switching_ = true;
    // No scene stands on the first request or after a failed load, so there is nothing to fade out
    // and loading begins at once.
    if (nowScene) _onChangeAniStart();
    else _onChangeSceneStart();
}

void SceneMgr::_onChangeAniStart() {
    if (BaseScene* scene = nowScene.get()) {
        lastTag = scene->sceneTag;
        engine::guarded("scene " + lastTag + " onExitStart", [&] { scene->onExitStart(); });
    }
    engine::Ref<SceneMgr> self(this);
    fadeCurtain(1.0f, [self] {
        if (self) self->_onChangeSceneStart();
    });
}

void SceneMgr::_onChangeSceneStart() {
    if (BaseScene* scene = nowScene.get())
        engine::guarded("scene " + scene->sceneTag + " onExitEnd", [&] { scene->onExitEnd(); });
    // currentScene() gives null from here until onTemplateLoaded sets the next scene.
    nowScene.reset();
    auto* loader = engine::Engine::instance().subsystem<engine::AssetLoader>();
    if (!loader) {
        engine::Log::error("SceneMgr: no asset loader; cannot load the scene '" + toTag + "'");
        endSwitch();
        return;
    }
    // The switcher loads its templates itself: the logo scene comes before any preload.
    engine::Ref<SceneMgr> self(this);
    loader->loadTemplate(toTag, [self](std::shared_ptr<const engine::Template> tmpl) {
        if (self) self->onTemplateLoaded(std::move(tmpl));
    });
}

void SceneMgr::onTemplateLoaded(std::shared_ptr<const engine::Template> tmpl) {
    if (!tmpl) {
        engine::Log::error("SceneMgr: the scene template '" + toTag + "' could not be loaded; the curtain stays closed");
        endSwitch();
        return;
    }
    engine::Object* object = tmpl->instantiate(nullptr);
    BaseScene* scene = object ? object->getComponent<BaseScene>() : nullptr;
    if (!scene) {
        engine::Log::error("SceneMgr: the template '" + toTag + "' has no scene component; the curtain stays closed");
        if (object) object->destroy();
        endSwitch();
        return;
    }
    if (Root* root = Game::root.get()) object->setParent(&root->object(), true);
    // Set before init runs, since a scene may call ready inside init and the callback compares
    // nowScene with entering.
    nowScene = scene;
    scene->sceneTag = toTag;
    engine::Ref<SceneMgr> self(this);
    engine::Ref<BaseScene> entering(scene);
    // Shared by the ready callback and the failure path below, so _onChangeSceneEnd runs once for
    // this scene even if ready is called again.
    auto called = std::make_shared<bool>(false);
    const bool started = engine::guarded("scene " + toTag + " init", [&] {
        scene->init([self, entering, called] {
            // Only the first ready of the scene that is still the one coming in counts.
            if (*called || !self || !entering || !(self->nowScene == entering)) return;
            *called = true;
            self->_onChangeSceneEnd();
        });
    });
    // A start that failed before it said it was ready goes on as if it had: the scene is shown as
    // its start left it, rather than the curtain staying closed for good with every later switch
    // waiting behind this one.
    if (!started && !*called && nowScene == entering) {
        engine::Log::error("SceneMgr: the scene '" + toTag + "' failed in its start; it is shown as its start left it");
        *called = true;
        _onChangeSceneEnd();
    }
}

void SceneMgr::_onChangeSceneEnd() {
    if (BaseScene* scene = nowScene.get())
        engine::guarded("scene " + scene->sceneTag + " onEnterStart", [&] { scene->onEnterStart(); });
    // Raised before the fade: with no curtain image or tween system, fadeCurtain runs its callback
    // at once and _onChangeAniEnd clears the flag. Set afterwards, it would stay true.
    entering_ = true;
    engine::Ref<SceneMgr> self(this);
    fadeCurtain(0.0f, [self] {
        if (self) self->_onChangeAniEnd();
    });
    endSwitch();
}

void SceneMgr::_onChangeAniEnd() {
    entering_ = false;
    if (BaseScene* scene = nowScene.get())
        engine::guarded("scene " + scene->sceneTag + " onEnterEnd", [&] { scene->onEnterEnd(); });
}

void SceneMgr::finishEntering() {
    // _onChangeAniEnd is called directly below in place of the killed fade's completion, so
    // onEnterEnd still reaches the scene.
    if (auto* tweens = engine::Engine::instance().subsystem<engine::TweenSystem>(); tweens && fade_) tweens->kill(fade_);
    fade_ = 0;
    _onChangeAniEnd();
}

void SceneMgr::endSwitch() {
    switching_ = false;
    if (!queued_) return;
    // Not from inside the scene's init (which may have called ready): the next frame.
    engine::Ref<SceneMgr> self(this);
    engine::Engine::instance().post([self] {
        if (self) self->runQueued();
    });
}

void SceneMgr::runQueued() {
    if (!queued_ || switching_) return;
    // Emptied before beginSwitch, so that later requests are compared with toTag again.
    std::string next = std::move(*queued_);
    queued_.reset();
    if (next != toTag) beginSwitch(next);
}

void SceneMgr::fadeCurtain(float to, std::function<void()> done) {
    engine::Image* image = curtainImg.get();
    auto* tweens = engine::Engine::instance().subsystem<engine::TweenSystem>();
    // Two fades running together would both write the curtain's alpha.
    if (tweens && fade_) tweens->kill(fade_);
    fade_ = 0;
    if (!image || !tweens) {
        if (image) image->setAlpha(to);
        done();
        return;
    }
    // A closed or closing curtain takes the taps meant for the scene behind it.
    if (to > 0.0f) image->setRaycastTarget(true);
    engine::Ref<engine::Image> img(image);
    engine::TweenOptions options;
    options.clock = engine::TimeMode::Unscaled;
    // Taps stay blocked until the curtain is fully open; the raycast target is switched off only
    // then.
    options.onComplete = [img, to, done = std::move(done)] {
        if (to <= 0.0f && img) img->setRaycastTarget(false);
        done();
    };
    fade_ = tweens->fade(*image, to, kFadeSeconds, std::move(options));
}
