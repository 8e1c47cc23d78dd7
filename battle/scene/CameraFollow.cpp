#include "battle/scene/CameraFollow.h"

#include <algorithm>

#include "app/Game.h"
#include "app/Root.h"
#include "battle/scene/GameScene.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"

namespace {

float clampTo(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

CameraFollow* CameraFollow::main() {
    Root* root = Game::root.get();
    engine::Object* holder = root ? root->follow.get() : nullptr;
    return holder ? holder->getComponent<CameraFollow>() : nullptr;
}

void CameraFollow::setPos(engine::Vec3 pos) { object().transform().setPosition({pos.x, pos.y, kCameraZ}); }

void CameraFollow::reSet() {
    target.reset();
    object().transform().setPosition({0.0f, 0.0f, kCameraZ});
}

void CameraFollow::start() {
    if (engine::Object* t = target.get()) offset = object().transform().position() - t->transform().position();
}

void CameraFollow::lateUpdate() {
    engine::Object* t = target.get();
    if (!t) return;
    const engine::Vec3 wanted = t->transform().position() + offset;
    const engine::Vec2 scale{GameScene::CurMapSize.x / defaultMapSize.x, GameScene::CurMapSize.y / defaultMapSize.y};
    const engine::Vec3 clamped{clampTo(wanted.x, min.x * scale.x, max.x * scale.x),
                               clampTo(wanted.y, min.y * scale.y, max.y * scale.y), clampTo(wanted.z, min.z, max.z)};
    const float step = std::clamp(lerpSpeed * time().deltaTime(), 0.0f, 1.0f);
    const engine::Vec3 now = object().transform().position();
    object().transform().setPosition(now + (clamped - now) * step);
}

void CameraFollow::readFields(engine::FieldReader& reader) {
    reader.read("offset", offset);
    reader.read("min", min);
    reader.read("max", max);
    reader.read("lerpSpeed", lerpSpeed);
    reader.read("defaultMapSize", defaultMapSize);
}
