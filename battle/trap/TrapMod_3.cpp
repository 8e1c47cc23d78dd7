/*
 * Moves a saw by a chain of one-way tweens. onInit sets the two ends and starts the first leg,
 * each leg's completion starts the opposite one, and onRemove breaks the chain by killing the
 * current tween.
 */
#include "battle/trap/TrapMod_3.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

void TrapMod_3::onInit(const BaseDataPtr& data) {
    TrapMod::onInit(data);
    float w = 0.0f;
    if (engine::Object* track = trackObj.get())
        if (auto* sprite = track->getComponent<engine::SpriteRenderer>()) w = sprite->drawnSize().x;
    // A track drawn 4 wide gives ends at -1 and 1. Without a track or its sprite both ends are 0,
    // and the saw stays in the middle.
    startPos = {-0.25f * w, 0.0f, 0.0f};
    endPos = {0.25f * w, 0.0f, 0.0f};
    if (engine::Object* saw = sawObj.get()) saw->transform().localPosition() = startPos;
    addTrapEmitter();
    MoveTo();
}

void TrapMod_3::MoveTo() { move(endPos, true); }

void TrapMod_3::MoveBack() { move(startPos, false); }

void TrapMod_3::move(engine::Vec3 to, bool thenBack) {
    engine::Object* saw = sawObj.get();
    auto* tweens = engine().subsystem<engine::TweenSystem>();
    if (!saw || !tweens) return;
    engine::TweenOptions options;
    options.ease = engine::Ease::Linear;
    // The callback holds a plain this, so the tween must not outlive the module's use: onRemove
    // kills it.
    options.onComplete = [this, thenBack] { thenBack ? MoveBack() : MoveTo(); };
    tween_ = tweens->moveLocal(*saw, to, time, std::move(options));
}

void TrapMod_3::onRemove() {
    if (auto* tweens = engine().subsystem<engine::TweenSystem>(); tweens && tween_) tweens->kill(tween_);
    tween_ = 0;
}

void TrapMod_3::readFields(engine::FieldReader& reader) {
    TrapMod::readFields(reader);
    reader.read("time", time);
    reader.part("sawObj", sawObj);
    reader.part("trackObj", trackObj);
}
