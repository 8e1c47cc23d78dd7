/*
 * Shows a text in two stages: show stores it and plays the animation, and onShowAniFinish, bound
 * by name, then types the stored text out.
 */
#include "app/ui/Dialog.h"

#include "engine/anim/Animation.h"
#include "engine/anim/TweenSystem.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

Dialog::Dialog() { bindMethod("onShowAniFinish", [this] { onShowAniFinish(); }); }

void Dialog::readFields(engine::FieldReader& r) {
    r.part("wordTex", wordTex);
    r.read("text", text);
}

void Dialog::show(const std::string& theText, engine::Vec3 pos) {
    object().transform().localPosition() = pos;
    // Otherwise the previous words would stay in place until onShowAniFinish.
    if (wordTex) wordTex->setText("");
    text = theText;
    object().setActive(true);
    if (auto* animation = object().getComponent<engine::Animation>()) animation->play();
}

void Dialog::hide() { object().setActive(false); }

void Dialog::onShowAniFinish() {
    auto* tweens = engine().subsystem<engine::TweenSystem>();
    if (!wordTex) return;
    // Without a TweenSystem the whole text is set at once.
    if (tweens) tweens->typewriter(*wordTex, text, kTypeSeconds);
    else wordTex->setText(text);
}
