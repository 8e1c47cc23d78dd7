/*
 * Shows and hides the toast on one reused object, so show has to undo whatever the previous run
 * left behind.
 */
#include "app/ui/Tip.h"

#include "app/Game.h"
#include "app/audio/AudioMgr.h"
#include "app/tags/TAudio.h"
#include "engine/anim/Animation.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

void Tip::readFields(engine::FieldReader& r) {
    r.part("ani", ani);
    r.part("infoText", infoText);
}

void Tip::show(const std::string& text) {
    Game::audioMgr->playEffectOnce(TAudio::ui_tip);
    // Scale and active state are restored before play: hide() leaves the object inactive, and one
    // object serves every tip.
    object().transform().localScale() = {1.0f, 1.0f, 1.0f};
    object().setActive(true);
    if (infoText) infoText->setText(text);
    if (engine::Animation* a = ani.get()) {
        a->stop();
        a->play();
    }
}

void Tip::hide() {
    if (engine::Animation* a = ani.get()) a->stop();
    object().setActive(false);
}
